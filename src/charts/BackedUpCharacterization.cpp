/*
 * Finds a receiver's characterization in backup folders through their manifests. A manifest entry
 * names the data file, which `loadCharacterization` reads. The instrument identity and read time
 * then come from the manifest. `latestBackupOf` walks the listed backups from the end and returns
 * the first that holds the receiver.
 */
#include "charts/BackedUpCharacterization.h"

#include "storage/BackupManifest.h"
#include "storage/ReceiverNames.h"

namespace charts {

namespace {

std::optional<CharacterizationData> fromManifest(const std::filesystem::path& folder,
                                                 const storage::BackupManifest& manifest,
                                                 const std::string& receiver) {
    // Manifest entries carry short receiver names, so the full name is shortened before comparing.
    const std::string shortName = storage::shortReceiverName(receiver);
    for (const auto& entry : manifest.entries) {
        if (entry.receiver != shortName) {
            continue;
        }
        CharacterizationData data = loadCharacterization(folder / entry.dataFile);
        // The manifest's instrument identity and read time replace what the loaded file gave,
        // including the file's own date.
        nameInstrument(data.source, manifest.idn);
        data.source.date = entry.timeRead;
        return data;
    }
    return std::nullopt;
}

}  // namespace

std::optional<CharacterizationData> fromBackup(const std::filesystem::path& folder,
                                               const std::string& receiver) {
    return fromManifest(folder, storage::readManifest(folder), receiver);
}

std::optional<CharacterizationData> latestBackupOf(const std::filesystem::path& root,
                                                   const std::string& receiver) {
    std::vector<std::string> unreadable;
    const auto backups = storage::listBackups(root, unreadable);
    // Walks the list from its end, so the last listed backup that holds the receiver wins.
    for (auto it = backups.rbegin(); it != backups.rend(); ++it) {
        if (auto data = fromManifest(it->folder, it->manifest, receiver)) {
            return data;
        }
    }
    return std::nullopt;
}

}  // namespace charts

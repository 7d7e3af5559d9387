/*
 * Writes and reads the JSON manifest that describes a backup folder and its receivers' files.
 * manifestJson serializes the manifest with its keys in a fixed order. readManifest parses
 * kManifestFile in a folder and turns every failure into a std::string naming the path.
 * listBackups scans a root for subfolders, keeping the manifests it can read and collecting the
 * reasons for those it cannot. serialOf extracts the serial field from an identification string.
 */
#include "storage/BackupManifest.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/JsonField.h"

namespace storage {

using platform::jsonField;

std::string manifestJson(const BackupManifest& manifest) {
    // ordered_json keeps keys in insertion order, so the file lists them exactly as written here.
    nlohmann::ordered_json receivers = nlohmann::ordered_json::array();
    for (const auto& e : manifest.entries) {
        receivers.push_back({
            {"receiver", e.receiver},
            {"data_file", e.dataFile},
            {"export_file", e.exportFile},
            {"flash_file", e.flashFile},
            {"flash_name", e.flashName},
            {"port_data_path", e.portDataPath},
            {"bytes", e.bytes},
            {"catalog_date", e.catalogDate},
            {"time_read", e.timeRead},
            {"sha256", e.sha256},
            {"reason", e.reason},
        });
    }
    nlohmann::ordered_json json = {
        {"idn", manifest.idn},
        {"serial", manifest.serial},
        {"model", manifest.model},
        {"options", manifest.options},
        {"millimetre_wave", manifest.millimetreWave},
        {"receivers", receivers},
    };
    // Two-space indentation, with a final newline.
    return json.dump(2) + "\n";
}

BackupManifest readManifest(const std::filesystem::path& folder) {
    const auto path = folder / kManifestFile;
    std::ifstream in(path, std::ios::binary);
    // A missing file and one that cannot be opened give the same text.
    if (!in) {
        throw std::string("Cannot read the backup manifest " + path.string() +
                          ": no such file, or it cannot be opened");
    }
    try {
        // Plain json suffices for reading, since fields are looked up by key.
        const auto json = nlohmann::json::parse(in);
        BackupManifest manifest;
        manifest.idn = jsonField<std::string>(json, "idn");
        manifest.serial = jsonField<std::string>(json, "serial");
        manifest.model = jsonField<std::string>(json, "model");
        manifest.options = jsonField<std::vector<std::string>>(json, "options");
        manifest.millimetreWave = jsonField<bool>(json, "millimetre_wave");
        const auto& receivers = platform::jsonList(json, "receivers");
        for (std::size_t i = 0; i < receivers.size(); ++i) {
            const auto& r = receivers[i];
            // where tells jsonField which receivers item a missing or mistyped field belongs to.
            const std::string where = platform::jsonItemPath("receivers", i);
            BackupEntry e;
            e.receiver = jsonField<std::string>(r, "receiver", where);
            e.dataFile = jsonField<std::string>(r, "data_file", where);
            e.exportFile = jsonField<std::string>(r, "export_file", where);
            e.flashFile = jsonField<std::string>(r, "flash_file", where);
            e.flashName = jsonField<std::string>(r, "flash_name", where);
            e.portDataPath = jsonField<std::string>(r, "port_data_path", where);
            e.bytes = jsonField<std::uint64_t>(r, "bytes", where);
            e.catalogDate = jsonField<std::string>(r, "catalog_date", where);
            e.timeRead = jsonField<std::string>(r, "time_read", where);
            e.sha256 = jsonField<std::string>(r, "sha256", where);
            e.reason = jsonField<std::string>(r, "reason", where);
            // The data file must be a bare name: an empty name, or one holding any '/' or '\', is
            // refused. So "cal.dat" passes, while "../cal.dat" or "sub\cal.dat" throws.
            if (e.dataFile.empty() || e.dataFile.find_first_of("/\\") != std::string::npos) {
                // The text starts mid-sentence; the handler below prefixes "The backup manifest
                // <path> ".
                throw std::string("names the data file \"" + e.dataFile +
                                  "\", which is not a file name in the backup folder");
            }
            manifest.entries.push_back(std::move(e));
        }
        return manifest;
    } catch (const platform::JsonFieldError& fault) {
        throw std::string("The backup manifest " + path.string() + " is not valid: " + fault.what);
    } catch (const nlohmann::json::exception& e) {
        throw std::string("The backup manifest " + path.string() +
                          " is not valid: " + platform::jsonErrorText(e));
    } catch (const std::string& reason) {
        throw std::string("The backup manifest " + path.string() + " " + reason);
    }
}

// Takes the third comma-separated field and trims it. "A,B, S123 ,C" splits into "A", "B", " S123
// ", "C" and gives "S123". Fewer than three fields gives an empty string, and so does a third
// field of only spaces. Leading trimming removes only spaces, while trailing trimming also removes
// CR and LF.
std::string serialOf(const std::string& idn) {
    std::vector<std::string> fields;
    std::stringstream text(idn);
    for (std::string field; std::getline(text, field, ',');) {
        fields.push_back(field);
    }
    if (fields.size() < 3) {
        return {};
    }
    std::string serial = fields[2];
    serial.erase(0, serial.find_first_not_of(' '));
    serial.erase(serial.find_last_not_of(" \r\n") + 1);
    return serial;
}

std::vector<BackupFolder> listBackups(const std::filesystem::path& root,
                                      std::vector<std::string>& unreadable) {
    std::vector<BackupFolder> folders;
    // The error_code form means a root that cannot be opened yields no folders instead of
    // throwing.
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(root, ec)) {
        if (!item.is_directory()) {
            continue;
        }
        try {
            folders.push_back({item.path(), readManifest(item.path())});
        } catch (const std::string& reason) {
            unreadable.push_back(reason);
        }
    }
    // directory_iterator order is unspecified, so folders are sorted by path for a stable result.
    std::sort(folders.begin(), folders.end(),
              [](const auto& a, const auto& b) { return a.folder < b.folder; });
    return folders;
}

}  // namespace storage

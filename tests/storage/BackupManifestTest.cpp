/*
 * Checks storage::listBackups on a root that holds six folders and one plain file. Two folders
 * carry a valid manifest, and the other four each show one kind of unreadable manifest: missing,
 * malformed JSON, missing serial, or a data file outside the folder. Valid backups come back
 * sorted by folder name, with manifests that serialise to the same JSON; each unreadable folder
 * adds one message.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TempDir.h"
#include "storage/BackupManifest.h"

namespace {

// Backups are listed in folder order and read back as written; a folder whose manifest cannot
// be read is named with the reason and left out.
TEST(BackupManifest, ListedBackupsReadBackAndUnreadableOnesSayWhy) {
    testsupport::TempDir root;
    storage::BackupManifest manifest;
    manifest.idn = "Velquor Technologies,T3872A, MY01 \r\n,A.13";
    // The serial comes from the third comma field with its spaces and CR/LF trimmed, so " MY01
    // \r\n" gives "MY01"; "maker,model" has no third field and gives "".
    manifest.serial = storage::serialOf(manifest.idn);
    manifest.options = {"010", "080"};
    manifest.entries = {{}, {}};
    manifest.entries[1].dataFile = "RcvrChar_A.dat";
    // Five billion is past 32 bits, so the round trip checks that the size is kept whole.
    manifest.entries[1].bytes = 5000000000;
    manifest.entries[1].catalogDate = "12/07/2026 09:58";
    manifest.entries[1].timeRead = "2026-12-07T10:00:00+0200";
    // A path that climbs out of the folder makes this manifest the bad one; erasing this entry
    // afterwards leaves the good manifest.
    manifest.entries[0].dataFile = "..\\x.dat";
    const std::string bad = storage::manifestJson(manifest);
    manifest.entries.erase(manifest.entries.begin());
    const std::string good = storage::manifestJson(manifest);
    for (const auto& [name, text] : {std::pair<std::string, std::string>{"b", good},
                                     {"a", good},
                                     {"c", "{"},
                                     {"d", "{\"idn\": \"x\"}"},
                                     {"e", bad},
                                     {"f", ""}}) {
        std::filesystem::create_directory(root / name);
        if (!text.empty()) {
            testsupport::writeFile(root / name / storage::kManifestFile, text);
        }
    }
    // A plain file at the top level yields neither a backup nor a message, which is why the counts
    // are 2 and 4.
    testsupport::writeFile(root / "plain.txt", good);
    std::vector<std::string> unreadable;
    const auto backups = storage::listBackups(root.path(), unreadable);
    ASSERT_EQ(2u, backups.size());
    // Folder a is listed before b, even though b was created first.
    EXPECT_EQ(root / "a", backups[0].folder);
    EXPECT_EQ(good, storage::manifestJson(backups[0].manifest));
    EXPECT_EQ("MY01", backups[1].manifest.serial);
    const auto at = [&](const char* folder) {
        return (root / folder / storage::kManifestFile).string();
    };
    ASSERT_EQ(4u, unreadable.size());
    // Each message names its own manifest path. f's "Cannot read…" sorts first because C comes
    // before T, and c, d and e follow in path order.
    std::sort(unreadable.begin(), unreadable.end());
    EXPECT_EQ(
        "Cannot read the backup manifest " + at("f") + ": no such file, or it cannot be opened",
        unreadable[0]);
    // Only the prefix is checked; the JSON parser's own wording follows it.
    EXPECT_EQ(0u, unreadable[1].find("The backup manifest " + at("c") + " is not valid: "));
    EXPECT_EQ("The backup manifest " + at("d") + " is not valid: serial is missing", unreadable[2]);
    EXPECT_EQ(
        "The backup manifest " + at("e") +
            " names the data file \"..\\x.dat\", which is not a file name in the backup folder",
        unreadable[3]);
    EXPECT_EQ("", storage::serialOf("maker,model"));
}

}  // namespace

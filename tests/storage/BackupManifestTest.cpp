#include <gtest/gtest.h>

#include <algorithm>

#include "ErrorOf.h"
#include "TempDir.h"
#include "storage/BackupManifest.h"

namespace {

// Backups are listed in folder order; a folder whose manifest cannot be read is named with
// the reason and left out.
TEST(BackupManifest, ListedBackupsReadBackAndUnreadableOnesSayWhy) {
    testsupport::TempDir root;
    storage::BackupManifest manifest;
    manifest.idn = "Velquor Technologies,T3872A, MY01 \r\n,A.13";
    manifest.serial = storage::serialOf(manifest.idn);
    manifest.options = {"010", "080"};
    storage::BackupEntry entry;
    entry.receiver = "A";
    entry.dataFile = "RcvrChar_A.dat";
    entry.bytes = 5000000000;
    manifest.entries = {entry, entry};
    const std::string good = storage::manifestJson(manifest);
    const std::pair<const char*, std::string> folders[] = {
        {"b", good},
        {"a", good},
        {"c", "{"},
        {"d", "{\"idn\": \"x\"}"},
        {"e",
         [&] {
             std::string text = good;
             text.replace(text.find("RcvrChar_A.dat"), 14, "..\\\\x.dat");
             return text;
         }()},
    };
    for (const auto& [name, text] : folders) {
        std::filesystem::create_directory(root / name);
        testsupport::writeFile(root / name / storage::kManifestFile, text);
    }
    std::filesystem::create_directory(root / "f");
    testsupport::writeFile(root / "plain.txt", good);

    std::vector<std::string> unreadable;
    const auto backups = storage::listBackups(root.path(), unreadable);
    ASSERT_EQ(2u, backups.size());
    EXPECT_EQ(root / "a", backups[0].folder);
    EXPECT_EQ(root / "b", backups[1].folder);
    EXPECT_EQ("MY01", backups[0].manifest.serial);
    EXPECT_EQ(manifest.options, backups[0].manifest.options);
    ASSERT_EQ(2u, backups[0].manifest.entries.size());
    EXPECT_EQ(5000000000u, backups[0].manifest.entries[1].bytes);
    EXPECT_EQ(good, storage::manifestJson(backups[1].manifest));

    std::sort(unreadable.begin(), unreadable.end());
    const auto at = [&](const char* folder) {
        return "The backup manifest " + (root / folder / storage::kManifestFile).string();
    };
    ASSERT_EQ(4u, unreadable.size());
    EXPECT_EQ(0u, unreadable[1].find(at("c") + " is not valid: ")) << unreadable[1];
    EXPECT_EQ(at("d") + " has no \"serial\"", unreadable[2]);
    EXPECT_EQ(at("e") +
                  " names the data file \"..\\x.dat\", which is not a file name in the "
                  "backup folder",
              unreadable[3]);
    EXPECT_EQ("Cannot read the backup manifest " + (root / "f" / storage::kManifestFile).string() +
                  ": no such file, or it cannot be opened",
              unreadable[0]);
    EXPECT_EQ("", storage::serialOf("maker,model"));
}

}  // namespace

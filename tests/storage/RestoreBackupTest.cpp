/*
 * Checks that restoring a backup entry refuses a data file changed after saving, before any
 * command reaches the simulated analyzer.
 */
#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "SimBench.h"
#include "storage/BackupManifest.h"
#include "storage/RestoreBackup.h"
#include "storage/StoredBackups.h"

// A flipped bit keeps the file's size: only its digest tells, and nothing reaches the flash.
TEST(RestoreBackup, ABackupAlteredButOfTheSameSizeIsNotRestored) {
    storagetest::SimBench bench(R"("stored": [{"receiver": "A", "age_days": 1, "records": 2}])");
    storage::StoredBackups backups(bench.workDir() / "backups", *bench.processes);
    auto context = bench.context();
    context.backups = &backups;
    // One receiver saved for an erase gives one manifest entry, which the restore below is handed.
    const auto folder = backups.save(context, {"A"}, storage::BackupReason::Erase);
    const auto manifest = storage::readManifest(folder);
    ASSERT_EQ(manifest.entries.size(), 1u);
    std::string bytes = testsupport::readFile(folder / "RcvrChar_A.dat");
    bytes[bytes.size() / 2] ^= 1;
    testsupport::writeFile(folder / "RcvrChar_A.dat", bytes);
    // Clears what the simulator has recorded so far, so the empty-command check at the end
    // concerns only the restore.
    bench.simulator->clearTranscript();
    const std::string text =
        testsupport::errorOf([&] { storage::restoreEntry(context, folder, manifest.entries[0]); });
    EXPECT_NE(text.find("is not what was saved"), std::string::npos) << text;
    EXPECT_TRUE(bench.commands().empty());
}

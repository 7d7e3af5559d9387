/*
 * Tests erasing and exporting stored receiver characterizations, and saving backups, on the
 * simulated bench. Faults given in the scenario make the analyzer queue SCPI errors after chosen
 * commands. That lets each test check which boxes appear and what the operation leaves in the
 * findings, the work directory and the backup folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ErrorOf.h"
#include "SimBench.h"
#include "storage/EraseCal.h"
#include "storage/ExportCals.h"
#include "storage/FlashTransfer.h"
#include "storage/StoredBackups.h"
#include "storage/StoredImage.h"

using storage::CatalogFindings;
using storage::RcvrCharImage;
using storagetest::SimBench;

TEST(EraseCal, MillimetreWaveErrorBoxIsOwnedByTheDialog) {
    SimBench bench(std::string(storagetest::kMillimetreWave) + R"(, "faults": {"scpi_errors": [
        {"command": "diag:mm:data:push", "errors": ["-256,\"File name not found\""]}]})");
    bench.ui.answer("SCPI Error Writing Flash", {platform::Answer::Ok});
    CatalogFindings findings;
    storage::eraseCal(bench.context(), *bench.processes, "R1 LOW FREQUENCY EXTENSION", findings);
    ASSERT_EQ(bench.ui.boxes().size(), 1u);
    // An erase's error box carries the owned-by-dialog flag on top of system-modal, whereas a
    // plain push's box in the flash transfer tests is system-modal alone.
    EXPECT_EQ(bench.ui.boxes()[0].box.flags, platform::BoxSystemModal | platform::BoxOwnedByDialog);
    EXPECT_EQ(bench.commands(), std::vector<std::string>{"diag:mm:data:push 1,0"});
    // State 3 is recorded even though the push reported an error.
    EXPECT_EQ(findings["R1 LOW FREQUENCY EXTENSION"], 3);
}

TEST(ExportCals, ImageWithoutHeaderEndsTheExport) {
    // R2 erased since start-up (state 3) finds nothing and ends the export before A.
    SimBench bench(R"("stored": [{"receiver": "R1", "age_days": 1, "records": 1},
                                 {"receiver": "A", "age_days": 1, "records": 1}])");
    // The header needs 11 words, and R2's image has only 1, so the export stops at R2 and never
    // writes A, although A is stored.
    auto result = storage::exportStoredCals(bench.context(), {"R1", "R2", "A"},
                                            {{"R1", 1}, {"R2", 3}, {"A", 1}});
    EXPECT_EQ(result.files, std::vector<std::string>{"RcvrChar_R1_Exported.txt"});
    EXPECT_EQ(result.endedAt, "R2");
    EXPECT_EQ(result.reason, "the image holds 1 words, fewer than the 11 of its header");
    EXPECT_FALSE(std::filesystem::exists(bench.workDir() / "RcvrChar_R2_Exported.txt"));
    EXPECT_FALSE(std::filesystem::exists(bench.workDir() / "RcvrChar_A_Exported.txt"));
}

TEST(ExportCals, MillimetreWaveReadsPortFilesAndLowFrequencyNamesUseTheirFlashName) {
    SimBench bench(storagetest::kMillimetreWave);
    auto image = RcvrCharImage::withHeader("R1", 1, -1.5f, 20.0f);
    image.appendZeroRecord(5e6);
    storage::pushPortFile(bench.context(), "R1", image);
    // The extension receiver's data lives in R1's port file, so the image pushed for R1 is
    // exported under the R1_LFE name.
    auto result = storage::exportStoredCals(bench.context(), {"R1 LOW FREQUENCY EXTENSION", "B"},
                                            {{"R1 LOW FREQUENCY EXTENSION", 1}, {"B", 1}});
    // B has no data file: an empty image ends the export.
    EXPECT_EQ(result.files, std::vector<std::string>{"RcvrChar_R1_LFE_Exported.txt"});
    EXPECT_EQ(result.endedAt, "B");
    // The header values come one per line, followed by one line per record: its frequency and the
    // four zero triples from appendZeroRecord, with 5e6 written as 5000000.
    EXPECT_EQ(testsupport::readFile(bench.workDir() / "RcvrChar_R1_LFE_Exported.txt"),
              "1\nR1\n25\n-1.5\n20\n5000000, (0,0,0), (0,0,0), (0,0,0), (0,0,0)");
}

// A data file that changes between its listing and its read is not what the catalog described:
// no backup is kept of it, so nothing gets erased on its strength.
TEST(StoredBackups, AnImageThatDiffersFromItsListedSizeIsNotBackedUp) {
    SimBench bench(std::string(storagetest::kMillimetreWave) +
                   R"(, "stored": [{"receiver": "B", "age_days": 1, "records": 2}])");
    // Two zero bytes are appended after every shell command, so by the time B's file is read it is
    // longer than its listing said.
    bench.processes->afterCommand = [&bench] {
        std::ofstream(bench.local(storagetest::portFile(2, "RcvrCharTest.dat")),
                      std::ios::binary | std::ios::app)
            .write("\0\0", 2);
    };
    storage::StoredBackups backups(bench.dir / "backups", *bench.processes);
    const std::string error = testsupport::errorOf(
        [&] { backups.save(bench.context(), {"B"}, storage::BackupReason::Erase); });
    // The message compares the bytes that were read with the size the catalog lists.
    EXPECT_NE(error.find("bytes, its catalog lists"), std::string::npos) << error;
    // When the one image is refused, the backups folder is not even created.
    EXPECT_FALSE(std::filesystem::exists(bench.dir / "backups"));
}

// What the dialog keeps when it erases, replaces or fails to write: backups, the exit question,
// reported write failures and the earlier attempts' raw files.

#include <gtest/gtest.h>

#include "ConsoleRun.h"
#include "app/CTarvexApp.h"
#include "storage/BackupManifest.h"

using testsupport::ConsoleRun;
using testsupport::readFile;

namespace {

// Scripted operator answers, keyed by box caption. Each run below appends "Error = OK" so that the
// expected error box gets an answer too.
const std::string kOperator =
    "Connections = OK\n"
    "Reload now? = Yes\n"
    "Delete previous calibrations? = Yes\n"
    "Exit without finishing cal? = Yes\n";

}  // namespace

TEST(DialogWriteFailures, ABackupOrAnExportThatCannotBeWrittenIsAnErrorBox) {
    ConsoleRun run(testsupport::storedScenario({"R1", "A"}));
    // A plain file sits where the backups folder would go, so creating that folder fails with "Not
    // a directory" before anything can be erased.
    testsupport::writeFile(run.dir() / "backups", "");
    // A refused backup shows an error box but still exits with status 0, unlike the failed export
    // below, which returns exitRunFailed.
    ASSERT_EQ(run.run("clear\nselect A\nrun\n", kOperator + "Error = OK\n"), 0) << run.err();
    EXPECT_TRUE(run.inOrder({
        "[Delete previous calibrations?] ",
        "[Error] No backup could be saved of the characterization of A: Cannot create the "
        "backup folder " +
            (run.dir() / "backups").string(),
        ": Not a directory. Nothing has been erased. => OK\n",
    })) << run.out();
    // No erase command reaches the analyzer and no calibration starts, so the characterization
    // records of A stay in the simulated flash.
    EXPECT_TRUE(run.transcriptMatching("erase").empty());
    EXPECT_FALSE(run.has("Cal Started"));
    EXPECT_GT(testsupport::flashImage(run.simulator(), "A").recordsPresent(), 0u);

    // An export that cannot be written is reported, and ends with status 3.
    testsupport::writeFile(run.dir() / "RcvrChar_A_Exported.txt", "earlier export");
    // A directory occupies the export's ".partial" path, so writing A's export fails. R1 is still
    // exported first, as the expected output order shows.
    std::filesystem::create_directory(run.dir() / "RcvrChar_A_Exported.txt.partial");
    ASSERT_EQ(run.run("export\n", "Export calibration? = Yes\nError = OK\n"),
              app::CTarvexApp::exitRunFailed)
        << run.err();
    EXPECT_TRUE(run.inOrder({"[Export calibration?] ",
                             "Exported " + (run.dir() / "RcvrChar_R1_Exported.txt").string() + "\n",
                             "File not written: Cannot write the export "
                             "file RcvrChar_A_Exported.txt (",
                             "[Error] Cannot write the export file RcvrChar_A_Exported.txt ("}))
        << run.out();
    // The earlier export is left byte for byte, because the failure happens on the partial path.
    EXPECT_EQ(readFile(run.dir() / "RcvrChar_A_Exported.txt"), "earlier export");
}

// The fault matrix compares what every store over a stored characterization backed up; here,
// why it was kept.
TEST(ThreadedDialogWriteFailures, UnwritableRawFilesAreReportedAndTheReplacedOneIsBackedUp) {
    ConsoleRun run(testsupport::storedScenario({"R1"}));
    testsupport::writeFile(run.dir() / "RcvrChar_AllMeasuredData_R1.csv", "earlier");
    // Both ".partial" paths are directories, so the CSV and raw result writes each fail with "Is a
    // directory" while the flash store still succeeds.
    std::filesystem::create_directory(run.dir() / "RcvrChar_AllMeasuredData_R1.csv.partial");
    std::filesystem::create_directory(run.dir() / "rcvrCharRaw_R1.txt.partial");
    // The run reaches Cal Complete, yet the dialog ends with exitRunFailed because the write
    // failures were reported.
    ASSERT_EQ(run.run("clear\nselect R1\nrun\nwait\n", kOperator + "Error = OK\n"),
              app::CTarvexApp::exitRunFailed)
        << run.err();
    const std::string csv = (run.dir() / "RcvrChar_AllMeasuredData_R1.csv").string();
    const std::string raw = (run.dir() / "rcvrCharRaw_R1.txt").string();
    EXPECT_TRUE(run.inOrder({
        "Writing Cal File\n",
        "File not written: Cannot write the raw measured data RcvrChar_AllMeasuredData_R1.csv (" +
            csv + "): Is a directory; any earlier file of that name is left as it was\n",
        "[Error] Cannot write the raw measured data RcvrChar_AllMeasuredData_R1.csv (" + csv +
            "): Is a directory; any earlier file of that name is left as it was\n\nThe "
            "characterization stored in the analyzer is not affected. => OK\n",
        "[Error] Cannot write the raw result file rcvrCharRaw_R1.txt (" + raw + "): Is a directory",
        "Cal Complete\n",
    })) << run.out();
    // The characterization is stored all the same; the earlier CSV is kept whole.
    EXPECT_EQ(run.transcriptMatching("DIAG:FLASHARRAY \"RcvrChar\",\"R1\"").size(), 1u);
    // No CSV is left at its own name. Its earlier content is found in the only history folder as
    // the ".1" copy, and the backup manifest's first entry gives "overwrite" as the reason.
    EXPECT_FALSE(std::filesystem::exists(run.dir() / "RcvrChar_AllMeasuredData_R1.csv"));
    const auto history = testsupport::onlyFolderIn(run.dir() / "history");
    EXPECT_EQ(readFile(history / "RcvrChar_AllMeasuredData_R1.1.csv"), "earlier");
    EXPECT_EQ(storage::readManifest(testsupport::onlyFolderIn(run.dir() / "backups"))
                  .entries.at(0)
                  .reason,
              "overwrite");
}

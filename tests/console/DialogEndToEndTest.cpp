#include <gtest/gtest.h>

#include <filesystem>

#include "app/CTarvexApp.h"

#include "ConsoleRun.h"

using testsupport::ConsoleRun;
using testsupport::readFile;

namespace {

const std::string kOperator =
    "Connections = OK\n"
    "Some Cals Deferred = OK\n"
    "Reload TVA cals and continue now? = Yes\n"
    "Reload now? = Yes\n"
    "Delete previous calibrations? = Yes\n"
    "Exit without finishing cal? = Yes\n";

}  // namespace

TEST(ThreadedDialogRunRules, PortReceiverWithoutItsStoredReferenceGetsItAddedAndStops) {
    ConsoleRun run;
    // The first Run adds R1 and stops; the second, from the adjusted selection, splits.
    // The aborted first run did not store what it measured.
    ASSERT_EQ(run.run("clear\nselect A\nrun\non Started Cal R1: abort\nrun\nwait\n",
                      kOperator + "Cal selections adjusted = OK\nAbort now? = Yes\n"),
              app::CTarvexApp::exitRunFailed)
        << run.err();
    EXPECT_TRUE(run.inOrder({
        "[Cal selections adjusted] There is no cal data saved for receiver 'R1', upon which the "
        "cal for receiver A depends.\nThe cal has been added to selected cals, click 'Run "
        "Characterization' again to begin calibration.\n => OK\n",
        "[Some Cals Deferred] ",
        "Started Cal R1\n",
        "[Abort now?] Are you sure you want to abort? => Yes\n",
        "Abort Requested\n",
        "Characterization Aborted\n",
    })) << run.out();
    // An aborted run discards the deferred part and reports no completion.
    EXPECT_EQ(run.anyOf({"Cal Complete", "First set of cals complete",
                         "All requested cals complete", "Writing Cal File"}),
              "");
}

TEST(ThreadedDialogRunRules, StoredPortReceiverIsErasedReloadedAndRunUnlessTheOperatorSaysNo) {
    ConsoleRun run(testsupport::storedScenario({"R1", "A"}));
    // No to the delete question erases nothing, and with nothing selected the reload is still
    // asked; either way no run starts and the analyzer is not restarted.
    ASSERT_EQ(
        run.run("clear\nselect A\nrun\n", "Delete previous calibrations? = No\nReload now? = No\n"),
        0)
        << run.err();
    EXPECT_TRUE(run.inOrder({"[Delete previous calibrations?] ", "=> No\n", "[Reload now?] "}));
    EXPECT_TRUE(run.transcriptMatching("erase").empty());
    ASSERT_EQ(run.run("clear\nrun\n", "Reload now? = No\n"), 0) << run.err();
    EXPECT_TRUE(run.has("[Reload now?] The cal will automatically reload cal data from flash "));
    EXPECT_EQ(run.anyOf({"Cal Started", "[Restart]"}), "");
    EXPECT_TRUE(run.transcriptMatching("restart application").empty());

    ASSERT_EQ(run.run("clear\nselect A\nrun\nwait\n", kOperator), 0) << run.err();
    EXPECT_TRUE(run.inOrder({
        "[Delete previous calibrations?] ",
        "for receiver(s) A? => Yes\n",
        "Backup of the characterizations to be erased saved in " + (run.dir() / "backups").string(),
        "[Reload now?] ",
        "Started Cal A\n",
        "Cal Complete\n",
        "All requested cals complete, click Exit to apply.\n",
    })) << run.out();
    EXPECT_EQ(run.anyOf({"Some Cals Deferred", "Cal selections adjusted"}), "");
    EXPECT_EQ(run.transcriptMatching("DIAG:FLASH:file:erase \"RCVRCHAR\",\"A\"").size(), 1u);
}

// Exit is met in the fault matrix.
TEST(ThreadedDialogMonitoring, CloseDuringARunStopsTheWorkerAndAnAbortAnsweredNoChangesNothing) {
    ConsoleRun run;
    ASSERT_EQ(run.run("clear\nselect R1\non Started Cal R1: close\nrun\n", kOperator),
              app::CTarvexApp::exitRunFailed)
        << run.err();
    EXPECT_TRUE(run.inOrder({
        "Started Cal R1\n",
        "Aborting Characterization\n",
        "Characterization Aborted\n",
        "[Exit without finishing cal?] You have not successfully calibrated receiver(s): A, "
        "B, C, D, R1, R2, R3, R4\n",
        "[Restart] Restarting TVA Application\n",
    })) << run.out();
    EXPECT_FALSE(run.has("Writing Cal File"));

    // An abort answered No changes nothing.
    ASSERT_EQ(run.run("clear\nselect R1\non Started Cal R1: abort\nrun\nwait\n",
                      kOperator + "Abort now? = No\n"),
              0)
        << run.err();
    EXPECT_TRUE(run.inOrder({"[Abort now?] Are you sure you want to abort? => No\n",
                             "Cal Complete\n", "All requested cals complete"}))
        << run.out();
    EXPECT_FALSE(run.has("Abort Requested"));
}

// The operator is told why the data is bad before choosing (the scenarios transcript has
// the whole prompt), and the failed attempt's raw files go to history/ with the previous
// dialog's log; Quit and Continue are met in the fault matrix.
TEST(ThreadedDialogBadData, ThePromptSaysWhyAndARetestKeepsTheFailedAttemptsFiles) {
    ConsoleRun run(R"({"options": "010,080", "faults": {"bad_data": {"R1": 1}}})");
    testsupport::writeFile(run.dir() / "FlashCommands.txt", "the previous dialog's log\r\n");
    ASSERT_EQ(run.run("clear\nselect R1\nrun\nwait\n",
                      kOperator + "Characterization data issue! = Retest\nPlease Note = OK\n"),
              0)
        << run.err();
    EXPECT_TRUE(run.inOrder({"[Characterization data issue!] ", "=> Retest\n", "[Please Note] ",
                             "Cal will be repeated\n", "Started Cal R1\n", "Cal Complete\n"}))
        << run.out();
    const auto history = testsupport::onlyFolderIn(run.dir() / "history");
    ASSERT_FALSE(history.empty());
    EXPECT_NE(readFile(history / "rcvrCharRaw_R1.1.txt").find("FAILED BAD CONNECTION CRITERIA"),
              std::string::npos);
    EXPECT_EQ(readFile(run.dir() / "rcvrCharRaw_R1.txt").find("FAILED"), std::string::npos);
    EXPECT_NE(readFile(history / "RcvrChar_AllMeasuredData_R1.1.csv"),
              readFile(run.dir() / "RcvrChar_AllMeasuredData_R1.csv"));
    EXPECT_FALSE(std::filesystem::exists(history / "rcvrCharRaw_R1.2.txt"));
    EXPECT_EQ(readFile(history / "FlashCommands.1.txt"), "the previous dialog's log\r\n");
}

// The accessories each model needs are the scenarios transcript's.
TEST(DialogStartUp, AboutShowsTheProductVersionAndNothingRunsAfterTheDialogEnds) {
    ConsoleRun run;
    ASSERT_EQ(run.runYes("about\nexit\nabout\n"), 0) << run.err();
    EXPECT_EQ(run.err(),
              "rcvrchar: the dialog has ended; script line 3 and those after it are "
              "not performed\n");
    EXPECT_EQ(run.count("[About Receiver Characterization] " RCVRCHAR_PRODUCT_VERSION "\n"), 1)
        << run.out();
}

// Whether the box is the dialog's own or a worker's, nobody answers it: the run stops there,
// and the stop is not a run error of its own.
TEST(ThreadedDialogConsole, ABoxWithoutAnAnswerEndsWithStatusFourAndNamesIt) {
    ConsoleRun run;
    EXPECT_EQ(run.run("clear\nselect R1,A\nrun\nwait\n", "Connections = OK\n"), 4);
    EXPECT_EQ(run.err(),
              "rcvrchar: no answer for the box [Some Cals Deferred] NOTE: The following receivers "
              "will be calibrated later, following a reload of cal data from flash: A\n(no rule "
              "answers the caption \"Some Cals Deferred\")\n");
    EXPECT_FALSE(run.has("Cal Started"));
    EXPECT_TRUE(run.transcriptMatching("restart application").empty());

    EXPECT_EQ(run.run("clear\nselect R1\nrun\nwait\n", "Reload now? = Yes\n"), 4);
    EXPECT_EQ(run.err().rfind("rcvrchar: no answer for the box [Connections] ", 0), 0u)
        << run.err();
    EXPECT_EQ(run.anyOf({"Cal Complete", "Unknown error"}), "");
    EXPECT_EQ(run.err().find("Unknown error"), std::string::npos) << run.err();

    // A receiver the list does not hold ends the script with status 1.
    EXPECT_EQ(run.runYes("select R1,Z\nrun\n"), 1);
    EXPECT_EQ(run.err(),
              "rcvrchar: script line 1: no receiver named \"Z\" in the list (R1, R2, R3, R4, A, "
              "B, C, D)\n");
    EXPECT_FALSE(run.has("Cal Started"));

    // An on rule acts once though its notice comes again.
    ASSERT_EQ(run.runYes("on Started Cal: about\nclear\nselect R1,R2\nrun\nwait\n"), 0)
        << run.err();
    EXPECT_EQ(run.count("Started Cal R"), 2) << run.out();
    EXPECT_EQ(run.count("[About Receiver Characterization]"), 1) << run.out();
}

// A flash copy that does not read back as written fails the run: the receiver is not
// counted as characterized, the dialog ends with the failed-run status, and the analyzer is
// not left with the unverified image (nothing was stored before, so it is erased).
TEST(ThreadedDialogEndToEnd, FlashThatDoesNotReadBackAsWrittenFailsTheRun) {
    ConsoleRun run(R"({"options": "010,080", "faults": {"corrupt_flash_writes": {"R1": 1}}})");
    ASSERT_EQ(run.run("clear\nselect R1\nrun\nwait\n", kOperator + "Error = OK\n"),
              app::CTarvexApp::exitRunFailed)
        << run.err();
    EXPECT_TRUE(run.inOrder({"Writing Cal File\n",
                             "[Error] The characterization of R1 did not read back from flash as "
                             "written (word ",
                             "); it is not counted as stored. The unverified characterization has "
                             "been erased. => OK\n",
                             "Error in Cal\n"}))
        << run.out();
    EXPECT_FALSE(run.has("Cal Complete"));
    EXPECT_EQ(testsupport::flashImage(run.simulator(), "R1").completeness(),
              storage::ImageCompleteness::NoHeader);
}

/*
 * Runs the rcvrchar program twice in a fresh temporary folder and checks its output, its standard
 * error and the files it leaves. Each run feeds the dialog's commands on standard input. The
 * fixture copies the sample configuration in as RcvrChar.dat before each test, so every run starts
 * from the same configuration. The first run answers every question with --yes and writes a trace.
 * The second answers from a file, shows progress, and ends with a JSON summary that the test
 * parses from the last output line.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunRcvrchar.h"
#include "TextCount.h"

namespace {

using clitest::CommandRun;

using clitest::runRcvrchar;

// Builds the --analyzer value for a shipped scenario, quoted so the shell keeps it one word;
// "default.json" gives 'sim:<source>/data/scenarios/default.json'. The path is spliced in at
// compile time by joining the adjacent string literals.
std::string scenario(const std::string& name) {
    return "'sim:" RCVRCHAR_SOURCE_DIR "/data/scenarios/" + name + "'";
}

class Dialog : public ::testing::Test {
  protected:
    // copy_file throws if the target exists, so this relies on each test getting its own new
    // TempDir.
    void SetUp() override {
        std::filesystem::copy_file(testsupport::sampleConfiguration(), m_dir / "RcvrChar.dat");
    }
    testsupport::TempDir m_dir;
};

}  // namespace

TEST_F(Dialog, ScriptedRunsLeaveTheirFilesAndShowProgressAndASummaryWhenAsked) {
    const CommandRun run = runRcvrchar(
        m_dir, "--workdir . --analyzer " + scenario("default.json") + " --yes --trace trace.txt",
        "clear\nselect R1\nrun\nwait\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("All requested cals complete, click Exit to apply.\n"),
              std::string::npos)
        << run.out;
    // Without --progress a scripted run's transcript has no progress lines.
    EXPECT_EQ(run.out.find("  -- "), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("rcvrchar: protocol waits counted by the virtual clock: "),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(m_dir / "FlashCommands.txt"));
    EXPECT_TRUE(std::filesystem::exists(m_dir / "RcvrChar_AllMeasuredData_R1.csv"));
    EXPECT_TRUE(std::filesystem::exists(m_dir / "rcvrCharRaw_R1.txt"));
    // The trace records the commands sent to the analyzer, so the flash array query must have gone
    // out.
    EXPECT_NE(testsupport::readFile(m_dir / "trace.txt").find("DIAG:FLASHARRAY"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(m_dir / "analyzer-sim"));

    // Run again: "* = Yes" also acknowledges the boxes that offer only OK; --progress shows
    // where the run is, counting afresh in each run; --json ends with a summary for scripts.
    testsupport::writeFile(m_dir / "answers.txt", "* = Yes\n");
    const CommandRun again = runRcvrchar(
        m_dir,
        "--analyzer " + scenario("default.json") + " --answers answers.txt --progress --json",
        "clear\nselect R1\nrun\nwait\nrun\nwait\n");
    ASSERT_EQ(again.status, 0) << again.err << again.out;
    EXPECT_NE(again.out.find("[Connections] Connect cable to PORT 1.\n"), std::string::npos);
    // Each of the two run commands prints this line once, which shows the receiver count starts
    // over per run.
    EXPECT_EQ(testsupport::occurrences(again.out, "  -- receiver 1 of this run, "), 2u);
    EXPECT_NE(again.out.find("  -- R1: segment 2 of 2, power level 1 of "), std::string::npos);
    // Searching back from before the final newline finds the newline that ends the second-to-last
    // line, and +1 moves to the start of the last line. If there is only one line, rfind gives
    // npos, and +1 wraps to 0, which takes the whole output.
    const std::string last = again.out.substr(again.out.rfind('\n', again.out.size() - 2) + 1);
    const auto summary = nlohmann::json::parse(last);
    // The five fields are packed into one array so a single comparison reports every mismatch
    // together.
    EXPECT_EQ(
        nlohmann::json({summary["status"], summary["run_failed"], summary["receivers"][0]["name"],
                        summary["receivers"][0]["state"], summary["receivers"][1]["state"]}),
        nlohmann::json({0, false, "R1", "characterized", "nothing stored"}));
}

/*
 * Runs the command-line tool in a temporary folder that holds the sample configuration and a
 * simulator scenario. While this process holds a folder lock, both the export command and the
 * dialog must exit with status 1 and a message naming the holder and this process's id. The
 * simulator's state folder is locked on its own, so a run from another folder is refused when
 * --sim-state points at it. Lock files left on disk after their holders are gone must not stop a
 * later export.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "FileTree.h"
#include "RunRcvrchar.h"
#include "platform/FolderLock.h"

namespace {

using clitest::CommandRun;
using clitest::runRcvrchar;

// A stored with the sample configuration's points.
const char* kScenario = R"({"options": "010,080",
    "stored": [{"receiver": "A", "age_days": 2, "records": 4}]})";

class BackupCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        // SetUp runs before each test, so every test starts from a fresh copy of the configuration
        // and the scenario.
        std::filesystem::copy_file(testsupport::sampleConfiguration(), m_dir / "RcvrChar.dat");
        testsupport::writeFile(m_dir / "s.json", kScenario);
    }
    std::string exportedA() {
        const CommandRun run = runRcvrchar(m_dir, "export --analyzer sim:s.json");
        EXPECT_EQ(run.status, 0) << run.err;
        // The exported file is read only if the command's output names it. Otherwise an empty
        // string is returned, which the caller treats as failure.
        return run.out.find("RcvrChar_A_Exported.txt") == std::string::npos
                   ? ""
                   : testsupport::readFile(m_dir / "RcvrChar_A_Exported.txt");
    }
    testsupport::TempDir m_dir;
};

}  // namespace

TEST_F(BackupCommands, AFolderInUseIsRefusedAndAStaleLockBlocksNothing) {
    {
        // The lock lasts until the end of this block, so both runs inside it meet a held lock.
        platform::FolderLock held(m_dir.path(), "the dialog");
        const CommandRun refused = runRcvrchar(m_dir, "export --analyzer sim:s.json");
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, "The folder " + std::filesystem::canonical(m_dir.path()).string() +
                                   " is in use by another rcvrchar (the dialog, process " +
                                   std::to_string(::getpid()) +
                                   "); wait until it has ended, or use another folder\n");
        EXPECT_FALSE(std::filesystem::exists(m_dir / "RcvrChar_A_Exported.txt"));
        // Even given "exit" as input, the dialog must be refused before it does anything.
        const CommandRun dialog = runRcvrchar(m_dir, "--analyzer sim:s.json --yes", "exit\n");
        EXPECT_EQ(dialog.status, 1);
        EXPECT_NE(dialog.err.find("is in use by another rcvrchar"), std::string::npos);
    }
    {
        // The simulator's state is locked on its own, whichever folder works with it.
        platform::FolderLock held(m_dir / "analyzer-sim", "the dialog");
        testsupport::TempDir other;
        const CommandRun refused =
            runRcvrchar(other, "export --analyzer 'sim:" + (m_dir / "s.json").string() +
                                   "' --sim-state '" + (m_dir / "analyzer-sim").string() + "'");
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("analyzer-sim is in use by another rcvrchar"), std::string::npos)
            << refused.err;
    }
    // The lock files stay behind, as after a crash; they hold nobody up.
    EXPECT_TRUE(std::filesystem::exists(m_dir / platform::FolderLock::kFileName));
    // The lock file left behind must not block a new export.
    EXPECT_FALSE(exportedA().empty());
}

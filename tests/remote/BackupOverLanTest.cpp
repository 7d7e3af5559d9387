// Backups and restore against an analyzer on the network: the stored characterization is read
// through the instrument (flash, or the analyzer computer's files), and written back the same
// way.

#include <gtest/gtest.h>

#include "RunRcvrchar.h"
#include "ServedSimulator.h"
#include "TempDir.h"

namespace {

using remotetest::ServedSimulator;

// What a command says of a characterization: its export text, "not exported: <reason>" when
// the image is not complete, or empty when there is none.
std::string textOrReason(const clitest::CommandRun& run, const std::string& failed,
                         const std::string& text) {
    // When stderr holds the failure phrase, the run must have exited with 1, and the result is the
    // rest of that line. For example, with the phrase "Receiver A was not exported: " and err
    // "Receiver A was not exported: incomplete\n", the result is "not exported: incomplete".
    if (const auto at = run.err.find(failed); at != std::string::npos) {
        EXPECT_EQ(run.status, 1);
        const auto from = at + failed.size();
        return "not exported: " + run.err.substr(from, run.err.find('\n', from) - from);
    }
    // Without the phrase, the command must have succeeded, and the given text is returned
    // unchanged.
    EXPECT_EQ(run.status, 0) << run.err;
    return text;
}

// Exports over the network.
std::string exported(const testsupport::TempDir& dir, const std::string& resource,
                     const std::string& receiver) {
    const std::string name = "RcvrChar_" + receiver + "_Exported.txt";
    // The earlier export's file is removed so that it cannot pass for this run's output.
    std::filesystem::remove(dir / "work" / name);
    const auto run =
        clitest::runRcvrchar(dir, "export --workdir work --clock virtual --analyzer " + resource);
    // The file is read only when stdout names it. Otherwise the result is empty, which means there
    // is no characterization.
    return textOrReason(
        run, "Receiver " + receiver + " was not exported: ",
        run.out.find(name) == std::string::npos ? "" : testsupport::readFile(dir / "work" / name));
}

// The backup's data file, decoded.
std::string decoded(const testsupport::TempDir& dir, const std::filesystem::path& folder,
                    const std::string& receiver) {
    const auto run = clitest::runRcvrchar(
        dir, "decode '" + (folder / ("RcvrChar_" + receiver + ".dat")).string() + "'");
    // A successful decode returns its stdout, which compares directly with the export text.
    return textOrReason(run, "is not a characterization data file: ", run.out);
}

// Exports the receiver, erases it through a dialog run, and finds the backup folder in the run's
// output. It then checks that the decoded backup equals the first export and that nothing can be
// exported now. Finally it restores and checks that the export is the same as at first.
void eraseBackUpAndRestore(const std::string& scenario, const std::string& receiver) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "work");
    std::filesystem::copy_file(testsupport::sampleConfiguration(), dir / "work" / "RcvrChar.dat");
    testsupport::writeFile(dir / "scenario.json", scenario);
    // Every command below talks to this one served simulator, so whatever one run erases or
    // restores is what the next run sees.
    ServedSimulator served(dir / "state", (dir / "scenario.json").string());
    const std::string before = exported(dir, served.resource(), receiver);
    // A non-empty first export is needed, or the equality checks after the erase and the restore
    // would prove nothing.
    ASSERT_FALSE(before.empty());

    // R1 is selected; the old-sized characterization is erased, and the run stops there.
    testsupport::writeFile(dir / "answers.txt",
                           "Delete previous calibrations? = Yes\nReload now? = No\n"
                           "Cal selections adjusted = OK\nExit without finishing cal? = Yes\n"
                           "Restart the analyzer application = OK\n");
    const auto dialog = clitest::runRcvrchar(
        dir,
        "--workdir work --clock virtual --analyzer " + served.resource() + " --answers answers.txt",
        "clear\nselect R1\nrun\n");
    ASSERT_EQ(dialog.status, 0) << dialog.out << dialog.err;
    const std::string line =
        "Erased and not characterized again: " + receiver + "; its backup is in ";
    const auto at = dialog.out.find(line);
    ASSERT_NE(at, std::string::npos) << dialog.out;
    // The folder is the rest of the line after the phrase. For example, "...: A; its backup is in
    // /t/b1\n" gives /t/b1, of length find('\n', at) - at - line.size().
    const std::filesystem::path folder =
        dialog.out.substr(at + line.size(), dialog.out.find('\n', at) - at - line.size());
    EXPECT_EQ(decoded(dir, folder, receiver), before);
    // An empty result means the export found no characterization at all, not one that is
    // incomplete.
    EXPECT_EQ(exported(dir, served.resource(), receiver), "");

    const auto restore = clitest::runRcvrchar(
        dir, "restore '" + folder.string() + "' --receiver " + receiver +
                 " --workdir work --clock virtual --analyzer " + served.resource());
    ASSERT_EQ(restore.status, 0) << restore.out << restore.err;
    EXPECT_NE(restore.out.find(receiver + ": restored from "), std::string::npos);
    // The restore must also report that it read the data back and compared it.
    EXPECT_NE(restore.out.find("read back equal"), std::string::npos);
    EXPECT_EQ(exported(dir, served.resource(), receiver), before);
}

}  // namespace

// Runs the same flow for two scenarios: the stored-calibrations file with receiver A, and an
// inline scenario with receiver R2.
TEST(BackupOverTheNetwork, AnErasedFlashCharacterizationOrPerPortDataFileIsBackedUpAndRestored) {
    eraseBackUpAndRestore(
        testsupport::readFile(RCVRCHAR_SOURCE_DIR "/data/scenarios/stored-calibrations.json"), "A");

    // The inline scenario's stored list has a single entry, for R2, the receiver that is checked.
    eraseBackUpAndRestore(R"({"idn": "Velquor Technologies,T3872B,MY00000002,A.13.55.06",
        "options": "010,080,029", "mmwave_catalog": "Default,T3951A Broadband",
        "mmwave_active": "T3951A Broadband",
        "stored": [{"receiver": "R2", "age_days": 3, "records": 2}]})",
                          "R2");
}

/*
 * Tests the export and decode subcommands against simulated analyzers that JSON scenario files in
 * a temporary folder describe. The first test mixes stored characterizations that can be exported
 * with ones that cannot. It checks that export carries on past each failure, ends with status 1,
 * reports the failures on standard error and in the JSON, and leaves neither partial files nor a
 * changed old export. The second test keeps its data files per port under a configuration folder.
 * It then decodes one of those files and checks that decode reproduces the export text exactly and
 * gives the same data as JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunRcvrchar.h"

namespace {

using clitest::CommandRun;
using clitest::runRcvrchar;

// These are JSON members, not a whole object: they are spliced in after an opening brace and
// before the stored list.
const char* kMillimetreWave =
    R"("idn": "Velquor Technologies,T3872B,MY00000001,A.13.55.06",
       "mmwave_catalog": "Default,T3951A Broadband", "mmwave_active": "T3951A Broadband")";

// Path to a data file on the simulator's drive, quoted for the shell because it holds blanks;
// portFile(2, "RcvrCharRef.dat") ends in "Port 2/Factory Cal Data/RcvrCharRef.dat".
std::string portFile(int port, const std::string& file) {
    return "'analyzer-sim/C/ProgramData/Velquor/Network Analyzer/Configurations/T3951A "
           "Broadband/Port " +
           std::to_string(port) + "/Factory Cal Data/" + file + "'";
}

}  // namespace

TEST(ExportCommand, FailedReceiversGetNoFileAndTheOthersAreStillExported) {
    testsupport::TempDir dir;
    // R2 holds less than a header, A fewer records than its header announces (what is wrong
    // with an image is the storage tests'), and C's export file cannot be written: a folder
    // has its name.
    testsupport::writeFile(dir / "s.json", R"({"stored": [
        {"receiver": "R1", "age_days": 1, "records": 2},
        {"receiver": "R2", "age_days": 1, "words": 5},
        {"receiver": "A", "age_days": 1, "words": 30},
        {"receiver": "B", "age_days": 1, "records": 3},
        {"receiver": "C", "age_days": 1, "records": 1}]})");
    // A fails, so this earlier file must still hold exactly this text afterwards.
    testsupport::writeFile(dir / "RcvrChar_A_Exported.txt", "earlier export");
    // A folder that already has the export file's name makes writing C's file fail.
    std::filesystem::create_directory(dir / "RcvrChar_C_Exported.txt");
    CommandRun run = runRcvrchar(dir, "export --analyzer sim:s.json --clock virtual --json");
    EXPECT_EQ(run.status, 1);
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["workdir"], dir.path().string());
    EXPECT_EQ(json["files"], nlohmann::json::array({(dir / "RcvrChar_R1_Exported.txt").string(),
                                                    (dir / "RcvrChar_B_Exported.txt").string()}));
    // Failures are listed in stored order, so R2 comes first of the three.
    EXPECT_TRUE(json["failures"].size() == 3 && json["failures"][0]["receiver"] == "R2");
    EXPECT_EQ(json["status"], 1);
    EXPECT_NE(run.err.find("Receiver C was not exported: Cannot write the export file "
                           "RcvrChar_C_Exported.txt"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("The export failed for R2, A, C (no file written for them); 2 export "
                           "files were written, listed on standard output\n"),
              std::string::npos)
        << run.err;

    // Exactly four lines pins standard error to the failure messages and the closing summary, with
    // nothing else.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 4) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "RcvrChar_R2_Exported.txt"));
    EXPECT_EQ(testsupport::readFile(dir / "RcvrChar_A_Exported.txt"), "earlier export");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "RcvrChar_C_Exported.txt"));
    std::string b = testsupport::readFile(dir / "RcvrChar_B_Exported.txt");
    // Four lines before the data, then one line for each of B's three stored records.
    EXPECT_EQ(std::count(b.begin(), b.end(), '\n'), 4 + 3) << b;
    // No file with a .partial extension may remain, whether its receiver succeeded or failed.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_NE(entry.path().extension(), ".partial") << entry.path();
    }
}

TEST(ExportCommand, PerPortDataFilesAreExportedAndDecodeRoundTripsThem) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "m.json", "{" + std::string(kMillimetreWave) + R"(, "stored": [
        {"receiver": "R2", "age_days": 1, "records": 2},
        {"receiver": "C", "age_days": 1, "words": 30},
        {"receiver": "D", "age_days": 1, "records": 1}]})");
    CommandRun run = runRcvrchar(dir, "export --analyzer sim:m.json --clock virtual");
    // C stores only loose words, so it fails, and the status is 1 even though two files were
    // written.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Wrote " + (dir / "RcvrChar_R2_Exported.txt").string() + "\nWrote " +
                           (dir / "RcvrChar_D_Exported.txt").string() + "\n");

    CommandRun decoded = runRcvrchar(dir, "decode " + portFile(2, "RcvrCharRef.dat"));
    ASSERT_EQ(decoded.status, 0) << decoded.err;
    const std::string exported = testsupport::readFile(dir / "RcvrChar_R2_Exported.txt");
    // Decoding the stored image must give the export file byte for byte.
    EXPECT_EQ(decoded.out, exported);
    // The same image for scripts: its header and each record's first point as exported.
    CommandRun json = runRcvrchar(dir, "decode --json " + portFile(2, "RcvrCharRef.dat"));
    ASSERT_EQ(json.status, 0) << json.err;
    const auto image = nlohmann::json::parse(json.out);
    EXPECT_EQ(image["receiver"], "R2");
    // rfind with position 0 is a starts-with test: the file must lie under the folder's
    // analyzer-sim drive.
    EXPECT_EQ(image["file"].get<std::string>().rfind(dir.path().string() + "/analyzer-sim/", 0),
              0u);
    ASSERT_EQ(image["records"].size(), 2u);
    // The first record's frequency as the export text gives it, and its four levels.
    const auto& first = image["records"][0];
    // The frequency is read as an integer and must begin a line of the export text, followed by ",
    // (".
    EXPECT_NE(exported.find("\n" + std::to_string(first["frequency_hz"].get<long long>()) + ", ("),
              std::string::npos);
    EXPECT_EQ(first["points"].size(), 4u);
}

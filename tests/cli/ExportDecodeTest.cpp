#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunRcvrchar.h"

namespace {

using clitest::CommandRun;
using clitest::runRcvrchar;

const char* kMillimetreWave =
    R"("idn": "Velquor Technologies,T3872B,MY00000001,A.13.55.06",
       "mmwave_catalog": "Default,T3951A Broadband", "mmwave_active": "T3951A Broadband")";

std::string portFile(int port, const std::string& file) {
    return "'analyzer-sim/C/ProgramData/Velquor/Network Analyzer/Configurations/T3951A "
           "Broadband/Port " +
           std::to_string(port) + "/Factory Cal Data/" + file + "'";
}

}  // namespace

TEST(ExportCommand, FlashAnalyzerExportsEveryStoredCharacterizationWithoutAsking) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "s.json", R"({"stored": [
        {"receiver": "B", "age_days": 30, "records": 3},
        {"receiver": "R1", "age_days": 1, "records": 2}]})");
    CommandRun run = runRcvrchar(dir, "export --analyzer sim:s.json --clock virtual");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Wrote " + (dir / "RcvrChar_R1_Exported.txt").string() + "\nWrote " +
                           (dir / "RcvrChar_B_Exported.txt").string() + "\n");
    EXPECT_EQ(run.err, "");
    std::string b = testsupport::readFile(dir / "RcvrChar_B_Exported.txt");
    EXPECT_EQ(b.rfind("1\nB\n25\n-3\n30\n10000000, (", 0), 0u) << b;
    EXPECT_EQ(std::count(b.begin(), b.end(), '\n'), 4 + 3);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "analyzer-sim"));
}

TEST(ExportCommand, FailedReceiversGetNoFileAndTheOthersAreStillExported) {
    testsupport::TempDir dir;
    // R2 holds less than a header, A fewer records than its header announces, and C's export
    // file cannot be written: a folder has its name.
    testsupport::writeFile(dir / "s.json", R"({"stored": [
        {"receiver": "R1", "age_days": 1, "records": 2},
        {"receiver": "R2", "age_days": 1, "words": 5},
        {"receiver": "A", "age_days": 1, "words": 30},
        {"receiver": "B", "age_days": 1, "records": 3},
        {"receiver": "C", "age_days": 1, "records": 1}]})");
    testsupport::writeFile(dir / "RcvrChar_A_Exported.txt", "earlier export");
    std::filesystem::create_directory(dir / "RcvrChar_C_Exported.txt");
    CommandRun run = runRcvrchar(dir, "export --analyzer sim:s.json --clock virtual --json");
    EXPECT_EQ(run.status, 1);
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["workdir"], dir.path().string());
    EXPECT_EQ(json["files"], nlohmann::json::array({(dir / "RcvrChar_R1_Exported.txt").string(),
                                                    (dir / "RcvrChar_B_Exported.txt").string()}));
    EXPECT_EQ(json["failures"].size(), 3u);
    EXPECT_EQ(json["failures"][0]["receiver"], "R2");
    EXPECT_EQ(json["status"], 1);
    EXPECT_NE(run.err.find("Receiver R2 was not exported: the image holds 5 words, fewer than "
                           "the 11 of its header\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Receiver A was not exported: the header announces 1 records but the "
                           "image holds 0 complete records (30 words)\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Receiver C was not exported: Cannot write the export file "
                           "RcvrChar_C_Exported.txt"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("The export failed for R2, A, C (no file written for them); 2 export "
                           "files were written, listed on standard output\n"),
              std::string::npos)
        << run.err;

    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 4) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "RcvrChar_R2_Exported.txt"));
    EXPECT_EQ(testsupport::readFile(dir / "RcvrChar_A_Exported.txt"), "earlier export");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "RcvrChar_C_Exported.txt"));
    std::string b = testsupport::readFile(dir / "RcvrChar_B_Exported.txt");
    EXPECT_EQ(std::count(b.begin(), b.end(), '\n'), 4 + 3) << b;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_NE(entry.path().extension(), ".partial") << entry.path();
    }
}

TEST(ExportCommand, ShortImageOnAPortFileAndDecodeRoundTripsTheDataFile) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "m.json", "{" + std::string(kMillimetreWave) + R"(, "stored": [
        {"receiver": "R2", "age_days": 1, "records": 2},
        {"receiver": "C", "age_days": 1, "words": 30},
        {"receiver": "D", "age_days": 1, "records": 1}]})");
    CommandRun run = runRcvrchar(dir, "export --analyzer sim:m.json --clock virtual");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Wrote " + (dir / "RcvrChar_R2_Exported.txt").string() + "\nWrote " +
                           (dir / "RcvrChar_D_Exported.txt").string() + "\n");
    EXPECT_EQ(run.err,
              "Receiver C was not exported: the header announces 1 records but the image holds "
              "0 complete records (30 words)\n"
              "The export failed for C (no file written for it); 2 export files were written, "
              "listed on standard output\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "RcvrChar_C_Exported.txt"));

    CommandRun decoded = runRcvrchar(dir, "decode " + portFile(2, "RcvrCharRef.dat"));
    ASSERT_EQ(decoded.status, 0) << decoded.err;
    const std::string exported = testsupport::readFile(dir / "RcvrChar_R2_Exported.txt");
    EXPECT_EQ(decoded.out, exported);
    // The same image for scripts: its header and each record's first point as exported.
    CommandRun json = runRcvrchar(dir, "decode --json " + portFile(2, "RcvrCharRef.dat"));
    ASSERT_EQ(json.status, 0) << json.err;
    const auto image = nlohmann::json::parse(json.out);
    EXPECT_EQ(image["receiver"], "R2");
    EXPECT_EQ(image["file"].get<std::string>().rfind(dir.path().string() + "/analyzer-sim/", 0),
              0u);
    ASSERT_EQ(image["records"].size(), 2u);
    // The first record's frequency as the export text gives it, and its four levels.
    const auto& first = image["records"][0];
    EXPECT_NE(exported.find("\n" + std::to_string(first["frequency_hz"].get<long long>()) + ", ("),
              std::string::npos);
    EXPECT_EQ(first["points"].size(), 4u);

    CommandRun shortFile = runRcvrchar(dir, "decode " + portFile(3, "RcvrCharTest.dat"));
    EXPECT_EQ(shortFile.status, 1);
    EXPECT_EQ(shortFile.out, "");
    EXPECT_NE(shortFile.err.find("RcvrCharTest.dat is not a characterization data file: the "
                                 "header announces 1 records but the image holds 0 complete "
                                 "records (30 words)\n"),
              std::string::npos)
        << shortFile.err;
}

TEST(ExportCommand, NothingStoredAndStateDirectoryOption) {
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir / "work");
    CommandRun run = runRcvrchar(dir, "export --workdir work --sim-state state --clock virtual");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "The analyzer holds no characterization\n");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "state" / "C"));
    EXPECT_FALSE(std::filesystem::exists(dir / "work" / "analyzer-sim"));
}

TEST(ExportCommand, UnusableOptionsAreNamed) {
    testsupport::TempDir dir;
    CommandRun backEnd = runRcvrchar(dir, "export --analyzer gpib:7");
    EXPECT_EQ(backEnd.status, 1);
    EXPECT_EQ(backEnd.err.rfind(
                  "--analyzer must be sim, sim:SCENARIO.json or a LAN resource string (", 0),
              0u)
        << backEnd.err;
    EXPECT_NE(backEnd.err.find("TCPIP[n]::HOST[::PORT]::SOCKET"), std::string::npos);
    EXPECT_NE(backEnd.err.find("not \"gpib:7\"\n"), std::string::npos) << backEnd.err;
    CommandRun workdir = runRcvrchar(dir, "export --workdir absent");
    EXPECT_EQ(workdir.status, 1);
    EXPECT_EQ(workdir.err.rfind("--workdir absent is not a directory (", 0), 0u) << workdir.err;
    CommandRun clock = runRcvrchar(dir, "export --clock fast");
    EXPECT_NE(clock.status, 0);
    EXPECT_NE(clock.err.find("--clock"), std::string::npos) << clock.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "analyzer-sim"));
}

TEST(DecodeCommand, MalformedFilesGiveAClearErrorAndStatusOne) {
    testsupport::TempDir dir;
    const std::string one("\x01\x00", 2);
    testsupport::writeFile(dir / "odd.dat", one + std::string(21, '\0'));
    testsupport::writeFile(dir / "short.dat", one + std::string(18, '\0'));
    // A header announcing 0 records with 9 levels.
    std::string levels = std::string("\x01\x00\x00\x00\x00\x00\x09\x00", 8) + std::string(14, '\0');
    testsupport::writeFile(dir / "levels.dat", levels);
    struct Case {
        const char* file;
        const char* error;
    };
    for (const Case& c :
         {Case{"odd.dat",
               "odd.dat is not a characterization data file: it holds an odd number of bytes "
               "(23)\n"},
          Case{"short.dat",
               "short.dat is not a characterization data file: the image holds 10 words, fewer "
               "than the 11 of its header\n"},
          Case{"levels.dat",
               "levels.dat is not a characterization data file: the header announces 9 "
               "compression levels, more than the 4 a record holds\n"}}) {
        CommandRun run = runRcvrchar(dir, std::string("decode ") + c.file);
        EXPECT_EQ(run.status, 1) << c.file;
        EXPECT_EQ(run.out, "") << c.file;
        // The message names the file by its local path.
        EXPECT_EQ(run.err, (dir / c.error).string());
    }
}

TEST(DecodeCommand, HeaderOnlyImagePrintsItsFiveLines) {
    testsupport::TempDir dir;
    // Word 0 = 1, 0 records, 4 levels, "A", 25.0, 1.5 dB loss, 10 dB.
    std::string bytes(
        "\x01\x00\x00\x00\x00\x00\x04\x00\x41\x00"
        "\x00\x00\xC8\x41\x00\x00\xC0\x3F\x00\x00\x20\x41",
        22);
    testsupport::writeFile(dir / "RcvrCharTest.dat", bytes);
    CommandRun run = runRcvrchar(dir, "decode RcvrCharTest.dat");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1\nA\n25\n1.5\n10");
}

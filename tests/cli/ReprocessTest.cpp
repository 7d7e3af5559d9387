#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>

#include "RunRcvrchar.h"

namespace {

using clitest::CommandRun;
using clitest::runRcvrchar;
using testsupport::readFile;

// The raw CSVs a run writes: R1's healthy, R2's bad every time it is measured.
class ReprocessCommand : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_dir = new testsupport::TempDir;
        std::filesystem::copy_file(testsupport::sampleConfiguration(), *s_dir / "RcvrChar.dat");
        testsupport::writeFile(*s_dir / "s.json",
                               R"({"options": "010,080", "faults": {"bad_data": {"R2": 9}}})");
        runRcvrchar(*s_dir, "--analyzer sim:s.json --yes", "clear\nselect R1,R2\nrun\nwait\n");
        std::filesystem::create_directory(*s_dir / "out");
    }
    static void TearDownTestSuite() { delete s_dir; }

    static CommandRun reprocess(const std::string& csv, const std::string& receiver,
                                const std::string& more = "") {
        return runRcvrchar(*s_dir, "reprocess --csv " + csv + " --receiver " + receiver +
                                       " --model T3872A --options 010,080 --out out" + more);
    }
    static std::filesystem::path out(const std::string& file) { return *s_dir / "out" / file; }

    static testsupport::TempDir* s_dir;
};

testsupport::TempDir* ReprocessCommand::s_dir = nullptr;

}  // namespace

TEST_F(ReprocessCommand, HealthyDataWritesTheRawFileAndTheImage) {
    const CommandRun result = reprocess("RcvrChar_AllMeasuredData_R1.csv", "R1");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string raw = readFile(out("rcvrCharRaw_R1.txt"));
    EXPECT_EQ(raw.rfind("1\nR1\n25\n-3\n30\n", 0), 0u) << raw.substr(0, 40);
    EXPECT_EQ(raw.find("FAILED"), std::string::npos);
    EXPECT_EQ(result.out, "R1: 114 frequencies, passed; wrote " +
                              out("rcvrCharRaw_R1.txt").string() + ", " +
                              out("RcvrChar_R1.dat").string() + "\n");
    // A record for every point of the configuration's bands, the measured ones and below.
    EXPECT_EQ(readFile(out("RcvrChar_R1.dat")).size(), 22u + 56u * 136);
}

TEST_F(ReprocessCommand, BadDataFailsWithStatusTwoAndTheChosenImage) {
    const std::string csv = "RcvrChar_AllMeasuredData_R2.csv";
    CommandRun retest = reprocess(csv, "R2");
    EXPECT_EQ(retest.status, 2);
    EXPECT_EQ(retest.err, "The data of receiver R2 failed the bad-connection criteria\n");
    EXPECT_NE(retest.out.find(" frequencies, failed the bad-connection criteria at "),
              std::string::npos)
        << retest.out;
    EXPECT_EQ(std::count(retest.out.begin(), retest.out.end(), '\n'), 1) << retest.out;
    EXPECT_FALSE(std::filesystem::exists(out("RcvrChar_R2.dat")));

    CommandRun quit = reprocess(csv, "R2", " --on-bad-data quit");
    EXPECT_EQ(quit.status, 2);
    EXPECT_EQ(quit.err, "User aborted characterization due to bad data on receiver R2\n");

    CommandRun defaulted = reprocess(csv, "R2", " --on-bad-data default");
    EXPECT_EQ(defaulted.status, 2);
    const std::string image = readFile(out("RcvrChar_R2.dat"));
    ASSERT_EQ(image.size(), 22u + 56u * 136);
    // The last record keeps its frequency and holds zeros after it.
    EXPECT_EQ(image.substr(image.size() - 48), std::string(48, '\0'));
}

// A reading that is not a finite number (a run writes one when a trace read fails) fails the
// criteria at its frequency: a result built on it never passes.
TEST_F(ReprocessCommand, NonFiniteReadingsFailTheCriteriaAtTheirFrequency) {
    const std::string healthy = readFile(*s_dir / "RcvrChar_AllMeasuredData_R1.csv");
    // The fourth frequency's line, after the header.
    std::size_t fourth = 0;
    for (int line = 0; line < 4; ++line) {
        fourth = healthy.find('\n', fourth) + 1;
    }
    const std::size_t end = healthy.find('\n', fourth);
    const std::string line = healthy.substr(fourth, end - fourth);
    for (const std::string bad : {"nan", "-inf"}) {
        SCOPED_TRACE(bad);
        const std::string readings = std::regex_replace(line, std::regex(",[^,]*"), "," + bad);
        testsupport::writeFile(*s_dir / "bad.csv",
                               healthy.substr(0, fourth) + readings + healthy.substr(end));
        const CommandRun result = reprocess("bad.csv", "R1", " --json");
        EXPECT_EQ(result.status, 2) << result.err;
        // Scripts learn where: that one frequency.
        const auto json = nlohmann::json::parse(result.out);
        EXPECT_EQ(json["passed"], false);
        EXPECT_EQ(json["failed_frequencies"], 1);
        EXPECT_EQ(json["first_failed_frequency_hz"], std::stod(line));
        EXPECT_NE(readFile(out("rcvrCharRaw_R1.txt")).find("FAILED"), std::string::npos);
    }
}

// With option 210 a top reading that compresses by more than 0.01 dB but less than the 0.05 dB
// level's tolerance is that level's point; the option may be typed with blanks around it.
TEST_F(ReprocessCommand, Option210TakesAWeakTopReadingAsTheFirstLevel) {
    std::string csv = readFile(*s_dir / "RcvrChar_AllMeasuredData_R1.csv");
    const std::size_t phase = csv.rfind(',', csv.find('\n', csv.find('\n') + 1));
    const std::size_t magnitude = csv.rfind(',', phase - 1);
    testsupport::writeFile(*s_dir / "weak.csv",
                           csv.replace(magnitude, phase - magnitude, ",-0.02"));
    const CommandRun result = runRcvrchar(
        *s_dir, "reprocess --csv weak.csv --receiver R1 --model T3872A --options ' 210' --out out");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(readFile(out("rcvrCharRaw_R1.txt")).find(",-0.02,"), std::string::npos);
}

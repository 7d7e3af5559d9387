// The simulated flash and per-port data files. The catalog's dates and sizes are read by the
// dialog's rules on old and old-sized images, end to end.

#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "SimFixture.h"
#include "platform/PathMap.h"
#include "sim/FlashStore.h"
#include "sim/ReceiverPhysics.h"
#include "sim/SimProcessRunner.h"
#include "storage/RcvrCharImage.h"

namespace {

using simtest::SimFixture;

class Flash : public SimFixture {};

TEST_F(Flash, StoredImagesHoldTheClosedFormTruth) {
    start(R"({"receivers": {"R1": {"psat_slope_db_per_ghz": -0.2, "psat_ripple_db": 0.5}},
              "stored": [{"receiver": "R1", "age_days": 0, "records": 3}]})");
    // Read as the tool reads it, whose word layout is checked on its own.
    const auto image =
        storage::RcvrCharImage::fromFlashReply(scpi("DIAG:flasharray? \"RCVRCHAR\",\"R1\""));
    ASSERT_EQ(storage::ImageCompleteness::Complete, image.completeness());
    ASSERT_EQ(3u, image.announcedRecords());
    // Records from 10 MHz to 26.5 GHz; at each level the reading is the input power at
    // compression, at the record's own frequency, minus the level.
    const auto& r1 = m_analyzer->scenario().receiver("R1");
    const double frequencies[] = {10e6, (10e6 + 26.5e9) / 2, 26.5e9};
    const double levels[] = {0.05, 0.1, 0.2, 0.5};
    for (std::size_t r = 0; r < 3; ++r) {
        EXPECT_DOUBLE_EQ(frequencies[r], image.frequency(r)) << "record " << r;
        for (std::size_t k = 0; k < 4; ++k) {
            const double x = levels[k];
            const auto point = image.point(r, k);
            EXPECT_NEAR(sim::compressionInputPowerDbm(r1, x, frequencies[r]) - x, point.power, 1e-4)
                << "record " << r << ", level " << x;
            EXPECT_FLOAT_EQ(static_cast<float>(-x), point.value);
            EXPECT_FLOAT_EQ(static_cast<float>(-r1.amPmDegPerDb * x), point.phase);
        }
    }
    // The scenario's slope shows: the last record reads about 5 dB below the first.
    EXPECT_LT(image.point(2, 0).power, image.point(0, 0).power - 4.0f);
}

TEST_F(Flash, FlashSurvivesRestartAndTheNextRunButVolatileStateDoesNot) {
    start(R"({"stored": [{"receiver": "B", "age_days": 2, "records": 1}]})");
    scpi("DIAG:FLASHARRAY \"RcvrChar\",\"A\", 5, 6");
    scpi("DIAG:FLASH:file:erase \"RCVRCHAR\",\"B\"");
    EXPECT_EQ("0,\"No error\"", nextError());
    scpi("DIAG:FLASH:file:erase \"RCVRCHAR\",\"B\"");
    EXPECT_EQ("-256,\"File name not found; RCVRCHAR\\B\"", nextError());
    scpi("SENS:AVER:COUN 9");
    scpi("BAD");
    m_analyzer->restartApplication();
    EXPECT_EQ(
        "simulated analyzer: SCPI parse on an object of an application that has since been "
        "restarted",
        testsupport::errorOf([&] { scpi("*IDN?"); }));
    connect();
    EXPECT_EQ("0,\"No error\"", nextError());
    EXPECT_EQ("1", scpi("SENS:AVER:COUN?"));
    EXPECT_EQ(",5,6", scpi("DIAG:flasharray? \"RCVRCHAR\",\"A\""));
    // A new run on the same state directory: the flash is there, the erased seed stays erased.
    m_analyzer.reset();
    start(R"({"stored": [{"receiver": "B", "age_days": 2, "records": 1}]})");
    EXPECT_EQ(",5,6", scpi("DIAG:flasharray? \"RCVRCHAR\",\"A\""));
    EXPECT_EQ(std::string::npos, scpi("DIAG:FLASH:CAT?").find("RCVRCHAR\\B"));
}

TEST_F(Flash, LargeWriteIsTakenWhole) {
    start();
    std::string command = "DIAG:FLASHARRAY \"RcvrChar\",\"A\"";
    const std::size_t words = 11 + 28 * 100000;
    command.reserve(words * 7 + 40);
    for (std::size_t i = 0; i < words; ++i) {
        command += ", " + std::to_string(i % 65536);
    }
    scpi(command);
    EXPECT_EQ("0,\"No error\"", nextError());
    std::string back = scpi("DIAG:flasharray? \"RCVRCHAR\",\"A\"");
    EXPECT_EQ(words, static_cast<std::size_t>(std::count(back.begin(), back.end(), ',')));
    // The transcript keeps the write abbreviated.
    auto lines = m_analyzer->transcript();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(0u, lines[1].rfind("> DIAG:FLASHARRAY \"RcvrChar\",\"A\", 0, 1, 2", 0));
    EXPECT_NE(std::string::npos,
              lines[1].find("... [" + std::to_string(command.size()) + " characters]"));
}

class MillimetreWave : public SimFixture {
  protected:
    void SetUp() override {
        start(R"({"idn": "Velquor Technologies,T3872B,MY2,A.13.55.06",
                  "mmwave_catalog": "Default,T3951A Broadband",
                  "mmwave_active": "T3951A Broadband",
                  "stored": [{"receiver": "R2", "age_days": 1, "records": 100}]})");
        m_paths = std::make_unique<platform::DrivePathMap>(m_work.path());
        m_paths->mapDrive('C', m_analyzer->driveRoot());
        m_runner = std::make_unique<sim::SimProcessRunner>(*m_analyzer, *m_paths);
    }
    static std::string dataFile(int port, const char* file) {
        return "C:\\ProgramData\\Velquor\\Network Analyzer\\Configurations\\T3951A "
               "Broadband\\Port " +
               std::to_string(port) + "\\Factory Cal Data\\" + file;
    }
    testsupport::TempDir m_work;
    std::unique_ptr<platform::DrivePathMap> m_paths;
    std::unique_ptr<sim::SimProcessRunner> m_runner;
};

// The push as a client sees it is the flash transcript's; here the analyzer computer's del,
// and a port folder gone from the drive, which no command of a client can bring about.
TEST_F(MillimetreWave, PushAfterDelRemovesTheFlashCopyAndAMissingFolderIsRefused) {
    scpi("diag:mm:data:push 2,0");
    EXPECT_NE(std::string::npos, scpi("DIAG:FLASH:CAT?").find("RCVRCHAR\\R2"));
    EXPECT_EQ(0, m_runner->runCommand("del \"" + dataFile(2, "RcvrCharRef.dat") + "\""));
    EXPECT_EQ(1, m_runner->runCommand(" del \"" + dataFile(2, "RcvrCharRef.dat") + "\" "));
    scpi("diag:mm:data:push 2,0");
    EXPECT_EQ(std::string::npos, scpi("DIAG:FLASH:CAT?").find("RCVRCHAR\\R2"));

    std::filesystem::remove_all(m_paths->toLocal(dataFile(4, "x")).parent_path());
    scpi("diag:mm:data:push 4,0");
    EXPECT_EQ(0u, nextError().rfind("-256,\"File name not found; ", 0));
}

TEST_F(MillimetreWave, RestartProgramRestartsOnlyFromTheApplicationDirectory) {
    // What a restart keeps and loses is the flash test's.
    EXPECT_EQ(0, m_runner->runProgram(
                     "\"C:\\Program Files (x86)\\Velquor\\Network Analyzer\\restartapp.exe\""));
    EXPECT_THROW(scpi("*IDN?"), std::string);
    EXPECT_EQ(
        "The system cannot find the file specified: C:\\Elsewhere\\restartapp.exe",
        testsupport::errorOf([&] { m_runner->runProgram("\"C:\\Elsewhere\\restartapp.exe\""); }));
    EXPECT_EQ(9009, m_runner->runCommand("format C:"));
}

}  // namespace

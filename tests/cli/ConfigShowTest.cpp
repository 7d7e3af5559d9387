/*
 * Runs `config show` and compares chosen fields of its JSON output with expected values. The first
 * test passes the configuration file, model and options explicitly. The second relies on
 * RcvrChar.dat in the working directory and gives no options.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunRcvrchar.h"

namespace {

using clitest::CommandRun;

using clitest::quotedSample;

TEST(ConfigShow, DefaultAnalyzerAsTheDialogSeesIt) {
    testsupport::TempDir dir;
    CommandRun run = clitest::runRcvrchar(
        dir, "config show --file " + quotedSample() + " --model T3872A --options 010,080");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The chosen fields are gathered into one array, so a single comparison shows every mismatch
    // at once.
    auto json = nlohmann::ordered_json::parse(run.out);
    using Json = nlohmann::ordered_json;
    EXPECT_EQ(
        Json({json["model"], json["token"], json["options"], json["constants"]["MINBAND"],
              json["required_ports"].size(), json["port_assignments"]["Port 1"], json["receivers"],
              json["prerequisites"], json["port_search"], json["preset_powers"]["A"],
              json["sensor_ranges"]["S1"]["min"], json["bands"][0], json["lfe_bands"]}),
        Json::parse(R"(["T3872A", "T3872", ["010", "080"], 2, 4, "R1",
                  ["R1", "R2", "R3", "R4", "A", "B", "C", "D"], ["R1", "R2", "R3", "R4"], true,
                  -8, -60, {"band": 0, "start": 1e7, "stop": 6e7, "points": 11,
                  "power_limit": 10}, []])"));
    // The fifth calibration is A, and its third sub-step is the Power Ladder at position 3.
    const auto& a = json["calibrations"][4];
    const auto& ladder = a["subs"][2];
    // The tolerance is printed from the float's shortest text.
    EXPECT_EQ(Json({a["name"], a["port"], a["verification"], ladder["name"], ladder["position"],
                    ladder["tolerance"]}),
              Json::parse(R"(["A", "Port 1,A/R1,\"RCVR A IN\"", "None Set", "Power Ladder", 3,
                  0.05])"));
}

TEST(ConfigShow, FileDefaultsToWorkingDirectoryAndOptionsToNone) {
    testsupport::TempDir dir;
    std::filesystem::copy_file(testsupport::sampleConfiguration(), dir / "RcvrChar.dat");
    CommandRun run = clitest::runRcvrchar(dir, "config show --model T3871B");
    ASSERT_EQ(run.status, 0) << run.err;
    auto json = nlohmann::json::parse(run.out);
    // Without --options, options reads "No Options". This model also gives an empty order, four
    // receivers and no port search.
    EXPECT_EQ(
        nlohmann::json({json["options"], json["order"], json["receivers"], json["port_search"],
                        json["bands"][1]["points"], json["bands"][1]["power_limit"]}),
        nlohmann::json::parse(R"([["No Options"], [], ["R1", "R2", "A", "B"], false, 11, 30])"));
}

}  // namespace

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
    auto json = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(json["model"], "T3872A");
    EXPECT_EQ(json["token"], "T3872");
    EXPECT_EQ(json["options"], nlohmann::ordered_json({"010", "080"}));
    EXPECT_EQ(json["constants"]["MINBAND"], 2);
    EXPECT_EQ(json["required_ports"].size(), 4u);
    EXPECT_EQ(json["port_assignments"]["Port 1"], "R1");
    EXPECT_EQ(json["receivers"],
              nlohmann::ordered_json({"R1", "R2", "R3", "R4", "A", "B", "C", "D"}));
    EXPECT_EQ(json["prerequisites"], nlohmann::ordered_json({"R1", "R2", "R3", "R4"}));
    EXPECT_EQ(json["port_search"], true);
    EXPECT_EQ(json["preset_powers"]["A"], -8);
    EXPECT_EQ(json["sensor_ranges"]["S1"]["min"], -60);
    const auto& a = json["calibrations"][4];
    EXPECT_EQ(a["name"], "A");
    EXPECT_EQ(a["port"], "Port 1,A/R1,\"RCVR A IN\"");
    EXPECT_EQ(a["verification"], "None Set");
    EXPECT_EQ(a["subs"][2]["name"], "Power Ladder");
    EXPECT_EQ(a["subs"][2]["position"], 3);
    EXPECT_EQ(a["subs"][2]["tolerance"], 0.05);  // printed from the float's shortest text
    EXPECT_EQ(
        json["bands"][0],
        nlohmann::ordered_json(
            {{"band", 0}, {"start", 1e7}, {"stop", 6e7}, {"points", 11}, {"power_limit", 10}}));
    EXPECT_EQ(json["lfe_bands"], nlohmann::ordered_json::array());
}

TEST(ConfigShow, FileDefaultsToWorkingDirectoryAndOptionsToNone) {
    testsupport::TempDir dir;
    std::filesystem::copy_file(testsupport::sampleConfiguration(), dir / "RcvrChar.dat");
    CommandRun run = clitest::runRcvrchar(dir, "config show --model T3871B");
    ASSERT_EQ(run.status, 0) << run.err;
    auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["options"], nlohmann::json({"No Options"}));
    EXPECT_EQ(json["order"], nlohmann::json::array());
    EXPECT_EQ(json["receivers"], nlohmann::json({"R1", "R2", "A", "B"}));
    EXPECT_EQ(json["port_search"], false);
    EXPECT_EQ(json["bands"][1]["points"], 11);
    EXPECT_EQ(json["bands"][1]["power_limit"], 30);
}

}  // namespace

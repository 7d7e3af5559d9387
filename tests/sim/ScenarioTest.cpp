#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "TempDir.h"
#include "sim/Scenario.h"

namespace {

std::string errorOf(const std::string& json) {
    return testsupport::errorOf([&] { sim::Scenario::fromJson(json); });
}

// Stored images and every fault are read by the flash and bench tests, which use them.
TEST(Scenario, ReadsPortCountAppDirAndReceiverDefaults) {
    // Empty: four ports, no options, reference receivers behind 20 dB pads saturate 20 dB lower.
    auto plain = sim::Scenario::fromJson("{}");
    EXPECT_EQ("", plain.options);
    EXPECT_EQ(8u, plain.receiverNames().size());
    EXPECT_DOUBLE_EQ(plain.receiver("A").psatDbm - 20.0, plain.receiver("R1").psatDbm);
    auto s = sim::Scenario::fromJson(R"({"port_count": 2, "app_dir": "D:\\NA",
        "receivers": {"*": {"psat_dbm": 10.0, "smoothness": 2.0, "am_pm_deg_per_db": 1.5,
                            "psat_slope_db_per_ghz": -0.1, "psat_ripple_db": 0.3},
                      "R1": {"psat_dbm": -12.0, "psat_ripple_period_ghz": 2.5},
                      "A": {"psat_ripple_db": 0, "psat_ripple_period_ghz": 0,
                            "noise_db": 0}}})");
    EXPECT_EQ((std::vector<std::string>{"R1", "R2", "A", "B"}), s.receiverNames());
    EXPECT_EQ("D:\\NA", s.appDir);
    // "*" first, then the receiver's own fields, else a default; a receiver may be noiseless.
    const auto &r1 = s.receiver("R1"), &a = s.receiver("A"), &b = s.receiver("B");
    EXPECT_EQ((std::vector<double>{-12.0, 2.0, 1.5, -0.1, 0.3, 2.5, 10.0, 5.0, 0.0, 0.0}),
              (std::vector<double>{r1.psatDbm, r1.smoothness, r1.amPmDegPerDb, r1.psatSlopeDbPerGhz,
                                   r1.psatRippleDb, r1.psatRipplePeriodGhz, b.psatDbm,
                                   b.psatRipplePeriodGhz, a.psatRippleDb, a.noiseDb}));
}

TEST(Scenario, ErrorsNameTheKeyAndTheProblem) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"colour": 1})", "unknown key \"colour\""},
        {R"({"port_count": 5})", "\"port_count\" must be 1 to 4, not 5"},
        {R"({"options": ["010"]})", "\"options\" must be a string, not an array"},
        {R"({"receivers": {"*": {"gain": 1}}})", "unknown key \"gain\" in receivers.*"},
        {R"({"port_count": 2, "receivers": {"R3": {}}})",
         "\"receivers.R3\" names receiver \"R3\", which a 2-port analyzer does not have"},
        {R"({"faults": {"bad_data": {"B": 1.5}}})",
         "\"faults.bad_data.B\" must be an integer, not a number"},
        {R"({"stored": [{"receiver": "A"}]})",
         "\"stored[0]\" needs exactly one of \"records\" and \"words\""},
        {R"({"faults": {"scpi_errors": [{"command": "x", "errors": ["oops"]}]}})",
         "\"faults.scpi_errors[0].errors[0]\" must read code,\"message\", not \"oops\""},
        {R"({"idn": "T3872A"})", "\"idn\" must read maker,model,serial,firmware, not \"T3872A\""},
        {R"({"receivers": {"A": {"smoothness": 0}}})",
         "\"receivers.A.smoothness\" must be greater than 0"},
        // The period is checked once "*" and the receiver's own fields are merged.
        {R"({"receivers": {"*": {"psat_ripple_period_ghz": 0}, "B": {"psat_ripple_db": 1}}})",
         "\"receivers.B.psat_ripple_period_ghz\" must be greater than 0 while "
         "\"psat_ripple_db\" is not 0"},
        // Values a stored image or its date cannot hold.
        {R"({"stored": [{"receiver": "R1", "records": 1000000000000000}]})",
         "\"stored[0].records\" must be 0 to 100001"},
        {R"({"stored": [{"receiver": "R1", "age_days": 1e300, "records": 1}]})",
         "\"stored[0].age_days\" must be within 36500 days either way"},
        {R"({"faults": {"link": {"drop_after_commands": 0}}})",
         "\"faults.link.drop_after_commands\" must count at least 1 command"},
        {R"({"faults": {"link": {"stall_on": [{"command": "A"}, {"times": 1}]}}})",
         "\"faults.link.stall_on[1]\" needs \"command\""},
        {R"({"faults": {"link": {"stall_on": {"command": "A", "times": -1}}}})",
         "\"faults.link.stall_on.times\" must be a count from 0 to 2147483647, not -1"},
        {R"({"faults": {"link": {"split_reply_ms": 90000}}})",
         "\"faults.link.split_reply_ms\" must be at most 60000, not 90000"},
        {R"({"faults": {"link": {"drop_after_commands": {"times": 1}}}})",
         "\"faults.link.drop_after_commands\" needs \"commands\""},
        {R"({"faults": {"link": {"restart_after_commands": "3"}}})",
         "\"faults.link.restart_after_commands\" must be an integer or an object, not a string"},
        {R"({"faults": {"link": {"stall_on": 3}}})",
         "\"faults.link.stall_on\" must be an object or an array, not an integer"},
        {R"({"faults": {"link": {"garbage_on": [{"command": " "}]}}})",
         "\"faults.link.garbage_on[0].command\" must not be empty"},
        {R"({"faults": null})", "\"faults\" must be an object, not null"},
        {R"({"faults": {"disconnected": {"A": -1}}})",
         "\"faults.disconnected.A\" must not be negative"},
        {R"({"faults": {"scpi_errors": {}}})",
         "\"faults.scpi_errors\" must be an array, not an object"},
        {R"({"faults": {"scpi_errors": [{"command": "x"}]}})",
         "\"faults.scpi_errors[0]\" needs \"command\" and \"errors\""},
        {R"({"faults": {"scpi_errors": [{"command": "x", "errors": "-1,\"a\""}]}})",
         "\"faults.scpi_errors[0].errors\" must be an array, not a string"},
        {R"({"stored": {}})", "\"stored\" must be an array, not an object"},
        {R"({"stored": [{"records": 1}]})", "\"stored[0]\" needs \"receiver\""},
        {R"({"stored": [{"receiver": "A", "words": -1}]})",
         "\"stored[0].words\" must be 0 to 2800039"},
        {R"({"receivers": {"A": {"noise_db": -0.5}}})",
         "\"receivers.A.noise_db\" must not be negative"},
        {R"({"receivers": {"A": {"psat_dbm": "high"}}})",
         "\"receivers.A.psat_dbm\" must be a number, not a string"},
        {R"({"options": "0\"1"})", "\"options\" must not contain a double quote"},
    };
    for (const auto& [json, error] : cases) {
        EXPECT_EQ(std::string("scenario: ") + error, errorOf(json));
    }
    // A number too large for a double is JSON nlohmann refuses with another exception.
    for (const char* json : {"{", R"({"port_count": 1e999})"}) {
        EXPECT_EQ(0u, errorOf(json).rfind("scenario: invalid JSON: ", 0)) << json;
    }
}

TEST(Scenario, FilesAreReadAndNamedInErrors) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "s.json", R"({"options": "010"})");
    EXPECT_EQ("010", sim::Scenario::fromFile(dir / "s.json").options);
    testsupport::writeFile(dir / "bad.json", R"({"port_count": true})");
    EXPECT_EQ("scenario: \"port_count\" must be an integer, not a boolean (" +
                  (dir / "bad.json").string() + ")",
              testsupport::errorOf([&] { sim::Scenario::fromFile(dir / "bad.json"); }));
    EXPECT_THROW(sim::Scenario::fromFile(dir / "missing.json"), std::string);
}

}  // namespace

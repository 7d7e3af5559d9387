/*
 * Checks the configuration model without a file: how CT3872Acomcal walks bands between the minband
 * and maxband constants, finds calibrations by port text and by name, counts steps, and how
 * CCalibration normalises names and merges sub-steps. Faults are compared by their message text
 * through errorOf.
 */
#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "config/T3872Acomcal.h"

namespace {

using testsupport::errorOf;

// Builds a calibration with `subs` sub-steps, all named "step" at positions 0 to subs-1, so AddSub
// never sees two sub-steps sharing a position.
CCalibration calibration(const std::string& name, const std::string& port, int subs = 1) {
    CCalibration c(name);
    c.SetPort(port);
    for (int i = 0; i < subs; ++i) {
        CSub s("step");
        s.SetPosition(i);
        c.AddSub(s);
    }
    return c;
}

TEST(ConfigurationBands, WalkFromMinbandToMaxbandAndUnknownOnesAreErrors) {
    CT3872Acomcal config;
    // The fractional minband 2.9 starts the walk at band 2, so it is cut toward zero.
    config.SetConstant("minband", 2.9);
    config.SetConstant("maxband", 4);
    // Before the walk no band is current.
    EXPECT_EQ(errorOf([&] { config.GetLFEBandDefaults(); }),
              "CNAData::GetLFEBandDefaults - Unknown Band (-999)");
    std::vector<int> visited;
    for (bool more = config.FirstBand(); more; more = config.NextBand()) {
        visited.push_back(config.GetCurrentBand());
    }
    EXPECT_EQ(visited, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(config.GetCurrentBand(), 4);
    // Nothing was read, so no port is selected and RequiredPorts throws.
    EXPECT_EQ(errorOf([&] { config.RequiredPorts(); }), "No Port is selected to calibrate");
    config.SetConstant("minband", 1e12);
    EXPECT_EQ(errorOf([&] { config.FirstBand(); }), "minband 1e+12 is not a usable whole number");
    // The walk ends with an error where band numbers end, before maxband.
    config.SetConstant("minband", 2147483647);
    // From 2147483647 the next band would not fit an int, so FirstBand succeeds and NextBand
    // throws.
    config.SetConstant("maxband", 3e9);
    EXPECT_TRUE(config.FirstBand());
    EXPECT_EQ(errorOf([&] { config.NextBand(); }), "band 2.14748e+09 is not a usable whole number");
}

TEST(ConfigurationCalibrations, PortsMatchTextBeforeFirstComma) {
    CT3872Acomcal config;
    config.AddCalibration(calibration("R1", "Port 1,R1/A,\"RCVR R1 IN\""));
    config.AddCalibration(calibration("A", "Port 1,A/R1,\"RCVR A IN\""));
    config.AddCalibration(calibration("B", "Port 2,B/R2,\"RCVR B IN\""));
    config.AddCalibration(calibration("X", "Port 3"));
    // Results follow the order the calibrations were added, not the order of the ports asked for.
    EXPECT_EQ(config.CalibrationsForPorts({"Port 2", "Port 1"}),
              (std::vector<std::string>{"R1", "A", "B"}));
    // Each calibration is listed once for every port it matches, so a repeated port doubles it in
    // place.
    EXPECT_EQ(config.CalibrationsForPorts({"Port 1", "Port 1"}),
              (std::vector<std::string>{"R1", "R1", "A", "A"}));
    // Matching is case-sensitive and uses the whole text before the first comma, so "Port" matches
    // nothing.
    EXPECT_EQ(config.CalibrationsForPorts({"port 1", "Port"}), std::vector<std::string>{});
    EXPECT_EQ(config.CalibrationsForPorts({"Port 3"}), std::vector<std::string>{"X"});
}

// A later calibration of the same name replaces the earlier one.
TEST(ConfigurationCalibrations, LookupByExactNameAndReplacement) {
    CT3872Acomcal config;
    config.AddCalibration(calibration("A", "Port 1,x", 1));
    // Lookup does not upper-case its argument, so "a" misses the stored "A".
    EXPECT_EQ(errorOf([&] { config.Calibration("a"); }),
              "CNAData::Calibration - Unknown calibration (a)");
    config.AddCalibration(calibration("A", "Port 2,y", 3));
    ASSERT_EQ(config.GetCalibrations().size(), 1U);
    EXPECT_EQ(config.Calibration("A").GetPort(), "Port 2,y");
    EXPECT_EQ(config.Calibration("A").SubCount(), 3);
    config.AddCalibration(calibration("B", "Port 2", 2));
    config.SetConstant("minband", 2.5);
    config.SetConstant("maxband", 5);
    // A has 3 sub-steps and B has 2, so the names give 3 + 2 + 3 = 8. The band count is 5 - 2.5 +
    // 1 = 3.5, which becomes 3, giving 24.
    EXPECT_EQ(config.StepCount({"A", "B", "A"}), 8 * 3);  // 3.5 bands count as 3
    // StepCount looks up each name and passes on the lookup's fault.
    EXPECT_EQ(errorOf([&] { config.StepCount({"C"}); }),
              "CNAData::Calibration - Unknown calibration (C)");
}

TEST(CalibrationModel, NamesUpperCasedAndTrimmedAndSubStepsReplacedOrRefused) {
    EXPECT_EQ(CCalibration("  r1 low frequency extension ").GetName(),
              "R1 LOW FREQUENCY EXTENSION");
    EXPECT_EQ(CCalibration("   ").GetName(), "");
    // A sub-step of the same name and position replaces the old one; another name conflicts.
    CCalibration a = calibration("A", "Port 1", 1);
    CSub again("step");
    again.SetPosition(0);
    again.SetIFBW(300);
    a.AddSub(again);
    ASSERT_EQ(a.SubCount(), 1);
    EXPECT_EQ(a.GetSubs()[0].GetIFBW(), 300);
    CSub other("other");
    other.SetPosition(0);
    // The conflicting sub-step is refused with a throw and leaves the calibration unchanged.
    EXPECT_EQ(errorOf([&] { a.AddSub(other); }),
              "CCalibration::AddSub Unable to add sub other position all ready Exists");
    EXPECT_EQ(a.SubCount(), 1);
}

}  // namespace

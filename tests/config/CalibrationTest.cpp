/*
 * Checks that CCalibration upper-cases and trims its name, an all-blank name becoming empty. It
 * also checks that AddSub replaces a sub with the same name at the same position, but throws for a
 * different name at a taken position and leaves the count unchanged.
 */
#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "config/Calibration.h"

namespace {

// Name and position are the two things AddSub compares.
CSub sub(const std::string& name, int position) {
    CSub s(name);
    s.SetPosition(position);
    return s;
}

TEST(CalibrationName, UpperCasedAndTrimmedOfBlanks) {
    EXPECT_EQ(CCalibration("  r1 low frequency extension ").GetName(),
              "R1 LOW FREQUENCY EXTENSION");
    EXPECT_EQ(CCalibration("   ").GetName(), "");
}

TEST(CalibrationSubSteps, SameNameReplacesOtherNameConflicts) {
    CCalibration calibration("A");
    calibration.AddSub(sub("five", 5));
    CSub again = sub("five", 5);
    again.SetIFBW(300);
    calibration.AddSub(again);
    ASSERT_EQ(calibration.SubCount(), 1);
    EXPECT_EQ(calibration.GetSubs()[0].GetIFBW(), 300);
    EXPECT_EQ(testsupport::errorOf([&] { calibration.AddSub(sub("other", 5)); }),
              "CCalibration::AddSub Unable to add sub other position all ready Exists");
    EXPECT_EQ(calibration.SubCount(), 1);
}

}  // namespace

#include <gtest/gtest.h>

#include "sim/Scenario.h"

namespace {

// Stored images and every fault are read by the flash and bench tests, which use them.
TEST(Scenario, ReadsPortCountAndReceiverDefaults) {
    // Empty: four ports, reference receivers behind 20 dB pads saturate 20 dB lower.
    auto plain = sim::Scenario::fromJson("{}");
    EXPECT_EQ(8u, plain.receiverNames().size());
    EXPECT_DOUBLE_EQ(plain.receiver("A").psatDbm - 20.0, plain.receiver("R1").psatDbm);
    auto s = sim::Scenario::fromJson(R"({"port_count": 2,
        "receivers": {"*": {"psat_dbm": 10.0, "smoothness": 2.0, "am_pm_deg_per_db": 1.5,
                            "psat_slope_db_per_ghz": -0.1, "psat_ripple_db": 0.3},
                      "R1": {"psat_dbm": -12.0, "psat_ripple_period_ghz": 2.5},
                      "A": {"psat_ripple_db": 0, "psat_ripple_period_ghz": 0,
                            "noise_db": 0}}})");
    EXPECT_EQ((std::vector<std::string>{"R1", "R2", "A", "B"}), s.receiverNames());
    // "*" first, then the receiver's own fields, else a default; a receiver may be noiseless.
    const auto &r1 = s.receiver("R1"), &a = s.receiver("A"), &b = s.receiver("B");
    EXPECT_EQ((std::vector<double>{-12.0, 2.0, 1.5, -0.1, 0.3, 2.5, 10.0, 5.0, 0.0, 0.0}),
              (std::vector<double>{r1.psatDbm, r1.smoothness, r1.amPmDegPerDb, r1.psatSlopeDbPerGhz,
                                   r1.psatRippleDb, r1.psatRipplePeriodGhz, b.psatDbm,
                                   b.psatRipplePeriodGhz, a.psatRippleDb, a.noiseDb}));
}

}  // namespace

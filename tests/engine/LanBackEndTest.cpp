// The characterization run through the LAN back end, over an in-memory link onto the
// simulated instrument: what a power level costs in round trips.

#include <gtest/gtest.h>

#include "SimRun.h"

using enginetest::SimRun;

TEST(LanBackEnd, EachPowerLevelTakesAFewRoundTrips) {
    SimRun lan("", "T3872A", {"010", "080"}, nullptr, true);
    int levels = 0;
    lan.signals.onStep = [&levels](const platform::RunStep&) { ++levels; };
    const auto before = lan.link->counts();
    ASSERT_EQ(lan.run({"R1"}), 0);
    const auto after = lan.link->counts();
    ASSERT_GT(levels, 10);
    const double perLevel = static_cast<double>(after.roundTrips - before.roundTrips) / levels;
    RecordProperty("round_trips_per_level", std::to_string(perLevel));
    // Three traces a level, one round trip each, and the receiver's setup shared among its
    // levels; nothing per point, no query whose answer goes unused.
    EXPECT_LE(perLevel, 4.4);
}

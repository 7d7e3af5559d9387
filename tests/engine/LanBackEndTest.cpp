// The characterization run through the LAN back end, over an in-memory link onto the
// simulated instrument: what a power level costs in round trips.

#include <gtest/gtest.h>

#include <cmath>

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
    // Three traces a level, one round trip each, and the receiver's setup shared among its
    // levels; nothing per point, no query whose answer goes unused.
    EXPECT_LE(perLevel, 4.4);
}

// Every proxy call leaves the instrument as the in-process back end leaves it, and every
// trace format reads the same values either way.
TEST(LanBackEnd, ProxyCallsActAsInProcess) {
    std::vector<std::string> states[2];
    std::vector<float> traces[2];
    int side = 0;
    for (const bool overLan : {false, true}) {
        SimRun run("", "T3872A", {"010", "080"}, nullptr, overLan);
        CNetworkAnalyzer& analyzer = *run.analyzer;
        analyzer.setupchannel();
        analyzer.setsegments({1e9, 3e9}, {2e9, 4e9}, {3, 2}, {1000, 3000}, {-10, 0}, 0, 0);
        analyzer.sendscpi("CALC:PAR:DEF:EXT \"measmag\",\"A,1\"");
        analyzer.sweep(true);
        states[side].push_back(analyzer.sendscpi(
            "SENS:SWE:TYPE?;MODE?;TRIG:MODE?;:SENS:SEGM:BWID:CONT?;:SENS:SEGM:POW:CONT?;"
            ":SENS:SEGM:LIST? SSTOP"));
        analyzer.refreshmeasurements();
        for (const char* format : {"LINMAG", "LOGMAG", "PHASE", "DELAY", "REAL", "IMAGINARY",
                                   "PHASE UNWRAPPED", "PHASE POSITIVE"}) {
            std::vector<float> trace(5);
            EXPECT_EQ(5, analyzer.readdata("measmag", format, trace));
            traces[side].insert(traces[side].end(), trace.begin(), trace.end());
        }
        analyzer.setpowersweep(-20, 5, 2e9);
        analyzer.setifbandwidth(1500);
        analyzer.setchannelswitch(true);
        analyzer.setattenuator("auto", 2);
        analyzer.sweep(false);
        states[side].push_back(analyzer.sendscpi(
            "SENS:SWE:TYPE?;MODE?;:SOUR:POW:STAR?;STOP?;:SENS:FREQ:CW?;"
            ":SENS:BWID?;:SENS:BWID:TRAC?;:SOUR:POW1:ATT:AUTO?;:SOUR:POW2:ATT:AUTO?"));
        analyzer.setchannelswitch(false);
        analyzer.setsweeptype("linear");  // reads the frequencies back
        const std::string range = std::to_string(analyzer.startfrequency()) + "-" +
                                  std::to_string(analyzer.stopfrequency());
        analyzer.setsweeptype("powersweep");  // reads the powers back
        states[side].push_back(
            analyzer.sendscpi("SENS:BWID:TRAC?;:SENS:SWE:TYPE?") + ";" +
            std::to_string(analyzer.readsourcepower(false) - analyzer.stoppower()) + ";" + range);
        ++side;
    }
    EXPECT_EQ(std::pair(states[0], traces[0]), std::pair(states[1], traces[1]));
    // Formats in the order read, five points each: each follows from magnitude and phase.
    const auto format = [&](int f, int i) { return double{traces[0][5 * f + i]}; };
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(format(1, i), 20 * std::log10(format(0, i)), 1e-4);
        EXPECT_EQ(0.0, format(3, i));
        EXPECT_NEAR(format(0, i), std::hypot(format(4, i), format(5, i)), 1e-6);
        EXPECT_NEAR(format(2, i), std::atan2(format(5, i), format(4, i)) * 180 / M_PI, 1e-3);
        EXPECT_NEAR(format(6, i), format(2, i), 1e-3);
        EXPECT_NEAR(format(7, i), format(2, i) + (format(2, i) < 0 ? 360 : 0), 1e-3);
    }
    EXPECT_EQ(std::vector<std::string>(
                  {"SEGM;HOLD;SWE;1;1;+2.00000000000E+00,+1.00000000000E+00,+3.00000000000E+00,"
                   "+1.00000000000E+09,+2.00000000000E+09,+1.00000000000E+03,+0.00000000000E+00,"
                   "-1.00000000000E+01,+1.00000000000E+00,+2.00000000000E+00,+3.00000000000E+09,"
                   "+4.00000000000E+09,+3.00000000000E+03,+0.00000000000E+00,+0.00000000000E+00",
                   "POW;CONT;-2.00000000000E+01;+5.00000000000E+00;+2.00000000000E+09;"
                   "+1.50000000000E+03;1;0;1",
                   "0;POW;-25.000000;10000000.000000-26500000000.000000"}),
              states[0]);
}

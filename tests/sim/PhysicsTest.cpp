/*
 * Checks the simulated receiver physics. psatDbm moves Psat with frequency by a linear slope plus
 * a sinusoidal ripple, compressionDb gives the gain compression at an input power, and
 * compressionInputPowerDbm inverts it. The Physics fixture drives a started analyzer through SCPI
 * and automation calls. It compares every sweep type, a padded ratio, the narrowband IF path,
 * averaging and trace-data reads with those formulas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SimFixture.h"
#include "sim/Instrument.h"
#include "sim/ReceiverPhysics.h"

namespace {

using simtest::SimFixture;

TEST(ReceiverPhysics, PsatFollowsSlopeAndRippleAndTheClosedFormInvertsAtEveryFrequency) {
    sim::ReceiverParameters flat{.psatDbm = -7.0};
    sim::ReceiverParameters tilted{.psatDbm = -7.0,
                                   .psatSlopeDbPerGhz = -0.4,
                                   .psatRippleDb = 1.5,
                                   .psatRipplePeriodGhz = 4.0};
    // A quarter period is the ripple's crest, three quarters its trough, a half its zero.
    EXPECT_NEAR(-7.0, sim::psatDbm(tilted, 0.0), 1e-12);
    // At 1 GHz the slope adds -0.4 dB. A quarter of the 4 GHz period in, the ripple adds its full
    // +1.5 dB.
    EXPECT_NEAR(-7.0 - 0.4 + 1.5, sim::psatDbm(tilted, 1e9), 1e-12);
    EXPECT_NEAR(-7.0 - 0.8, sim::psatDbm(tilted, 2e9), 1e-12);
    // At 3 GHz the slope gives -1.2 dB and the trough -1.5 dB.
    EXPECT_NEAR(-7.0 - 1.2 - 1.5, sim::psatDbm(tilted, 3e9), 1e-12);
    // 26.5 GHz is 6 5/8 periods: the ripple reads sin(225 degrees).
    EXPECT_NEAR(-7.0 - 10.6 - 1.5 * std::sqrt(0.5), sim::psatDbm(tilted, 26.5e9), 1e-12);
    // Without a ripple the period does not matter, even 0.
    sim::ReceiverParameters noPeriod{
        .psatDbm = -7.0, .psatSlopeDbPerGhz = 0.1, .psatRipplePeriodGhz = 0.0};
    // 13 GHz at 0.1 dB/GHz adds 1.3 dB. The zero period is harmless because the ripple is 0.
    EXPECT_NEAR(-7.0 + 1.3, sim::psatDbm(noPeriod, 13e9), 1e-12);
    // Left at their defaults, slope and ripple add nothing, even at 40 GHz.
    EXPECT_DOUBLE_EQ(-7.0, sim::psatDbm(flat, 40e9));

    // Smoothness s changes the shape of the curve, so the inversion is checked for each s at each
    // frequency and level.
    for (double s : {0.5, 1.0, 2.0, 4.0}) {
        tilted.smoothness = s;
        for (double f : {10e6, 1e9, 3e9, 7.7e9, 26.5e9, 110e9}) {
            const double psat = sim::psatDbm(tilted, f);
            for (double x : {0.05, 0.1, 0.2, 0.5, 1.0}) {
                double p = sim::compressionInputPowerDbm(tilted, x, f);
                // Compression comes back negative: asking for x dB gives an input power whose
                // compressionDb is -x.
                EXPECT_NEAR(-x, sim::compressionDb(tilted, p, f), 1e-9)
                    << "s=" << s << " x=" << x << " f=" << f;
            }
            // At saturation the compression is (10/s) log10(2), and far below it nothing.
            EXPECT_NEAR(-10.0 / s * std::log10(2.0), sim::compressionDb(tilted, psat, f), 1e-12);
            // 150 dB below saturation, the compression must be within 1e-6 dB of zero.
            EXPECT_GT(sim::compressionDb(tilted, psat - 150.0, f), -1e-6);
        }
    }
}

// Runs tests against a started simulated analyzer and adds a helper that sets up one CW
// measurement.
class Physics : public SimFixture {
  protected:
    // A CW sweep of the measurement, its port's source at dbm.
    std::shared_ptr<automation::Channel> cw(const std::string& name, const std::string& parameter,
                                            int port, double dbm) {
        // Deleting every measurement first leaves the new one as the only measurement, so
        // channel() and read(name) refer to it.
        scpi("CALC:PAR:DEL:ALL;:CALC:PAR:DEF:EXT \"" + name + "\",\"" + parameter +
             "\";:SENS:SWE:TYPE CW;:SOUR:POW " + std::to_string(dbm) + ",\"PORT " +
             std::to_string(port) + "\"");
        return channel();
    }
};

// A receiver whose Psat changes by several dB per GHz reads, at every point of every sweep
// type, the compression of that point's frequency.
TEST_F(Physics, EverySweepTypeReadsEachPointAtItsOwnFrequency) {
    start(R"({"receivers": {"A": {"psat_dbm": -14.0, "psat_slope_db_per_ghz": 2.0,
                                  "psat_ripple_db": 3.0, "psat_ripple_period_ghz": 3.0}}})");
    const auto& a = m_analyzer->scenario().receiver("A");
    auto ch = cw("m", "A,1", 1, -10.0);
    // Each point must read its drive power plus the receiver's compression at that power and at
    // that point's own frequency, within 1e-4.
    auto expectReadings = [&](const std::string& sweep, const std::vector<double>& frequencies,
                              const std::vector<double>& powers) {
        ch->singleSweep();
        auto trace = read("m");
        ASSERT_EQ(frequencies.size(), trace.size()) << sweep;
        for (std::size_t i = 0; i < trace.size(); ++i) {
            EXPECT_NEAR(powers[i] + sim::compressionDb(a, powers[i], frequencies[i]), trace[i],
                        1e-4)
                << sweep << " point " << i;
        }
    };

    // The sweep type numbers used here are 0 linear, 3 CW, 2 power and 4 segment, as the labels
    // below name them.
    ch->setSweepType(0);
    ch->setNumberOfPoints(5);
    const double start = ch->startFrequency();
    // Five points span four intervals, so the step is a quarter of the span.
    const double step = (ch->stopFrequency() - start) / 4.0;
    expectReadings("linear",
                   {start, start + step, start + 2 * step, start + 3 * step, start + 4 * step},
                   std::vector<double>(5, -10.0));
    // A single linear point sits at the start frequency.
    ch->setNumberOfPoints(1);
    expectReadings("linear, one point", {start}, {-10.0});

    ch->setSweepType(3);
    ch->setCwFrequency(7.3e9);
    ch->setNumberOfPoints(3);
    expectReadings("CW", {7.3e9, 7.3e9, 7.3e9}, {-10.0, -10.0, -10.0});
    ch->setSweepType(2);
    ch->setStartPower(-20.0);
    ch->setStopPower(-12.0);
    EXPECT_DOUBLE_EQ(-20.0, ch->startPower());
    EXPECT_DOUBLE_EQ(-12.0, ch->stopPower());
    // Three points from -20 to -12 dBm step by 4 dB, all at the CW frequency.
    expectReadings("power", {7.3e9, 7.3e9, 7.3e9}, {-20.0, -16.0, -12.0});
    ch->setSweepType(3);

    auto table = automation::queryInterface<automation::SegmentTable>(ch->segmentTable());
    ASSERT_TRUE(table);
    // The second row, whose first field is 0, contributes no points. The others give 3 points over
    // 1 to 2 GHz, 1 point at 9 GHz only, and 2 points at 12 and 12.6 GHz, 6 in all.
    table->writeTable({{1, 3, 1e9, 2e9, 1000, 0, 0},
                       {0, 4, 5e9, 6e9, 1000, 0, 0},
                       {1, 1, 9e9, 9.5e9, 1000, 0, 0},
                       {1, 2, 12e9, 12.6e9, 1000, 0, 0}});
    // Without per-segment power every segment sweeps at the port's power.
    ch->setSweepType(4);
    EXPECT_DOUBLE_EQ(1e9, ch->startFrequency());
    EXPECT_DOUBLE_EQ(12.6e9, ch->stopFrequency());
    expectReadings("segment", {1e9, 1.5e9, 2e9, 9e9, 12e9, 12.6e9}, std::vector<double>(6, -10.0));
    // A segment of 0 points, and one whose start lies above its stop, are refused with a thrown
    // std::string.
    EXPECT_THROW(table->writeTable({{1, 0, 1e9, 2e9, 1000, 0, 0}}), std::string);
    EXPECT_THROW(table->writeTable({{1, 5, 3e9, 2e9, 1000, 0, 0}}), std::string);
}

TEST_F(Physics, RatioReadsPadPlusCompressionAndItsPhaseFollowsAmPm) {
    start();
    // R1 is cabled to port 1 behind a 20 dB pad, so it sees 20 dB less than the port drives.
    m_analyzer->instrument().cableReceivers({{"R1", 1, 20.0}});
    // A power sweep at 1 GHz, -40 to 10 dBm in 1 dB steps.
    scpi(
        "CALC:PAR:DEL:ALL;:CALC:PAR:DEF:EXT \"m\",\"R1/A,1\";:SENS:SWE:TYPE POW;:SENS:FREQ:CW 1e9;"
        ":SOUR:POW:STAR -40;STOP 10;:SENS:SWE:POIN 51");
    channel()->singleSweep();
    ASSERT_EQ("0,\"No error\"", nextError());
    auto mag = read("m");
    auto phase = read("m", 2);
    const auto& r1 = m_analyzer->scenario().receiver("R1");
    // 51 points over 50 dB put point i at -40 + i dBm, and every tenth point is checked.
    for (std::size_t i = 0; i < mag.size(); i += 10) {
        // For example, point 10 drives -30 dBm and R1 receives -50 dBm.
        double input = -40.0 + static_cast<double>(i) - 20.0;
        // The ratio reads the 20 dB pad plus R1's compression at its own input. The phase is
        // amPmDegPerDb times that compression.
        EXPECT_NEAR(20.0 + sim::compressionDb(r1, input, 1e9), mag[i], 1e-4);
        EXPECT_NEAR(r1.amPmDegPerDb * sim::compressionDb(r1, input, 1e9), phase[i], 1e-4);
    }
}

TEST_F(Physics, NarrowbandPathReadsThreeDbBelowWideband) {
    start();
    auto ch = cw("measmag", "R2,2", 2, -10.0);
    ch->singleSweep();
    const float wide = read("measmag")[0];
    scpi("SENS:PATH:CONF:ELEM \"IFSIGPATHALL\",\"NBF\"");
    ch->singleSweep();
    // Switching IFSIGPATHALL to NBF must lower the same reading by 3 dB.
    EXPECT_NEAR(-3.0, read("measmag")[0] - wide, 1e-5);
}

TEST_F(Physics, NoiseIsAveragedDownAndMeanStatisticReadsTheTrace) {
    // Every receiver gets 0.2 dB of noise, so the A/R1 ratio scatters about 0 dB.
    start(R"({"receivers": {"*": {"noise_db": 0.2}}})");
    auto ch = cw("measratio", "A/R1,1", 1, -40.0);
    ch->setNumberOfPoints(2000);
    // The root mean square of the trace about zero estimates the noise, because the ideal ratio is
    // 0 dB.
    auto spread = [&] {
        auto trace = read("measratio");
        double sum = 0.0;
        for (float v : trace) {
            sum += v * v;
        }
        return std::sqrt(sum / static_cast<double>(trace.size()));
    };
    ch->singleSweep();
    double single = spread();
    // 2000 points keep the estimate within 0.02 of the set 0.2.
    EXPECT_NEAR(0.2, single, 0.02);
    scpi("SENS:AVER:STAT ON");
    scpi("SENS:AVER:COUN 2");
    ch->singleSweep();
    ch->singleSweep();
    // Averaging two sweeps divides the noise by the square root of 2.
    EXPECT_NEAR(0.2 / std::sqrt(2.0), spread(), 0.01);
    // Clearing restarts the average, so the 16 sweeps that follow give 0.2 / 4.
    scpi("SENS:AVER:CLE;:SENS:AVER:COUN 16");
    for (int i = 0; i < 16; ++i) {
        ch->singleSweep();
    }
    EXPECT_NEAR(0.05, spread(), 0.01);  // 0.2 / sqrt(16)
    // ASCII format makes the statistic's reply text that atof can read.
    scpi("format:data ASC");
    scpi("calculate:function:type MEAN");
    double mean = std::atof(scpi("calculate:function:data?").c_str());
    EXPECT_NEAR(0.0, mean, 0.005);
}

TEST_F(Physics, TraceReadsReportFailuresAsStatus) {
    start();
    auto m = automation::queryInterface<automation::MeasurementData>(m_app->currentMeasurement());
    ASSERT_TRUE(m);
    std::vector<float> buffer(201);
    long points = 201;
    // Before any sweep, readData fails and sets points to 0.
    EXPECT_NE(0, m->readData(2, 1, points, buffer));  // nothing swept yet
    EXPECT_EQ(0, points);
    channel()->singleSweep();
    points = 201;
    // Location 1 is rejected, while 2 is the one that succeeds below.
    EXPECT_NE(0, m->readData(1, 1, points, buffer));   // wrong location
    EXPECT_NE(0, m->readData(2, 99, points, buffer));  // unknown format
    // A bad argument reads back as the automation layer's own "invalid argument" code.
    EXPECT_EQ(0x57, m->readData(2, 99, points, buffer));
    // points is in-out, so it is reset before each read.
    points = 201;
    EXPECT_EQ(0, m->readData(2, 0, points, buffer));
    EXPECT_EQ(201, points);
    EXPECT_FLOAT_EQ(1.0f, buffer[0]);  // S11 of the preset reads 0 dB
    points = 500;
    std::vector<float> small(10);
    // Asking for 500 points into a 10-element buffer succeeds and returns points clamped to 10.
    EXPECT_EQ(0, m->readData(2, 1, points, small));
    EXPECT_EQ(10, points);
}

}  // namespace

/*
 * Tests the power ladder, the run constants, the receiver setup choice and the band plan that
 * CCompressionData loads from TestConfiguration. Each test changes only the constants, options,
 * model or bands it needs, then checks the vectors the store returns. One store is reloaded
 * several times within a test, which also checks that each load replaces the previous one. Errors
 * are captured as text with errorOf.
 */
#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "TestConfiguration.h"
#include "engine/CompressionData.h"
#include "engine/TestParameters.h"
#include "platform/ScriptedOperatorUi.h"

using namespace engine;
using enginetest::TestConfiguration;

TEST(PowerLadder, AccumulatesStepsAndStopsBelowTheEnd) {
    // Levels are added while they stay at or below the end: after -2, the next level would be 5,
    // which is past 0.
    EXPECT_EQ(powerLadder(-30, 0, 7), (std::vector<double>{-30, -23, -16, -9, -2}));
    // Accumulated addition, not start + i * step.
    auto fine = powerLadder(0, 1, 0.1);
    ASSERT_EQ(fine.size(), 11u);
    EXPECT_EQ(fine.back(), 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1);
    // (0.3 - 0) / 0.1 is just under 3: the last level must not be lost to rounding.
    EXPECT_EQ(powerLadder(0, 0.3, 0.1).size(), 4u);
    // An end below the start gives an empty ladder, and so does a step of zero.
    EXPECT_TRUE(powerLadder(0, -30, 2).empty());
    EXPECT_TRUE(powerLadder(-30, 0, 0).empty());
}

TEST(RunConstants, BuildTheThreeLaddersAndChooseByReceiver) {
    TestConfiguration config;
    config.SetConstant("LFEteststoppower", -8.5);
    auto constants = readRunConstants(config);
    EXPECT_EQ(constants.testLadder.size(), 16u);  // -30 to 0 dBm, both ends
    // Truncated toward zero: -8.5 gives -8, a level that rounding down would lose.
    EXPECT_EQ(constants.lfeLadder.back(), -8);
    // Built from the RChannelPwr constants: -20 to 0 in steps of 5.
    EXPECT_EQ(constants.referenceLadder, (std::vector<double>{-20, -15, -10, -5, 0}));

    // A LOW FREQUENCY EXTENSION name forces LFE, reference and port mode, and replaces the
    // requested Direct-Search with Port-Search.
    auto lfe = chooseReceiverSetup(constants, "R1 LOW FREQUENCY EXTENSION", "Direct-Search");
    EXPECT_TRUE(lfe.lfe && lfe.reference && lfe.portMode);
    EXPECT_EQ(lfe.searchMode, "Port-Search");
    EXPECT_EQ(lfe.ladder, &constants.lfeLadder);
    auto refDirect = chooseReceiverSetup(constants, "R2", "Direct-Search");
    EXPECT_EQ(refDirect.ladder, &constants.referenceLadder);
    EXPECT_EQ(refDirect.firstBand, 1);
    auto testPort = chooseReceiverSetup(constants, "A", "Port-Search");
    EXPECT_EQ(testPort.ladder, &constants.testLadder);
    EXPECT_FALSE(testPort.reference);

    // Reference receivers and port search take RChannelRef (-25). A test receiver in direct search
    // takes refpower (-30).
    EXPECT_EQ(referencePower(config, refDirect), -25);
    EXPECT_EQ(referencePower(config, testPort), -25);
    EXPECT_EQ(referencePower(config, chooseReceiverSetup(constants, "A", "Direct-Search")), -30);
    EXPECT_EQ(receiverLabel("R3 LOW FREQUENCY EXTENSION"), "R3");
}

TEST(RunConstants, BandNumbersBeyondAnIntAreErrorsNamingTheKey) {
    TestConfiguration config;
    config.SetConstant("RChannel_minband", -3e9);
    // The error names the constant and its value.
    EXPECT_EQ(testsupport::errorOf([&] { readRunConstants(config); }),
              "RChannel_minband -3e+09 is not a usable whole number");
    config.SetConstant("RChannel_minband", 1);
    config.SetConstant("maxband", 1e10);
    platform::ScriptedOperatorUi ui;
    CCompressionData store(ui);
    // The maxband check is reached through loadTestParameters, not through readRunConstants.
    EXPECT_EQ(testsupport::errorOf([&] { store.loadTestParameters(config, 1); }),
              "maxband 1e+10 is not a usable whole number");
}

TEST(BandPlan, ListsPointsLowFrequenciesAndPerBandValues) {
    TestConfiguration config;
    // Neither "2100" nor "21" counts as option 210, as hasOption210 shows below.
    config.SetOptions({"2100", "21", "010"});
    platform::ScriptedOperatorUi ui;
    CCompressionData store(ui);
    // Loaded once per receiver: a second load must not keep the first one's bands.
    store.loadTestParameters(config, 1);
    store.loadTestParameters(config, 1);
    // Bands below the first band (here band 0) form the low list. Bands 1 and 2 give the measured
    // frequencies: 4 + 3 = 7.
    EXPECT_EQ(store.getLowFrequencies(), (std::vector<double>{10e6, 20e6, 30e6, 40e6, 50e6}));
    EXPECT_EQ(store.getFrequencies(),
              (std::vector<double>{100e6, 400e6, 700e6, 1e9, 2e9, 4e9, 6e9}));
    // Each per-band vector has one entry for each band from the first band to maxband. The
    // bandwidths come from testifbw and the reference powers from refpower.
    EXPECT_EQ(store.getBandPoints(), (std::vector<double>{4, 3}));
    EXPECT_EQ(store.getBandIfbws(), (std::vector<double>{1000, 1000}));
    EXPECT_EQ(store.getBandRefPowers(), (std::vector<double>{-30, -30}));
    EXPECT_EQ(store.getBandPowerLimits(), (std::vector<double>{30, -10}));
    EXPECT_EQ(store.getMaxBand(), 2);
    EXPECT_FALSE(store.hasOption210());
    EXPECT_FALSE(store.isT3951());

    config.SetOptions({"010", "210"});
    // Leading bands without points do not start the low list; a one-point band is its start.
    config.setBand(0, 1e6, 2e6, 0, 30);
    config.setBand(1, 5e6, 5e6, 1, 30);
    config.SetConstant("maxband", 2);
    store.loadTestParameters(config, 2);
    EXPECT_TRUE(store.hasOption210());
    EXPECT_EQ(store.getLowFrequencies(), (std::vector<double>{5e6}));
    // With the first band set to 2, only band 2's start is listed.
    EXPECT_EQ(store.getBandStarts(), (std::vector<double>{2e9}));

    // Option 410 counts as 210, and a band without points still has its per-band entries.
    config.SetOptions({"410"});
    config.setBand(2, 2e9, 6e9, 0, 30);
    store.loadTestParameters(config, 2);
    EXPECT_TRUE(store.hasOption210() && store.getBandStarts().size() == 1u);
    // Band 2 now has no points, so no frequencies remain, while its band start is still kept.
    EXPECT_TRUE(store.getFrequencies().empty());
}

TEST(BandPlan, LfeBandsUseCutOffBandwidthsAndT3951StopsAtTheMaximum) {
    TestConfiguration config;
    config.SetLFEMode(true);
    platform::ScriptedOperatorUi ui;
    CCompressionData store(ui);
    store.loadTestParameters(config, 0);
    EXPECT_TRUE(store.isLfe());
    // Band 0 uses LFEtestifbw (100), and band 1, above the cut-off band 0, uses LFEcutofftestifbw
    // (300).
    EXPECT_EQ(store.getBandIfbws(), (std::vector<double>{100, 300}));
    // LFE bands 0 and 1 give 3 + 5 = 8 frequencies.
    EXPECT_EQ(store.getFrequencies().size(), 8u);

    config.SetLFEMode(false);
    config.SetModel("T3951A");
    config.setBand(3, 20e9, 30e9, 3, 30);
    config.SetConstant("maxband", 3);
    store.loadTestParameters(config, 1);
    EXPECT_TRUE(store.isT3951());
    // Band 3 starts at MaxMeasuredFrequency (20 GHz), so for a T3951 model the plan ends at band
    // 2.
    EXPECT_EQ(store.getMaxBand(), 2);
    EXPECT_EQ(store.getBandStarts().size(), 2u);

    config.SetConstant("maxband", 4);
    config.SetModel("T3872A");
    // Band 4 was never defined, so loading fails inside CNAData.
    EXPECT_EQ(testsupport::errorOf([&] { store.loadTestParameters(config, 1); }),
              "CNAData::GetBandDefaults - Unknown Band (4)");
}

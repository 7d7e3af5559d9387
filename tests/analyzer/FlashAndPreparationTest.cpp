/*
 * Checks that preparing the analyzer proxy leaves a CW channel with 21 points, receiver R1 and
 * PORT 1, and that a later preparecal sends only the settings whose reported values differ. Both
 * tests start from the fixture's prepared() proxy and read the fake analyzer's call log.
 */
#include "ProxyFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(ProxyTest, PreparationLeavesACwChannelAndRepeatsOnlyWhatChanged) {
    auto proxy = prepared();
    EXPECT_EQ(
        std::tuple(proxy->readnumberofpoints(false), proxy->sweeptype(), proxy->stopfrequency(),
                   proxy->measurementreceiver(), proxy->measurementport()),
        std::tuple(21L, "cw", 0.0, "R1", "PORT 1"));
    // Again: the points are already 21 and the measurement already defined.
    proxy->preparecal();
    // Neither the point count nor the measurement is set again, because the analyzer already
    // reports both.
    EXPECT_EQ(fake.log->matching("channel.setNumberOfPoints").size() +
                  fake.log->matching("scpi CALC:PAR").size(),
              0u);
    // The repeated preparation still ends with the same three SCPI lines.
    const auto scpi = fake.log->scpi();
    ASSERT_GE(scpi.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(scpi.end() - 3, scpi.end()),
                ElementsAre("diag:eeupdatehw", "diag:poke:long 9,3", "diag:eeupdatehw"));
}

TEST_F(ProxyTest, PreparationSetsStartPowerWhenItDiffers) {
    // The fake reports -25.5 for the port's power, so it no longer matches the -30 the proxy
    // holds.
    fake.parser->reply("SOUR:POW? \"PORT 1\"", {"-25.5"});
    auto proxy = prepared();
    proxy->setsourcepower(-30, false);  // cached by preparation
    EXPECT_THAT(fake.log->scpi(), IsEmpty());

    fake.log->clear();
    // The -25.5 read back differs from the cached -30, so exactly one power command goes out.
    proxy->preparecal();
    EXPECT_THAT(fake.log->matching("scpi SOUR:POW "), ElementsAre("scpi SOUR:POW -30,\"PORT 1\""));
}

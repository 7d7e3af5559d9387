#include "ProxyFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The run sweeps in CW and by segments; a type already set is not sent again, and leaving
// the segment sweep reads the channel's frequencies back.
TEST_F(ProxyTest, SweepTypeIsSetOnceAndReadBack) {
    auto proxy = prepared();  // leaves the channel in CW
    proxy->setsweeptype("cw");
    EXPECT_THAT(fake.log->calls, IsEmpty());
    proxy->setsweeptype("segmentsweep");
    proxy->setsweeptype("segmentsweep");
    EXPECT_THAT(fake.log->calls, ElementsAre("channel.setSweepType(4)"));

    fake.log->clear();
    fake.channel->start = 1e6;
    fake.channel->stop = 9e9;
    proxy->setsweeptype("cw");
    EXPECT_THAT(fake.log->calls, ElementsAre("channel.setSweepType(3)", "channel.startFrequency()",
                                             "channel.stopFrequency()"));
    EXPECT_EQ(proxy->startfrequency(), 1e6);
    EXPECT_EQ(proxy->stopfrequency(), 9e9);
}

TEST_F(ProxyTest, SourcePowerSkipsOnlyWhatIsAlreadySet) {
    auto proxy = prepared();  // source power read back as -30
    proxy->setsourcepower(-30, false);
    EXPECT_THAT(fake.log->calls, IsEmpty());
    proxy->setsourcepower(-30, true);
    proxy->setsourcepower(-12.3456789, false);
    proxy->setsourcepower(-30, false);
    proxy->setsourcepower(1234567, false);
    EXPECT_THAT(fake.log->scpi(),
                ElementsAre("SOUR:POW -30,\"PORT 1\"", "SOUR:POW -12.3457,\"PORT 1\"",
                            "SOUR:POW -30,\"PORT 1\"", "SOUR:POW 1.23457e+06,\"PORT 1\""));

    // Before the power is read nothing is known of it: even 0 dBm is sent.
    fake.log->clear();
    connect()->setsourcepower(0, false);
    EXPECT_THAT(fake.log->scpi(), ElementsAre("SOUR:POW 0,\"None Set\""));
}

TEST_F(ProxyTest, AttenuatorPortsAndModes) {
    auto proxy = prepared();  // four ports
    ui.answerAll(platform::Answer::Ok);
    proxy->setattenuator("manual", 0);
    proxy->setattenuator("auto", 5);
    proxy->setattenuator("Auto", 2);
    proxy->setattenuator("MANUAL", 4);
    proxy->setattenuator("fixed", 1);
    EXPECT_THAT(fake.log->calls,
                ElementsAre("channel.setAttenuatorMode(2,0)", "channel.setAttenuatorMode(4,1)"));
    ASSERT_EQ(ui.boxes().size(), 3u);
    EXPECT_EQ(ui.boxes()[0].box.text, "I do not recognize port 0");
    EXPECT_EQ(ui.boxes()[1].box.text, "I do not recognize port 5");
    EXPECT_EQ(ui.boxes()[2].box.text, "Unknown attenuator setting");
    EXPECT_EQ(ui.boxes()[2].box.caption, "");
}

TEST_F(ProxyTest, SegmentTableSwitchesBandwidthAndPower) {
    auto proxy = prepared();
    const std::vector<double> starts{1e6, 1e8, 1e9, 1e10};
    const std::vector<double> stops{1e8, 1e9, 1e10, 2e10};
    const std::vector<double> points{11, 21.9, 31, 41};
    const std::vector<double> sameBandwidth{10, 1000, 1000, 1000};
    const std::vector<double> samePower{-50, -20, -20, -20};

    // Equal values in segments 1..3: one channel bandwidth and one forced source power, taken
    // from the first segment of the range.
    proxy->setsegments(starts, stops, points, sameBandwidth, samePower, 1, 0);
    EXPECT_THAT(fake.log->calls,
                ElementsAre("channel.setSweepType(4)", "channel.setIfBandwidth(1000)",
                            "scpi SOUR:POW -20,\"PORT 1\"", "segments.writeTable(3)"));
    ASSERT_EQ(fake.channel->rows.size(), 3u);
    const auto& r = fake.channel->rows[0];
    EXPECT_THAT((std::vector{r.on, r.points, r.start, r.stop, r.ifBandwidth, r.reserved, r.power}),
                ElementsAre(1, 21.9, 1e8, 1e9, 1000, 0, -20));
    EXPECT_EQ(fake.channel->rows[2].start, 1e10);
    EXPECT_EQ(proxy->readnumberofpoints(false), 21 + 31 + 41);

    // Differing values switch the per-segment settings; the point count is not accumulated.
    fake.log->clear();
    proxy->setsegments(starts, stops, points, sameBandwidth, samePower, 0, 1);
    EXPECT_THAT(fake.log->calls,
                ElementsAre("segments.setPerSegmentBandwidth(1)",
                            "segments.enablePerSegmentPower()", "segments.writeTable(2)"));
    EXPECT_EQ(proxy->readnumberofpoints(false), 11 + 21);
}

TEST_F(ProxyTest, MeasurementDefinitionIsSentOnlyWhenItChanges) {
    auto proxy = prepared();  // R1 on PORT 1
    proxy->definemeasurement("R1", "port 1", "", "None Set", false);
    EXPECT_THAT(fake.log->scpi(), IsEmpty());

    proxy->definemeasurement("a", "Port 2", "ignored", "ifsigpath,nbf/Port 2 Dialog", false);
    EXPECT_THAT(fake.log->scpi(), ElementsAre("CALC:PAR:DEL \"CH1_S11_1\"",
                                              "CALC:PAR:DEF:EXT \"CH1_S11_1\",\"A,PORT 2\"",
                                              "DISP:WIND:TRACE:FEED \"CH1_S11_1\"",
                                              "sense:path:conf:elem \"IFSIGPATH\",\"NBF\""));
    EXPECT_EQ(proxy->measurementreceiver(), "A");
    EXPECT_EQ(proxy->measurementport(), "PORT 2");

    fake.log->clear();
    proxy->definemeasurement("A", "PORT 2", "", "None Set", true);
    EXPECT_EQ(fake.log->scpi().size(), 3u);

    // The analyzer's own view of the current measurement replaces the cached receiver.
    EXPECT_EQ(proxy->readmeasurementname(true), "R1");
    EXPECT_EQ(proxy->measurementreceiver(), "R1");
}

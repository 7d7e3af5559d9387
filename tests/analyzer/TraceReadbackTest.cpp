// That each refresh rebuilds the table from scratch shows in every run, whose measurements
// are redefined at each level.

#include "ProxyFixture.h"

TEST_F(ProxyTest, TraceFormatsMapToTheirCodesAndTheAnalyzerMayShortenTheTrace) {
    auto proxy = prepared();  // 21 points
    using fakeanalyzer::FakeMeasurement;
    auto measmag = std::make_shared<FakeMeasurement>(fake.log, "measmag", "A,PORT 1");
    fake.application->items = {
        measmag, std::make_shared<FakeMeasurement>(fake.log, "measratio", "A/R1,PORT 1")};
    proxy->refreshmeasurements();
    fake.log->clear();
    std::vector<float> trace(21);
    EXPECT_EQ(proxy->readdata("measmag", "logmag", trace), 21);
    EXPECT_EQ(trace.front(), 1000.0f);
    EXPECT_EQ(trace.back(), 1020.0f);
    const std::pair<const char*, int> formats[] = {
        {"LINMAG", 0},    {"PHASE", 2},           {"Delay", 5},          {"REAL", 6},
        {"IMAGINARY", 7}, {"phase unwrapped", 9}, {"PHASE POSITIVE", 14}};
    for (const auto& [format, code] : formats) {
        proxy->readdata("measratio", format, trace);
        EXPECT_EQ(fake.log->calls.back(),
                  "measurement measratio.readData(2," + std::to_string(code) + ",21)")
            << format;
    }
    EXPECT_EQ(fake.log->calls.front(), "measurement measmag.readData(2,1,21)");
    // The current measurement's first value, in the format asked for in any case.
    EXPECT_EQ(proxy->readcurrentvalue("phase"), 2000.0f);
    EXPECT_EQ(fake.log->calls.back(), "measurement CH1_S11_1.readData(2,2,21)");

    // The analyzer may shorten a trace; the channel keeps its count for the next read.
    measmag->deliveredPoints = 11;
    trace.assign(21, -1.0f);
    EXPECT_EQ(proxy->readdata("measmag", "LOGMAG", trace), 11);
    EXPECT_EQ(trace[10], 1010.0f);
    EXPECT_EQ(trace[11], -1.0f);
    EXPECT_EQ(proxy->readnumberofpoints(false), 21);
}

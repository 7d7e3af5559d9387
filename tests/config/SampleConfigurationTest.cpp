/*
 * Reads the shipped sample configuration for several model and option sets. For each set it checks
 * that the constants a run reads are present, that bands 0 to maxband are ordered and usable, and
 * that every receiver's calibration has port text of the expected shape.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "TempDir.h"
#include "config/T3872Acomcal.h"

namespace {

using Texts = std::vector<std::string>;

// The model and options must be set before ReadSequence, which throws without them.
std::unique_ptr<CT3872Acomcal> readSample(const std::string& model, const Texts& options) {
    auto config = std::make_unique<CT3872Acomcal>();
    config->SetModel(model);
    config->SetOptions(options);
    config->ReadSequence(testsupport::sampleConfiguration().string());
    return config;
}

// The dialog's receiver list: the calibration order, else the port calibrations.
Texts receivers(const CNAData& config) {
    Texts order;
    config.GetOrder(order);
    // An empty order means no "Order / Power" block, so the port calibrations are used instead.
    return order.empty() ? config.CalibrationsForPorts(config.RequiredPorts()) : order;
}

struct SampleModel {
    std::string model;
    Texts options;
};

class SampleConfiguration : public ::testing::TestWithParam<SampleModel> {};

TEST_P(SampleConfiguration, HoldsEverythingARunReads) {
    auto config = readSample(GetParam().model, GetParam().options);
    std::istringstream runConstants(
        "minband maxband pntsperband teststartpower teststoppower testpowerstep RChannel_minband "
        "RChannelPwr_TstMin RChannelPwr_TstMx RChannelPwr_TstStep RChannelRef refpower "
        "SPAMClipPower CalPowDelta minCompStepRatio MaxMeasuredFrequency testifbw refaverages "
        "IFBWOnOff testAtten RChannelAtten ExternalR1 testaverages");
    // The names are read one whitespace-separated word at a time.
    for (std::string name; runConstants >> name;) {
        EXPECT_TRUE(config->HasConstant(name)) << name;
    }
    // Every band from 0 to maxband is defined and can be spread over its points.
    int maxband = static_cast<int>(config->GetConstant("maxband"));
    for (int band = 0; band <= maxband; ++band) {
        const BandDefaults& b = config->GetBandDefaults(band);
        EXPECT_TRUE(b.m_points == 0 || b.m_points >= 2) << band;
        EXPECT_LT(b.m_startFreq, b.m_stopFreq) << band;
        if (band > 0) {
            // Each band must start above the stop of the band below it, so bands ascend without
            // overlap.
            EXPECT_GT(b.m_startFreq, config->GetBandDefaults(band - 1).m_stopFreq) << band;
        }
    }
    for (const auto& name : receivers(*config)) {
        const std::string& port = config->Calibration(name).GetPort();
        // rfind at position 0 is a prefix test: the port text must begin with "Port ".
        EXPECT_EQ(port.rfind("Port ", 0), 0U) << name;
        EXPECT_NE(port.find(",\"RCVR "), std::string::npos) << name;
    }
}

// T3872A appears twice, so the index keeps the generated test names unique.
INSTANTIATE_TEST_SUITE_P(
    Models, SampleConfiguration,
    ::testing::Values(SampleModel{"T3872A", {"010", "080"}}, SampleModel{"T3872A", {"No Options"}},
                      SampleModel{"T3872B", {"010"}}, SampleModel{"T3951A", {"010", "080", "401"}},
                      SampleModel{"T3871B", {"010"}}, SampleModel{"T3877A", {"080"}}),
    [](const auto& info) { return info.param.model + "_" + std::to_string(info.index); });

}  // namespace

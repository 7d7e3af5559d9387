#include <gtest/gtest.h>

#include <sstream>

#include "TempDir.h"
#include "TextCount.h"
#include "engine/CompressionData.h"
#include "platform/ScriptedOperatorUi.h"
#include "storage/ExportText.h"
#include "storage/ResultProcessing.h"

using engine::CCompressionData;
using storage::judgeResults;

namespace {

struct Reading {
    float test;
    float ratio;
    float phase = 0;
};

// A linear receiver at -30..0 dBm whose ratio reads the given compression at each level.
std::vector<Reading> compressing(std::vector<float> compression) {
    std::vector<Reading> readings;
    for (std::size_t i = 0; i < compression.size(); ++i) {
        const float power = -30.0f + 5.0f * static_cast<float>(i);
        readings.push_back({power + compression[i], compression[i], compression[i] * 3});
    }
    return readings;
}

const std::vector<float> kHealthy = {0, -0.02f, -0.05f, -0.1f, -0.2f, -0.5f, -1.0f};

// Keeps the reasons each bad-data question came with.
struct ReasonRecorder : platform::ScriptedOperatorUi {
    using ScriptedOperatorUi::badDataChoice;
    platform::BadDataChoice badDataChoice(const platform::BadDataReport& report) override {
        reports.push_back(report);
        return ScriptedOperatorUi::badDataChoice(report.receiver);
    }
    std::vector<platform::BadDataReport> reports;
};

struct Measured {
    ReasonRecorder ui;
    CCompressionData store{ui};
    testsupport::TempDir dir;

    // One column of readings per frequency, all with the same number of levels.
    Measured(std::vector<double> frequencies, const std::vector<std::vector<Reading>>& columns,
             CCompressionData::Limits limits = {10.0, 1.0, 0.5f, 50e9, false, false},
             std::vector<double> low = {}) {
        ui.answerAll(platform::Answer::Ok);
        store.setLimits(limits);
        store.setFrequencies(std::move(frequencies), std::move(low));
        store.setNarrowbandLoss(-3.25f);
        store.setNarrowbandAtten("30");
        const std::size_t levels = columns.front().size();
        store.setPowerLevels(std::vector<double>(levels, 0.0));
        for (std::size_t level = 0; level < levels; ++level) {
            std::vector<float> test, ratio, phase;
            for (const auto& column : columns) {
                test.push_back(column[level].test);
                ratio.push_back(column[level].ratio);
                phase.push_back(column[level].phase);
            }
            const int k = static_cast<int>(level);
            store.putTrace("TestMag", test, k);
            store.putTrace("RatioMag", ratio, k);
            store.putTrace("Phase", phase, k);
        }
    }

    storage::Judgement judge(const std::string& name = "A", bool mmwave = false) {
        return judgeResults(store, name, mmwave, dir / "raw.txt", ui);
    }
    std::string raw() const { return testsupport::readFile(dir / "raw.txt"); }
};

constexpr auto count = testsupport::occurrences;

}  // namespace

TEST(JudgeResults, HealthyDataGivesFourLevelsAndAWholeImage) {
    Measured data({1e9, 2e9}, {compressing(kHealthy), compressing(kHealthy)},
                  {10.0, 1.0, 0.5f, 50e9, false, false}, {1e6, 5e6});
    auto result = data.judge("R1_LFE");
    EXPECT_TRUE(result.passed);
    EXPECT_TRUE(result.accepted);
    EXPECT_TRUE(data.ui.badDataReceivers().empty());
    const std::string measured =
        "\n1000000000, (-20.049999,-0.050000001,-0.15000001), (-15.1,-0.1,-0.30000001), "
        "(-10.2,-0.2,-0.60000002), (-5.5,-0.5,-1.5)"
        "\n2000000000, (-20.049999,-0.050000001,-0.15000001), (-15.1,-0.1,-0.30000001), "
        "(-10.2,-0.2,-0.60000002), (-5.5,-0.5,-1.5)";
    EXPECT_EQ(data.raw(), "1\nR1_LFE\n25\n-3.25\n30" + measured);
    // The image, as its export text shows it: low frequencies first, with zeros.
    std::ostringstream text;
    ASSERT_TRUE(storage::writeExportText(text, result.image));
    EXPECT_EQ(text.str(),
              "1\nR1\n25\n-3.25\n30\n1000000, (0,0,0), (0,0,0), (0,0,0), (0,0,0)"
              "\n5000000, (0,0,0), (0,0,0), (0,0,0), (0,0,0)" +
                  measured);
}

TEST(JudgeResults, UnreachedAndStoppedLevelsAreCopiedOrTakeTheReportedPoint) {
    // No usable level at all: the top reading four times, zero value and phase, no failure.
    std::vector<Reading> positive(7, Reading{-3, 0.2f, 4});
    // Compression stops at 0.3 dB, well past level 2 and at a higher power: level 3 takes
    // the reported point.
    auto deeper = compressing({0, -0.02f, -0.05f, -0.1f, -0.2f, -0.3f, -0.3f});
    // Compression stops at 0.2 dB: level 3 takes level 2's point.
    auto flat = compressing({0, -0.02f, -0.05f, -0.1f, -0.2f, -0.2f, -0.2f});
    Measured data({1e9, 2e9, 3e9}, {positive, deeper, flat});
    auto result = data.judge();
    EXPECT_TRUE(result.passed);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(result.image.point(0, k), (storage::CompressionPoint{-3, 0, 0}));
    }
    EXPECT_EQ(result.image.point(1, 3), (storage::CompressionPoint{-0.3f, -0.3f, -0.3f * 3}));
    EXPECT_EQ(result.image.point(2, 3), result.image.point(2, 2));
    EXPECT_FLOAT_EQ(result.image.point(2, 2).value, -0.2f);
    // The raw line shows the copy, not the reported point.
    EXPECT_NE(data.raw().find("\n3000000000, (-20.049999,-0.050000001,-0.15000001), "
                              "(-15.1,-0.1,-0.30000001), (-10.2,-0.2,-0.60000002), "
                              "(-10.2,-0.2,-0.60000002)"),
              std::string::npos);
    EXPECT_EQ(count(data.raw(), "FAILED"), 0u);
    // Rising half a calibration power step above level 2 is enough for the reported point.
    auto gentle = deeper;
    gentle[5].test = gentle[6].test = -9.5f;
    Measured half({1e9}, {gentle});
    EXPECT_EQ(half.judge().image.point(0, 3), (storage::CompressionPoint{-9.5f, -0.3f, -0.3f * 3}));

    // The stop flag: the clip sits just above level 1's reading, so levels 2 and 3 take its
    // point.
    Measured clipped({1e9}, {compressing(kHealthy)}, {-14.5, 1.0, 0.5f, 50e9, false, false});
    auto stopped = clipped.judge();
    EXPECT_TRUE(stopped.passed);
    EXPECT_FLOAT_EQ(stopped.image.point(0, 1).value, -0.1f);
    EXPECT_EQ(stopped.image.point(0, 2), stopped.image.point(0, 1));
    EXPECT_EQ(stopped.image.point(0, 3), stopped.image.point(0, 1));
}

TEST(JudgeResults, CriteriaMarkEveryFailingPairAndAskOnce) {
    // Level 2 jumps to 0.49 dB, level 3 reads 0.5: compression grows by only 0.01 dB.
    auto exactStep = compressing({0, -0.02f, -0.05f, -0.1f, -0.49f, -0.5f, -1.0f});
    // Too deep for level 1 (0.25 dB), and level 3's power below level 2's: two failing pairs.
    std::vector<Reading> tooDeep = {{-30, 0},          {-25, -0.02f},     {-20.05f, -0.05f},
                                    {-15.25f, -0.25f}, {-10.45f, -0.45f}, {-10.5f, -0.9f},
                                    {-1, -1}};
    CCompressionData::Limits limits{10.0, 1.0, 1.0f, 50e9, false, false};
    Measured data({1e9, 2e9}, {exactStep, tooDeep}, limits);
    data.ui.badData({platform::BadDataChoice::Retest});
    auto result = data.judge("B");
    EXPECT_FALSE(result.passed);
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(data.ui.badDataReceivers(), std::vector<std::string>{"B"});
    // The question names each failing frequency with the criteria it failed.
    ASSERT_EQ(data.ui.reports.size(), 1u);
    const auto& failed = data.ui.reports[0].frequencies;
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[0].frequency, 1e9);
    EXPECT_EQ(failed[0].failed, unsigned{platform::CompressionNotGrowing});
    EXPECT_EQ(failed[1].frequency, 2e9);
    EXPECT_EQ(failed[1].failed, platform::CompressionTooDeep | platform::PowerNotRising);
    EXPECT_NEAR(failed[1].points[1].power, -15.25f, 0.3f);
    const std::string raw = data.raw();
    EXPECT_EQ(count(raw, "\nDATA AT ABOVE FREQUENCY FAILED BAD CONNECTION CRITERIA"), 3u);
    // The first frequency's single line follows its own raw line.
    const auto first = raw.find("\n1000000000,");
    const auto second = raw.find("\n2000000000,");
    EXPECT_EQ(count(raw.substr(first, second - first), "FAILED"), 1u);

    // A power that rises by less than 0.01 dB does not rise.
    Measured flat({1e9},
                  {{{-30, 0},
                    {-25, -0.02f},
                    {-20.05f, -0.05f},
                    {-15.1f, -0.1f},
                    {-15.095f, -0.2f},
                    {-5.5f, -0.5f},
                    {-1, -1}}},
                  limits);
    EXPECT_FALSE(flat.judge().passed);
    ASSERT_EQ(flat.ui.reports.size(), 1u);
    EXPECT_EQ(flat.ui.reports[0].frequencies.at(0).failed, unsigned{platform::PowerNotRising});
}

TEST(JudgeResults, FrequenciesAboveTheMeasuredRange) {
    CCompressionData::Limits limits{10.0, 1.0, 0.5f, 2e9, false, false};
    auto flat = compressing({0, 0, 0, 0, 0, 0, -0.06f});
    // Within 0.1 Hz of the maximum counts as above it and repeats the previous points.
    Measured near({1e9, 2e9 - 0.05, 3e9}, {compressing(kHealthy), flat, flat}, limits);
    const auto repeated = near.judge().image;
    EXPECT_EQ(repeated.recordsPresent(), 3u);
    EXPECT_EQ(repeated.point(1, 0), repeated.point(0, 0));
    EXPECT_EQ(repeated.point(2, 3), repeated.point(0, 3));
    // Millimetre-wave: the image ends before the first such frequency, and says so.
    Measured mmwave({1e9, 3e9, 4e9}, {compressing(kHealthy), flat, flat}, limits, {1e6});
    const auto ended = mmwave.judge("A", true).image;
    EXPECT_EQ(ended.recordsPresent(), 2u);
    EXPECT_EQ(ended.announcedRecords(), 2u);
    EXPECT_EQ(ended.wordCount(), 11u + 2u * 28u);
    EXPECT_EQ(ended.defect(), "");
    // Nothing below the range: the first record holds zeros.
    Measured above({3e9}, {compressing(kHealthy)}, limits);
    EXPECT_EQ(above.judge().image.point(0, 0), storage::CompressionPoint{});
}

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "TempDir.h"
#include "engine/CompressionData.h"
#include "platform/ScriptedOperatorUi.h"
#include "storage/ResultProcessing.h"

namespace {

// The store's data and search, but never a separate search: judged one frequency after the
// other, as it always was.
class OneSearch final : public storage::MeasuredResults {
  public:
    explicit OneSearch(storage::MeasuredResults& store) : m_store(store) {}
    const std::vector<double>& getFrequencies() const override { return m_store.getFrequencies(); }
    const std::vector<double>& getLowFrequencies() const override {
        return m_store.getLowFrequencies();
    }
    float getNarrowbandLoss() const override { return m_store.getNarrowbandLoss(); }
    const std::string& getNarrowbandAtten() const override { return m_store.getNarrowbandAtten(); }
    double getCalPowDelta() const override { return m_store.getCalPowDelta(); }
    double getMaxMeasuredFrequency() const override { return m_store.getMaxMeasuredFrequency(); }
    float getMinCompStepRatio() const override { return m_store.getMinCompStepRatio(); }
    bool readingsFinite(int f) const override { return m_store.readingsFinite(f); }
    bool findCompressionPoint(float level, float tolerance, int f, bool first, int& startIndex,
                              bool& stop) override {
        return m_store.findCompressionPoint(level, tolerance, f, first, startIndex, stop);
    }
    float compressionPower() const override { return m_store.compressionPower(); }
    float compressionValue() const override { return m_store.compressionValue(); }
    float compressionPhase() const override { return m_store.compressionPhase(); }
    void setCompressionValue(float value) override { m_store.setCompressionValue(value); }
    void setCompressionPhase(float phase) override { m_store.setCompressionPhase(phase); }
    void setCompressionPoint(float power, float value, float phase) override {
        m_store.setCompressionPoint(power, value, phase);
    }
    std::unique_ptr<MeasuredResults> separateSearch() const override { return nullptr; }

  private:
    storage::MeasuredResults& m_store;
};

// 20,000 frequencies of noisy receivers, some failing the criteria, one reading not a number,
// and frequencies above the measured range from the middle on: where the second half
// starts, here and there after it, and at the end.
struct NoisyStore {
    platform::ScriptedOperatorUi ui;
    engine::CCompressionData store{ui};

    NoisyStore() {
        constexpr int kFrequencies = 20000;
        constexpr int kLevels = 31;
        store.setLimits({10.0, 2.0, 0.8f, 27e9, false, false});
        std::vector<double> frequencies(kFrequencies);
        for (int j = 0; j < kFrequencies; ++j) {
            frequencies[j] =
                j >= 10000 && (j < 10003 || j % 997 == 5) ? 28e9 : 1e9 + j * (29e9 / kFrequencies);
        }
        store.setFrequencies(frequencies, {1e7, 5e7});
        std::vector<double> ladder(kLevels);
        for (int i = 0; i < kLevels; ++i) {
            ladder[i] = -30.0 + i;
        }
        store.setPowerLevels(ladder);
        store.setNarrowbandLoss(-3);
        store.setNarrowbandAtten("30");
        std::mt19937 random(11);
        std::normal_distribution<double> noise(0, 0.01);
        std::vector<float> test(kFrequencies), ratio(kFrequencies), phase(kFrequencies);
        for (int i = 0; i < kLevels; ++i) {
            for (int j = 0; j < kFrequencies; ++j) {
                const double psat = -8 + 4 * std::sin(j * 1e-3);
                const double c = -std::log10(1 + std::pow(10, (ladder[i] - psat) / 10)) * 10;
                test[j] = static_cast<float>(ladder[i] + c + noise(random));
                ratio[j] = static_cast<float>(c + noise(random));
                phase[j] = static_cast<float>(3 * c + noise(random));
            }
            if (i == 7) {
                ratio[1234] = std::nanf("");
            }
            store.putTrace("TestMag", test, i);
            store.putTrace("RatioMag", ratio, i);
            store.putTrace("Phase", phase, i);
        }
    }
};

}  // namespace

TEST(ThreadedJudging, SeparateSearchesJudgeAsOneSearchDoes) {
    NoisyStore data;
    testsupport::TempDir dir;
    for (const bool mmwave : {false, true}) {
        SCOPED_TRACE(mmwave ? "millimetre-wave" : "flash");
        data.ui.badData({platform::BadDataChoice::Retest, platform::BadDataChoice::Retest});
        OneSearch one(data.store);
        const auto expected = storage::judgeResults(one, "A", mmwave, dir / "one.txt", data.ui);
        ASSERT_NE(data.store.separateSearch(), nullptr);
        const auto judged =
            storage::judgeResults(data.store, "A", mmwave, dir / "split.txt", data.ui);
        EXPECT_FALSE(expected.passed);
        EXPECT_EQ(judged.passed, expected.passed);
        EXPECT_EQ(judged.image, expected.image);
        EXPECT_FALSE(expected.failed.empty());
        EXPECT_TRUE(judged.failed == expected.failed);
        const std::string raw = testsupport::readFile(dir / "split.txt");
        EXPECT_EQ(raw, testsupport::readFile(dir / "one.txt"));
        EXPECT_NE(raw.find("FAILED"), std::string::npos);
    }
    // A level short of readings: a search that finds none readable leaves the power found
    // before it, so the searches cannot be separated.
    for (const char* type : {"TestMag", "RatioMag", "Phase"}) {
        data.store.putTrace(type, std::vector<float>(100, -1.0f), 31);
    }
    auto ladder = data.store.getPowerLevels();
    ladder.push_back(1.0);
    data.store.setPowerLevels(ladder);
    EXPECT_EQ(data.store.separateSearch(), nullptr);
}

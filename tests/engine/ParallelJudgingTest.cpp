#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "ErrorOf.h"
#include "TempDir.h"
#include "engine/CompressionData.h"
#include "engine/MeasuredDataImport.h"
#include "engine/MeasuredDataStream.h"
#include "platform/ScriptedOperatorUi.h"
#include "storage/ResultProcessing.h"

namespace {

// 20,000 frequencies of noisy receivers, some failing the criteria, one reading not a number,
// and frequencies above the measured range from the middle on: where the second half
// starts, here and there after it, and the last. The top level of a store for one search
// lacks the last reading, which nothing judges: a level short of readings cannot be split.
struct NoisyStore {
    platform::ScriptedOperatorUi ui;
    engine::CCompressionData store{ui};

    explicit NoisyStore(bool oneSearch) {
        constexpr int kFrequencies = 20000;
        constexpr int kLevels = 31;
        store.setLimits({10.0, 2.0, 0.8f, 27e9, false, false});
        std::vector<double> frequencies(kFrequencies);
        for (int j = 0; j < kFrequencies; ++j) {
            frequencies[j] = j >= 10000 && (j < 10003 || j % 997 == 5 || j == kFrequencies - 1)
                                 ? 28e9
                                 : 1e9 + j * (29e9 / kFrequencies);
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
            const bool shortened = oneSearch && i == kLevels - 1;
            store.putTrace("Phase", std::span(phase).first(kFrequencies - (shortened ? 1 : 0)), i);
        }
    }
};

}  // namespace

TEST(ThreadedJudging, SeparateSearchesJudgeAsOneSearchDoes) {
    NoisyStore data(false);
    NoisyStore one(true);
    ASSERT_NE(data.store.separateSearch(), nullptr);
    ASSERT_EQ(one.store.separateSearch(), nullptr);
    testsupport::TempDir dir;
    for (const bool mmwave : {false, true}) {
        SCOPED_TRACE(mmwave ? "millimetre-wave" : "flash");
        one.ui.badData({platform::BadDataChoice::Retest});
        data.ui.badData({platform::BadDataChoice::Retest});
        const auto expected =
            storage::judgeResults(one.store, "A", mmwave, dir / "one.txt", one.ui);
        const auto judged =
            storage::judgeResults(data.store, "A", mmwave, dir / "split.txt", data.ui);
        EXPECT_FALSE(judged.passed || expected.passed);
        EXPECT_EQ(judged.image, expected.image);
        EXPECT_FALSE(expected.failed.empty());
        EXPECT_TRUE(judged.failed == expected.failed);
        const std::string raw = testsupport::readFile(dir / "split.txt");
        EXPECT_EQ(raw, testsupport::readFile(dir / "one.txt"));
        EXPECT_NE(raw.find("FAILED"), std::string::npos);
    }
}

// Judged as its lines are read, a raw CSV judges as it does read whole first: with parts that
// start above the measured range, windows across the reads, and a reading that is not a number.
TEST(ThreadedJudging, JudgedWhileStreamedAsWhenReadWhole) {
    NoisyStore data(false);
    testsupport::TempDir dir;
    data.store.writeAllMeasuredData("A", dir.path());
    const auto csv = dir / engine::CCompressionData::measuredDataFileName("A");
    NoisyStore whole(false);
    engine::parseAllMeasuredData(whole.store, testsupport::readFile(csv), "A.csv", 1);
    for (const bool mmwave : {false, true}) {
        whole.ui.badData({platform::BadDataChoice::Retest});
        // Named as the dialog lists it, the receiver is shortened whichever way it is judged.
        const auto expected = storage::judgeResults(whole.store, "R1 LOW FREQUENCY EXTENSION",
                                                    mmwave, dir / "whole.txt", whole.ui);
        for (const unsigned parts : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::to_string(parts) + (mmwave ? " parts, millimetre-wave" : " parts"));
            auto blocks = engine::judgeWhileStreaming(
                data.store, csv, storage::recordsEnd(data.store, mmwave), true, parts, 50000);
            ASSERT_TRUE(blocks);
            data.ui.badData({platform::BadDataChoice::Retest});
            const auto judged =
                storage::judgeResults(data.store, "R1 LOW FREQUENCY EXTENSION", mmwave,
                                      dir / "raw.txt", data.ui, std::move(*blocks));
            EXPECT_FALSE(judged.passed);
            EXPECT_EQ(judged.image, expected.image);
            EXPECT_TRUE(judged.failed == expected.failed);
            EXPECT_EQ(testsupport::readFile(dir / "raw.txt"),
                      testsupport::readFile(dir / "whole.txt"));
        }
    }
}

// An accepted image is handed on while the raw result file is written; a failure to store it
// is raised once that file is in place, and an image not accepted is not handed on.
TEST(ThreadedJudging, AcceptedImagesAreStoredWhileTheRawFileIsWritten) {
    NoisyStore data(false);
    data.ui.answerAll(platform::Answer::Ok);
    testsupport::TempDir dir;
    data.ui.badData({platform::BadDataChoice::Retest});
    const auto plain = storage::judgeResults(data.store, "A", false, dir / "plain.txt", data.ui);
    std::vector<storage::RcvrCharImage> stored;
    const auto keep = [&](const storage::RcvrCharImage& image) { stored.push_back(image); };
    data.ui.badData({platform::BadDataChoice::Retest});
    storage::judgeResults(data.store, "A", false, dir / "retest.txt", data.ui, keep);
    EXPECT_TRUE(stored.empty());

    data.ui.badData({platform::BadDataChoice::Continue});
    const auto judged =
        storage::judgeResults(data.store, "A", false, dir / "kept.txt", data.ui, keep);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], judged.image);
    EXPECT_NE(judged.image, plain.image);  // the measured records zeroed

    data.ui.badData({platform::BadDataChoice::Continue});
    EXPECT_EQ(testsupport::errorOf([&] {
                  storage::judgeResults(data.store, "A", false, dir / "failed.txt", data.ui,
                                        [](const storage::RcvrCharImage&) {
                                            throw std::string("the image cannot be written");
                                        });
              }),
              "the image cannot be written");
    for (const char* file : {"retest.txt", "kept.txt", "failed.txt"}) {
        EXPECT_EQ(testsupport::readFile(dir / file), testsupport::readFile(dir / "plain.txt"))
            << file;
    }
}

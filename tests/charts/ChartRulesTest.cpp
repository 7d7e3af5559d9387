/*
 * Tests the rules behind the charts: axis ticks on round steps, band-edge labels staggered into
 * rows, min/max decimation of dense series, and chart models built from characterization data.
 * Ticks and label placement are checked against tables of exact steps, labels and positions.
 * Decimation is checked against a brute-force scan of the same points. The chart tests cover
 * failure marks, an overlay of an earlier data set with its difference, and the errors raised when
 * no finite value is left to plot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "ErrorOf.h"
#include "charts/AxisTicks.h"
#include "charts/ChartBuilder.h"
#include "charts/Decimation.h"
#include "charts/EdgeLabels.h"

namespace {

using testsupport::errorOf;

TEST(ChartRules, TicksFallOnOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double low, high;
        int maxTicks;
        double step;
        std::vector<std::string> labels;
    };
    // Each case is a range, a maximum tick count, and the step and labels expected. For 0.5..13.5
    // with at most 8 ticks, a step of 1 would give 13 ticks, but a step of 2 gives 2..12, six
    // ticks. With at most 3 ticks, a step of 2 is too fine, so 5 gives just 5 and 10.
    const std::vector<Case> cases = {
        // The ranges that gave -8.2, -10.8, -13.4 and 0.5, 7.0, 13.5 GHz.
        {-13.9, -7.7, 8, 1, {"-13", "-12", "-11", "-10", "-9", "-8"}},
        {0.5, 13.5, 8, 2, {"2", "4", "6", "8", "10", "12"}},
        {0.5, 13.5, 3, 5, {"5", "10"}},
        {-0.31, 0.29, 7, 0.1, {"-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2"}},
        {0.0101, 0.0299, 5, 0.005, {"0.015", "0.020", "0.025"}},
        {-2.2e3, 4.1e3, 4, 2000, {"-2000", "0", "2000", "4000"}},
        {26.49, 26.51, 3, 0.01, {"26.49", "26.50", "26.51"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + " .. " + std::to_string(c.high));
        const auto ticks = charts::roundTicks(c.low, c.high, c.maxTicks);
        EXPECT_DOUBLE_EQ(ticks.step, c.step);
        std::vector<std::string> labels;
        for (double v : ticks.values) {
            labels.push_back(charts::tickLabel(v, ticks.decimals));
            // Every tick must lie inside the range, allowing 1e-9 for rounding.
            EXPECT_GE(v, c.low - 1e-9);
            EXPECT_LE(v, c.high + 1e-9);
        }
        EXPECT_EQ(labels, c.labels);
    }
    // A tiny negative value printed with one decimal must read "0.0", not "-0.0".
    EXPECT_EQ(charts::tickLabel(-1e-12, 1), "0.0");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Three inputs are rejected: an empty range (low equals high), a NaN end, and a tick count of
    // one.
    for (const auto& [low, high, count] :
         {std::tuple{1.0, 1.0, 5}, std::tuple{0.0, nan, 5}, std::tuple{0.0, 1.0, 1}}) {
        EXPECT_NE(errorOf([&] { charts::roundTicks(low, high, count); }).find("Axis ticks need"),
                  std::string::npos);
    }
}

TEST(ChartRules, BandEdgeLabelsNeverOverlapInARow) {
    struct Case {
        const char* what;
        std::vector<charts::EdgeLabel> labels;                     // centre, width
        std::vector<std::tuple<std::size_t, int, double>> placed;  // index, row, left
    };
    // The left edge is centre minus half the width; for example, centre 100 and width 40 give 80.
    // Labels that would overlap on row 0 move to row 1. A third overlapping label is left out, and
    // a later label that is clear goes back to row 0. Labels at the plot's ends are clamped inside
    // 0..800: centre 800 and width 50 give left 750.
    const std::vector<Case> cases = {
        {"apart: one row", {{100, 40}, {300, 40}}, {{0, 0, 80}, {1, 0, 280}}},
        // 12.8 GHz and 13 GHz a few pixels apart once printed as "12.13 GHz".
        {"close: staggered", {{500, 60}, {507, 60}}, {{0, 0, 470}, {1, 1, 477}}},
        {"three close: the third left out",
         {{500, 60}, {507, 60}, {514, 60}, {700, 60}},
         {{0, 0, 470}, {1, 1, 477}, {3, 0, 670}}},
        {"at the ends: kept inside the plot", {{0, 50}, {800, 50}}, {{0, 0, 0}, {1, 0, 750}}},
        {"a gap apart to the bit: one row",
         {{100.3, 0.7}, {110.65, 8}},
         {{0, 0, 99.95}, {1, 0, 106.65}}},
    };
    for (const auto& c : cases) {
        std::vector<std::tuple<std::size_t, int, double>> placed;
        for (const auto& label : charts::placeEdgeLabels(c.labels, 800, 6)) {
            placed.emplace_back(label.index, label.row, label.left);
        }
        EXPECT_EQ(placed, c.placed) << c.what;
    }
}

TEST(ChartRules, DecimationKeepsEachColumnsExtremesInOrder) {
    // The fixed seed makes the noise repeatable. Every 997th point gets a NaN y, which must never
    // appear in the output.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 1);
    std::vector<charts::Point> points;
    for (int i = 0; i < 100000; ++i) {
        points.push_back({i * 1e-4, i % 997 == 0 ? std::nan("") : noise(random)});
    }
    charts::MinMaxDecimator decimator;
    std::vector<charts::Point> out;
    for (const auto& [low, high, columns] :
         {std::tuple{0.0, 9.9999, 800}, std::tuple{2.5, 2.6, 300}, std::tuple{0.0, 9.9999, 1}}) {
        SCOPED_TRACE(std::to_string(low) + " .. " + std::to_string(high));
        decimator.reduce(points, low, high, columns, out);
        // The bound is at most two points per column, plus one neighbour on each side outside the
        // range.
        ASSERT_LE(out.size(), 2u * static_cast<std::size_t>(columns) + 2);
        // Brute force: every column's lowest and highest finite y must be in the result.
        std::vector<double> lowest(static_cast<std::size_t>(columns), INFINITY);
        std::vector<double> highest(static_cast<std::size_t>(columns), -INFINITY);
        // before and after track the nearest finite x just outside the range on each side. They
        // stay infinite where no such point exists, as for 0.0..9.9999, which covers every x.
        double before = -INFINITY;
        double after = INFINITY;
        for (const auto& p : points) {
            if (std::isnan(p.y)) {
                continue;
            }
            before = p.x < low ? std::max(before, p.x) : before;
            after = p.x > high ? std::min(after, p.x) : after;
            if (p.x < low || p.x > high) {
                continue;
            }
            // A point exactly at high would index one past the last column, so it is clamped into
            // the last one.
            const auto c = std::min(static_cast<std::size_t>(columns) - 1,
                                    static_cast<std::size_t>((p.x - low) / (high - low) * columns));
            lowest[c] = std::min(lowest[c], p.y);
            highest[c] = std::max(highest[c], p.y);
        }
        for (std::size_t c = 0; c < lowest.size(); ++c) {
            const auto has = [&](double y) {
                return std::any_of(out.begin(), out.end(), [y](const auto& p) { return p.y == y; });
            };
            EXPECT_TRUE(has(lowest[c]) && has(highest[c])) << "column " << c;
        }
        for (std::size_t i = 1; i < out.size(); ++i) {
            EXPECT_LT(out[i - 1].x, out[i].x);
            EXPECT_FALSE(std::isnan(out[i].y));
        }
        // The nearest neighbours outside the range carry the line to the plot's edges.
        EXPECT_EQ(out.front().x < low ? out.front().x : -INFINITY, before);
        EXPECT_EQ(out.back().x > high ? out.back().x : INFINITY, after);
    }
    // No columns count as one.
    std::vector<charts::Point> one;
    decimator.reduce(points, 0.0, 9.9999, 1, one);
    // Zero columns must give the same result as one column.
    decimator.reduce(points, 0.0, 9.9999, 0, out);
    ASSERT_EQ(out.size(), one.size());
    EXPECT_EQ(out.front().y, one.front().y);
    EXPECT_EQ(out.back().y, one.back().y);
}

// Five frequencies step by 1 GHz and then by 2 GHz. Power is -10 + k + f + offset and phase is k.
// The 3 GHz record is marked failed. A NaN offset turns every power into NaN.
charts::CharacterizationData twoBands(float offset) {
    charts::CharacterizationData data;
    data.receiver = "B";
    for (double f : {1.0, 2.0, 3.0, 5.0, 7.0}) {
        charts::CharacterizationRecord record{.frequency = f * 1e9};
        for (std::size_t k = 0; k < charts::kLevelCount; ++k) {
            record.levels[k] = {static_cast<float>(-10.0 + static_cast<double>(k) + f) + offset, 0,
                                static_cast<float>(k)};
        }
        data.records.push_back(record);
    }
    data.records[2].failed = true;
    return data;
}

TEST(ChartRules, ChartsMarkFailuresOverlayAnEarlierOneAndRefuseNonFiniteData) {
    // The header, the colours and a chart of zeros are the plot and run transcripts'.
    const auto data = twoBands(0);
    const auto model = charts::characterizationChart(data, charts::ChartView::CompressionPower);
    // The one mark is the failed 3 GHz record, in GHz. The edge labels fall at the first
    // frequency, at 3 GHz where the step changes from 1 to 2, and at the last.
    EXPECT_EQ(model.marks, (std::vector<double>{3.0}));
    EXPECT_EQ(model.edgeLabels, (std::vector<std::string>{"1 GHz", "3 GHz", "7 GHz"}));

    // Over the earlier one, 0.25 dB lower, which did not measure 7 GHz, nor 3 GHz: there it is
    // taken between 2 and 5 GHz.
    auto earlier = twoBands(-0.25f);
    earlier.records.pop_back();
    // The earlier set keeps only 1, 2 and 5 GHz.
    earlier.records.erase(earlier.records.begin() + 2);
    const auto overlay =
        charts::comparisonChart(data, earlier, charts::ChartView::CompressionPower);
    ASSERT_TRUE(overlay.difference);
    // There is one series per level for each data set, and the earlier set's series come last,
    // dashed.
    ASSERT_EQ(overlay.main.series.size(), 2 * charts::kLevelCount);
    EXPECT_TRUE(overlay.main.series.back().dashed);
    for (const auto& series : overlay.difference->series) {
        // The difference covers 1, 2, 3 and 5 GHz, but not 7 GHz, which the earlier set lacks.
        // Power is linear in frequency, so the value between 2 and 5 GHz for 3 GHz is exact, and
        // every difference is the 0.25 dB offset.
        ASSERT_EQ(series.points.size(), 4u);
        for (const auto& p : series.points) {
            EXPECT_NEAR(p.y, 0.25, 1e-6);
        }
    }

    auto nans = twoBands(std::nanf(""));
    nans.source.file = "nan.txt";
    EXPECT_EQ(
        errorOf([&] { charts::characterizationChart(nans, charts::ChartView::CompressionPower); }),
        "nan.txt: no finite value to plot; every compression value is NaN or infinite");
    // The fields are frequency, power names, received, magnitude and phase. The single magnitude
    // is NaN, so the sweep chart has nothing finite to plot.
    charts::MeasuredSweep sweep{2e9, {"-10"}, {-10}, {std::nan("")}, {0}};
    EXPECT_EQ(errorOf([&] { charts::sweepChart(sweep, "A", {}); }),
              "The measured data at 2 GHz: no finite reading to plot; every power's reading is NaN "
              "or infinite");
}

}  // namespace

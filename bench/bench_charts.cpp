// A 100,000-frequency characterization drawn as `plot` draws it (SVG at 1000 x 600) and as the
// window draws it (a chart view rendered at 1000 x 600), and the min/max reduction alone. Each
// must stay well under 200 ms.

#include <benchmark/benchmark.h>

#include <cmath>

#include "charts/ChartBuilder.h"
#include "charts/SvgChart.h"

#if RCVRCHAR_WITH_QT
#include <QImage>
#include <QPainter>
#include <QtCharts/QValueAxis>

#include "frontends/qt/CharacterizationChart.h"
#include "frontends/qt/ChartCanvas.h"
#include "frontends/qt/PlotRenderer.h"
#endif

namespace {

// The three bands split the 100,000 records into 40,000, 30,000 and 30,000.
constexpr int kFrequencies = 100000;
constexpr int kWidth = 1000;
constexpr int kHeight = 600;

// Three bands from 10 MHz to 26.5 GHz with a slow ripple, as a fine sweep would give.
const charts::CharacterizationData& largeCharacterization() {
    // The lambda runs once, on the first call, and its result is kept as a function-local static.
    // Every benchmark shares that one data set, so a call inside a timed loop only returns the
    // cached records.
    static const charts::CharacterizationData data = [] {
        charts::CharacterizationData d;
        d.receiver = "A";
        d.records.reserve(kFrequencies);
        for (int i = 0; i < kFrequencies; ++i) {
            // Tracing the bands: index 0 gives 10 MHz and index 39999 about 12.01 GHz. Index 40000
            // starts at 12 GHz and index 69999 reaches about 13.5 GHz. Index 70000 starts at 13.5
            // GHz and index 99999 reaches about 25.5 GHz.
            const double f = i < 40000   ? 10e6 + i * 0.3e6
                             : i < 70000 ? 12e9 + (i - 40000) * 0.05e6
                                         : 13.5e9 + (i - 70000) * 0.4e6;
            // The designated initializer value-initializes every member other than the frequency.
            charts::CharacterizationRecord record{.frequency = f};
            for (std::size_t k = 0; k < charts::kLevelCount; ++k) {
                // Level k sits at -20 + 3k, plus a ripple of sin(f in GHz), plus a step of 0.01 *
                // (i % 7). For example, k = 2 at 1 GHz with i = 3 gives -20 + 6 + 0.841 + 0.03 ≈
                // -13.13. The other two fields are set to 0 and k.
                record.levels[k] = {static_cast<float>(-20 + 3.0 * static_cast<double>(k) +
                                                       std::sin(f * 1e-9) + 0.01 * (i % 7)),
                                    0, static_cast<float>(k)};
            }
            d.records.push_back(record);
        }
        return d;
    }();
    return data;
}

void BM_ReduceToPixelColumns(benchmark::State& state) {
    // The model is built outside the loop, so only the reduction is timed.
    const auto model =
        charts::characterizationChart(largeCharacterization(), charts::ChartView::CompressionPower);
    charts::MinMaxDecimator decimator;
    // One output vector is reused for every series and every iteration.
    std::vector<charts::Point> out;
    for (auto _ : state) {
        for (const auto& series : model.main.series) {
            // Each series is reduced over the model's full x range to kWidth columns.
            decimator.reduce(series.points, model.xLow(), model.xHigh(), kWidth, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
}
BENCHMARK(BM_ReduceToPixelColumns)->Unit(benchmark::kMillisecond);

void BM_PlotSvg(benchmark::State& state) {
    for (auto _ : state) {
        // Building the model inside the loop times the whole path from records to SVG text.
        const auto model = charts::characterizationChart(largeCharacterization(),
                                                         charts::ChartView::CompressionPower);
        const std::string svg = charts::chartSvg(model, kWidth, kHeight);
        benchmark::DoNotOptimize(svg.data());
    }
}
BENCHMARK(BM_PlotSvg)->Unit(benchmark::kMillisecond);

#if RCVRCHAR_WITH_QT
void BM_WindowChart(benchmark::State& state) {
    // The scope is declared before the canvas, so it is destroyed after it.
    qtui::OffscreenApplicationScope scope;
    qtui::ChartCanvas canvas;
    canvas.resize(kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (auto _ : state) {
        // Calling showChart on each iteration makes building the chart part of the measured time.
        canvas.showChart(qtui::makeCharacterizationChart(largeCharacterization(),
                                                         charts::ChartView::CompressionPower));
        // The painter begins painting on construction and ends on destruction. Scoping it to the
        // iteration closes each render before the next one opens the image again.
        QPainter painter(&image);
        canvas.render(&painter);
    }
}
BENCHMARK(BM_WindowChart)->Unit(benchmark::kMillisecond);

// Zooming into a tenth of the range reduces again from the full data.
void BM_WindowZoom(benchmark::State& state) {
    qtui::OffscreenApplicationScope scope;
    qtui::ChartCanvas canvas;
    canvas.resize(kWidth, kHeight);
    canvas.showChart(qtui::makeCharacterizationChart(largeCharacterization(),
                                                     charts::ChartView::CompressionPower));
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    // Flipping on each iteration alternates between the zoomed range and the full range. As a
    // result, every setRange call changes the range instead of repeating it.
    bool in = false;
    for (auto _ : state) {
        in = !in;
        canvas.modelChart()->xAxis().setRange(in ? 12.0 : 0.0, in ? 14.6 : 26.5);
        QPainter painter(&image);
        canvas.render(&painter);
    }
}
BENCHMARK(BM_WindowZoom)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

// The macro defines main, which runs every benchmark registered above.
BENCHMARK_MAIN();

/*
 * Builds chart models from characterizations and measured sweeps, with frequency on the x axis in
 * GHz. characterizationChart makes one series per compression level from the measured records. It
 * then adds band edges, marks the failed frequencies and names the source in the header.
 * comparisonChart starts from that model, appends the earlier data as dashed series and adds a
 * difference panel interpolated onto the newer frequencies. Each builder checks that something
 * finite is left to draw and raises an error text naming the data otherwise, so a renderer is
 * never given an empty main panel.
 */
#include "charts/ChartBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace charts {

namespace {

constexpr double kHzPerGHz = 1e9;

// Picks the power or the phase of a point as the y value, by view.
double plotted(const storage::CompressionPoint& point, ChartView view) {
    return view == ChartView::CompressionPower ? point.power : point.phase;
}

std::string sourceLine(const DataSource& source) {
    std::string line = "Model " + (source.model.empty() ? "not recorded" : source.model) +
                       ", serial " + (source.serial.empty() ? "not recorded" : source.serial);
    line += ", data of " + (source.date.empty() ? "unknown date" : source.date);
    if (!source.file.empty()) {
        line += ", " + source.file;
    }
    return line;
}

// Names the data in error texts: the file when known, otherwise the receiver.
std::string dataName(const CharacterizationData& data) {
    return data.source.file.empty() ? "receiver " + data.receiver : data.source.file;
}

// One series per level; raises when no level has a finite value.
std::vector<ChartSeries> levelSeries(const CharacterizationData& data, ChartView view,
                                     const std::string& suffix, bool dashed) {
    const auto measured = data.measuredRecords();
    if (measured.empty()) {
        throw std::string(dataName(data) +
                          ": no compression data to plot (every record is zero: nothing stored, "
                          "or a defaulted characterization; its raw result file rcvrCharRaw_" +
                          data.receiver + ".txt has what was measured)");
    }
    // Series index equals level index and colour; comparisonChart depends on this to pair the
    // levels of two characterizations.
    std::vector<ChartSeries> result(kLevelCount);
    bool anyFinite = false;
    for (std::size_t level = 0; level < kLevelCount; ++level) {
        auto& series = result[level];
        series.name = levelSeriesName(kCompressionLevelsDb[level]) + suffix;
        series.colour = static_cast<int>(level);
        series.dashed = dashed;
        series.points.reserve(measured.size());
        for (const auto* record : measured) {
            const double y = plotted(record->levels[level], view);
            // One finite value in any level is enough; non-finite values stay in the series, where
            // they are drawn as gaps.
            anyFinite = anyFinite || std::isfinite(y);
            // x is in GHz: a record at 2.5e9 Hz plots at 2.5.
            series.points.push_back({record->frequency / kHzPerGHz, y});
        }
    }
    if (!anyFinite) {
        throw std::string(dataName(data) +
                          ": no finite value to plot; every compression value is NaN or infinite");
    }
    return result;
}

std::string viewTitle(ChartView view) {
    return view == ChartView::CompressionPower ? "Compression power (dBm)"
                                               : "Compression phase (deg)";
}

void addEdgesAndMarks(const CharacterizationData& data, ChartModel& model) {
    for (double edge : data.bandEdges()) {
        model.edges.push_back(edge / kHzPerGHz);
        model.edgeLabels.push_back(frequencyLabel(edge));
    }
    // Marks come from every record, not only the measured ones, so a failed record whose values
    // are all zero is still marked.
    for (const auto& record : data.records) {
        if (record.failed) {
            model.marks.push_back(record.frequency / kHzPerGHz);
        }
    }
    if (!model.marks.empty()) {
        // Three failed records give "failed the criteria (3)".
        model.marksName = "failed the criteria (" + std::to_string(model.marks.size()) + ")";
    }
}

}  // namespace

ChartView chartViewFromName(const std::string& name) {
    if (name == "power") {
        return ChartView::CompressionPower;
    }
    if (name == "phase") {
        return ChartView::CompressionPhase;
    }
    throw std::string("Unknown chart view \"" + name + "\"; use power or phase");
}

std::string levelSeriesName(double levelDb) {
    char text[32];
    // %g drops trailing zeros: 0.05 gives "0.05 dB" and 0.5 gives "0.5 dB".
    std::snprintf(text, sizeof text, "%g dB", levelDb);
    return text;
}

std::string frequencyLabel(double hz) {
    char text[32];
    // At and above 1 GHz the label is in GHz, below it in MHz: 12.8e9 gives "12.8 GHz" and 5e8
    // gives "500 MHz"; %.6g keeps six significant digits.
    if (hz >= kHzPerGHz) {
        std::snprintf(text, sizeof text, "%.6g GHz", hz / kHzPerGHz);
    } else {
        std::snprintf(text, sizeof text, "%.6g MHz", hz / 1e6);
    }
    return text;
}

ChartModel characterizationChart(const CharacterizationData& data, ChartView view) {
    ChartModel model;
    // Built first, so that data with nothing to plot raises before any other part of the model is
    // filled in.
    model.main.series = levelSeries(data, view, "", false);
    model.header = {"Receiver " + data.receiver + ": compression " +
                        (view == ChartView::CompressionPower ? "power" : "phase"),
                    sourceLine(data.source)};
    model.xTitle = "Frequency (GHz)";
    model.main.yTitle = viewTitle(view);
    addEdgesAndMarks(data, model);
    return model;
}

ChartModel comparisonChart(const CharacterizationData& now, const CharacterizationData& before,
                           ChartView view) {
    ChartModel model = characterizationChart(now, view);
    // characterizationChart always fills two header lines, so front() is the title.
    model.header.front() += " against the earlier characterization";
    model.header.push_back("Earlier (dashed): " + sourceLine(before.source));
    // Each level keeps the colour of the newer series; the dashes and the " earlier" suffix tell
    // the two apart in the legend.
    auto earlier = levelSeries(before, view, " earlier", true);
    ChartPanel difference;
    difference.yTitle =
        "Difference (" + std::string(view == ChartView::CompressionPower ? "dB" : "deg") + ")";
    // The earlier characterization may have been measured on another grid: it is taken
    // linearly between its frequencies. Both are in ascending frequency, so one walk does.
    for (std::size_t level = 0; level < kLevelCount; ++level) {
        // Only the first kLevelCount series exist here, because the earlier ones are appended
        // after the loop, so these indices name the newer data.
        const auto& a = model.main.series[level].points;
        const auto& b = earlier[level].points;
        ChartSeries series;
        series.name = levelSeriesName(kCompressionLevelsDb[level]) + " new - earlier";
        series.colour = static_cast<int>(level);
        std::size_t j = 0;
        for (const Point& p : a) {
            // Moves j to the last earlier point left of p.x. j never moves back, so one walk
            // covers both series in linear time.
            while (j + 1 < b.size() && b[j + 1].x < p.x) {
                ++j;
            }
            // Newer frequencies outside the earlier range are left out rather than extrapolated.
            if (b.empty() || p.x < b.front().x || p.x > b.back().x) {
                continue;
            }
            const Point& lo = b[j];
            const Point& hi = j + 1 < b.size() ? b[j + 1] : b[j];
            // With earlier points (1.0, 3) and (2.0, 5) and newer p = (1.5, 4.5): t = 0.5, the
            // earlier value is 4 and the difference is 0.5. Two earlier points at one x give t =
            // 0, which takes lo.
            const double t = hi.x > lo.x ? std::clamp((p.x - lo.x) / (hi.x - lo.x), 0.0, 1.0) : 0;
            series.points.push_back({p.x, p.y - (lo.y + t * (hi.y - lo.y))});
        }
        difference.series.push_back(std::move(series));
    }
    // (1, 0) asks for the range over all x; nullopt means no point has a finite difference.
    if (!yRange(difference, 1, 0)) {
        throw std::string(dataName(now) + " and " + dataName(before) +
                          " share no frequency range to take a difference over");
    }
    // The earlier series go after the newer ones, so the legend lists the newer data first.
    for (auto& series : earlier) {
        model.main.series.push_back(std::move(series));
    }
    model.difference = std::move(difference);
    return model;
}

ChartModel sweepChart(const MeasuredSweep& sweep, const std::string& receiver,
                      const DataSource& source) {
    ChartSeries series;
    series.name = "Reading at " + frequencyLabel(sweep.frequency);
    // received and magnitude are filled from the same column triples by readMeasuredSweep, so each
    // has one entry per power.
    for (std::size_t i = 0; i < sweep.received.size(); ++i) {
        series.points.push_back({sweep.received[i], sweep.magnitude[i]});
    }
    ChartModel model;
    model.main.series.push_back(std::move(series));
    // xLow is +infinity when no point has both x and y finite, so received powers that are all
    // non-finite raise as well.
    if (!yRange(model.main, 1, 0) || !std::isfinite(model.xLow())) {
        throw std::string((source.file.empty() ? "The measured data" : source.file) + " at " +
                          frequencyLabel(sweep.frequency) +
                          ": no finite reading to plot; every power's reading is NaN or infinite");
    }
    model.header = {
        "Receiver " + receiver + ": reading against power at " + frequencyLabel(sweep.frequency),
        sourceLine(source)};
    model.xTitle = "Received power (dBm)";
    model.main.yTitle = "Reading (dB)";
    return model;
}

}  // namespace charts

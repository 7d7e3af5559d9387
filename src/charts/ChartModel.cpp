/*
 * Works out plotting ranges from chart models and maps series colour indices to palette entries.
 * Only finite values count towards a range, so gaps never widen an axis.
 */
#include "charts/ChartModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace charts {

namespace {

// Folds pick over the x of every main-panel point whose x and y are both finite; the difference
// panel is not looked at. With no such point, start is returned: +infinity for xLow, -infinity for
// xHigh.
template <typename Pick>
double extreme(const ChartModel& model, double start, Pick pick) {
    double value = start;
    for (const auto& series : model.main.series) {
        for (const Point& p : series.points) {
            if (std::isfinite(p.y) && std::isfinite(p.x)) {
                value = pick(value, p.x);
            }
        }
    }
    return value;
}

}  // namespace

double ChartModel::xLow() const {
    return extreme(*this, std::numeric_limits<double>::infinity(),
                   [](double a, double b) { return std::min(a, b); });
}

double ChartModel::xHigh() const {
    return extreme(*this, -std::numeric_limits<double>::infinity(),
                   [](double a, double b) { return std::max(a, b); });
}

std::optional<std::pair<double, double>> yRange(const ChartPanel& panel, double xLow,
                                                double xHigh) {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    // Callers pass (1, 0) to mean every x.
    const bool all = xLow > xHigh;
    for (const auto& series : panel.series) {
        for (const Point& p : series.points) {
            if (std::isfinite(p.y) && (all || (p.x >= xLow && p.x <= xHigh))) {
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            }
        }
    }
    // low stays +infinity and high stays -infinity when no point qualified.
    if (low > high) {
        return std::nullopt;
    }
    return std::make_pair(low, high);
}

const char* paletteColour(int index) {
    static constexpr const char* kColours[] = {"#1f5fbf", "#e07b00", "#2a9d3a",
                                               "#8e44ad", "#7f7f7f", "#17a2b8"};
    constexpr int count = sizeof kColours / sizeof kColours[0];
    // The second modulo brings negative indices into range: -1 gives 5, the last colour.
    return kColours[((index % count) + count) % count];
}

}  // namespace charts

/*
 * Reduces a series to at most two points per pixel column, plus the nearest outside point on each
 * side of the x window. The per-column index buffers are members, so repeated calls reuse their
 * storage.
 */
#include "charts/Decimation.h"

#include <algorithm>
#include <cmath>

namespace charts {

namespace {
// Marks a column or side that has no point yet.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
}

void MinMaxDecimator::reduce(const std::vector<Point>& points, double xLow, double xHigh,
                             int columns, std::vector<Point>& out) {
    const auto count = static_cast<std::size_t>(std::max(columns, 1));
    m_low.assign(count, kNone);
    m_high.assign(count, kNone);
    std::size_t before = kNone;
    std::size_t after = kNone;
    // A zero or reversed window counts as one unit wide, so scale stays finite.
    const double span = xHigh > xLow ? xHigh - xLow : 1.0;
    const double scale = static_cast<double>(count) / span;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        if (!std::isfinite(p.y) || !std::isfinite(p.x)) {
            continue;
        }
        if (p.x < xLow) {
            if (before == kNone || p.x > points[before].x) {
                before = i;
            }
            continue;
        }
        if (p.x > xHigh) {
            if (after == kNone || p.x < points[after].x) {
                after = i;
            }
            continue;
        }
        // x equal to xHigh would land in column count, so it is clamped into the last column: with
        // xLow 0, xHigh 10 and 5 columns, scale is 0.5 and x = 10 gives 5, which becomes 4.
        const auto column = std::min(count - 1, static_cast<std::size_t>((p.x - xLow) * scale));
        // Strict comparisons keep the first of equal y values.
        if (m_low[column] == kNone || p.y < points[m_low[column]].y) {
            m_low[column] = i;
        }
        if (m_high[column] == kNone || p.y > points[m_high[column]].y) {
            m_high[column] = i;
        }
    }
    out.clear();
    if (before != kNone) {
        out.push_back(points[before]);
    }
    for (std::size_t column = 0; column < count; ++column) {
        const std::size_t low = m_low[column];
        if (low == kNone) {
            continue;
        }
        const std::size_t high = m_high[column];
        // The lower index goes first, so the two points keep their input order. Columns are
        // emitted left to right, so the output is in column order whatever the input order.
        out.push_back(points[std::min(low, high)]);
        if (high != low) {
            out.push_back(points[std::max(low, high)]);
        }
    }
    if (after != kNone) {
        out.push_back(points[after]);
    }
}

}  // namespace charts

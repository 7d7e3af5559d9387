#pragma once

// Axis ticks at round values: 1, 2 or 5 times a power of ten, so that an engineer reads a
// value off the chart without working out the step.

#include <string>
#include <utility>
#include <vector>

namespace charts {

struct AxisTicks {
    double step = 1;
    // Digits after the decimal point that every tick label needs.
    int decimals = 0;
    // The ticks inside [low, high], in ascending order.
    std::vector<double> values;
};

// The smallest round step that puts at most maxTicks ticks in [low, high]. low and high must
// be finite with low < high and maxTicks at least 2; otherwise raises an error text.
AxisTicks roundTicks(double low, double high, int maxTicks);

// The data's range with 5 % of room on each side; a single value gets room of its own so
// that an axis is never empty.
std::pair<double, double> paddedRange(std::pair<double, double> range);

// The tick's label with `decimals` digits ("-10", "2.5"); never "-0".
std::string tickLabel(double value, int decimals);

}  // namespace charts

/*
 * Picks chart tick positions at round steps, formats their labels and pads data ranges.
 * `roundTicks` tries steps of 1, 2 and 5 times a power of ten, starting at the decade of the rough
 * step and going upward, and stops at the first step whose ticks fit. `tickLabel` prints values
 * with the decimals `roundTicks` reports, and `paddedRange` widens a range before ticks are
 * chosen.
 */
#include "charts/AxisTicks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace charts {

AxisTicks roundTicks(double low, double high, int maxTicks) {
    if (!std::isfinite(low) || !std::isfinite(high) || !(low < high) || maxTicks < 2) {
        throw std::string(
            "Axis ticks need a finite range with low below high and room for two "
            "ticks, not [" +
            std::to_string(low) + ", " + std::to_string(high) + "] with " +
            std::to_string(maxTicks));
    }
    // Example: [0, 7] with 5 ticks gives a rough step of 1.75 and exponent 0. Step 1 needs 8
    // ticks, too many. Step 2 gives 0, 2, 4, 6, so the step is 2 with 0 decimals.
    const double rough = (high - low) / (maxTicks - 1);
    int exponent = static_cast<int>(std::floor(std::log10(rough)));
    AxisTicks ticks;
    for (;; ++exponent) {
        const double decade = std::pow(10.0, exponent);
        bool found = false;
        for (double mantissa : {1.0, 2.0, 5.0}) {
            const double step = mantissa * decade;
            // A tick count works when the ticks from the first multiple fit the limit.
            const double first = std::ceil(low / step - 1e-9);
            const double last = std::floor(high / step + 1e-9);
            if (last - first + 1 <= maxTicks) {
                ticks.step = step;
                ticks.decimals = exponent < 0 ? -exponent : 0;
                for (double k = first; k <= last; ++k) {
                    ticks.values.push_back(k * step);
                }
                found = true;
                break;
            }
        }
        if (found) {
            return ticks;
        }
    }
}

std::string tickLabel(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string label(text);
    // A label made only of '-', '0' and '.' is a negative zero, such as "-0.00", and loses its
    // sign.
    if (label.find_first_not_of("-0.") == std::string::npos && label.front() == '-') {
        label.erase(0, 1);
    }
    return label;
}

std::pair<double, double> paddedRange(std::pair<double, double> range) {
    // A single value gets room of at least 1, or 5 % of its size. Example: 3 gives [2, 4].
    if (range.second <= range.first) {
        const double room = std::max(1.0, std::fabs(range.first) * 0.05);
        return {range.first - room, range.second + room};
    }
    const double margin = 0.05 * (range.second - range.first);
    return {range.first - margin, range.second + margin};
}

}  // namespace charts

#pragma once

// Reduces a series to what a picture of a given width can show: in each pixel column the
// lowest and the highest point, in their original order. A line through the result covers
// exactly the pixels a line through every point would, so 100,000 frequencies draw as fast
// as a thousand.

#include <cstddef>
#include <vector>

namespace charts {

struct Point {
    double x = 0;
    double y = 0;
};

class MinMaxDecimator {
  public:
    // Points of x outside [xLow, xHigh] are left out, except the nearest one on each side,
    // so that a line still runs to the plot's edges. Non-finite y are left out. The points
    // need not be sorted; out is replaced (its storage reused), with at most 2 * columns + 2
    // points. columns below 1 count as 1.
    void reduce(const std::vector<Point>& points, double xLow, double xHigh, int columns,
                std::vector<Point>& out);

  private:
    std::vector<std::size_t> m_low;
    std::vector<std::size_t> m_high;
};

}  // namespace charts

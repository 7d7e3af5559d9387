/*
 * Places labels greedily, left to right, in the first of two rows with room. Labels arrive sorted
 * by centre, so the last label placed in a row is the only one a new label could touch.
 */
#include "charts/EdgeLabels.h"

#include <algorithm>
#include <array>
#include <limits>

namespace charts {

std::vector<PlacedLabel> placeEdgeLabels(const std::vector<EdgeLabel>& labels, double plotWidth,
                                         double gap) {
    constexpr int kRows = 2;
    std::array<double, kRows> rowEnd;
    rowEnd.fill(-std::numeric_limits<double>::infinity());
    std::vector<PlacedLabel> placed;
    placed.reserve(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const double width = labels[i].width;
        const double left =
            std::clamp(labels[i].centre - width / 2, 0.0, std::max(0.0, plotWidth - width));
        for (int row = 0; row < kRows; ++row) {
            // With gap 6, a row ending at 150 takes a label only from left 156 on.
            if (left >= rowEnd[row] + gap) {
                rowEnd[row] = left + width;
                placed.push_back({i, row, left});
                break;
            }
        }
    }
    return placed;
}

}  // namespace charts

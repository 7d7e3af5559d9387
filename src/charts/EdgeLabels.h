#pragma once

// Band-edge labels along the top of a chart: each wants to sit centred over its edge; those
// that would touch one already placed go to a second row, and those that fit in neither row
// are left out, so that no two labels ever overprint.

#include <cstddef>
#include <vector>

namespace charts {

struct EdgeLabel {
    double centre = 0;  // pixels from the plot's left side
    double width = 0;   // pixels
};

struct PlacedLabel {
    std::size_t index = 0;  // into the labels given
    int row = 0;            // 0 next to the plot, 1 above it
    double left = 0;        // pixels, kept inside [0, plotWidth]
};

// labels in ascending order of centre; gap: the least room between two labels of a row.
std::vector<PlacedLabel> placeEdgeLabels(const std::vector<EdgeLabel>& labels, double plotWidth,
                                         double gap);

}  // namespace charts

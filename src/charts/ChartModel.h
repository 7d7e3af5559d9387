#pragma once

// What a chart shows, apart from how it is drawn: the SVG writer, the Qt window and the
// report all draw the same model, so that they cannot tell different stories.

#include <optional>
#include <string>
#include <vector>

#include "charts/Decimation.h"

namespace charts {

struct ChartSeries {
    std::string name;
    // Every point; renderers reduce them to their width. Non-finite y are gaps.
    std::vector<Point> points;
    int colour = 0;  // index into the palette
    bool dashed = false;
};

struct ChartPanel {
    std::string yTitle;
    std::vector<ChartSeries> series;
};

struct ChartModel {
    // The first line is the title; the others say whose data, from when and where.
    std::vector<std::string> header;
    std::string xTitle;
    ChartPanel main;
    // The difference between two characterizations, drawn beneath the main panel.
    std::optional<ChartPanel> difference;
    // Band edges: x values with their labels.
    std::vector<double> edges;
    std::vector<std::string> edgeLabels;
    // Frequencies that failed the criteria, marked along the x axis.
    std::vector<double> marks;
    std::string marksName;

    // The x range of every series; low == high when all points sit at one x.
    double xLow() const;
    double xHigh() const;
};

// The y range of a panel's finite values in [xLow, xHigh] (all of them when xLow > xHigh);
// nullopt when it has none.
std::optional<std::pair<double, double>> yRange(const ChartPanel& panel, double xLow, double xHigh);

// Colours as "#rrggbb", cycling.
const char* paletteColour(int index);
inline constexpr const char* kMarkColour = "#d01010";

}  // namespace charts

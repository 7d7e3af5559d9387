#pragma once

// The options of plot, shared by rcvrchar, which reads the input and writes SVG itself, and
// rcvrchar-gui, which draws PNG.

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "charts/ChartModel.h"

namespace cli {

struct PlotOptions {
    std::string input;
    std::string output;
    std::string view = "power";
    int width = 1000;
    int height = 600;
    std::string frequency;
    std::string compare;
    bool compareBackup = false;
};

void addPlotOptions(CLI::App& command, PlotOptions& options);

// Raises an error text naming the local path when the output is a folder or not a picture
// plot draws.
void checkPlotOutput(const PlotOptions& options);

bool plotsSvg(const PlotOptions& options);

// The chart of the input, with its overlay; raises an error text naming the file when the
// input is not one plot reads or holds nothing to draw.
charts::ChartModel plotChart(const PlotOptions& options);

// The arguments after "plot" that give rcvrchar-gui the same options.
std::vector<std::string> plotArguments(const PlotOptions& options);

}  // namespace cli

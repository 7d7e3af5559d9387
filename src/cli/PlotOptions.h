#pragma once

// The options of plot, shared by rcvrchar, which checks the files and hands over, and
// rcvrchar-gui, which draws.

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace cli {

struct PlotOptions {
    std::string input;
    std::string output;
    std::string view = "power";
    int width = 1000;
    int height = 600;
};

void addPlotOptions(CLI::App& command, PlotOptions& options);

// Raises an error text naming the local path when the input is not a file plot reads or the
// output is a folder.
void checkPlotFiles(const PlotOptions& options);

// The arguments after "plot" that give rcvrchar-gui the same options.
std::vector<std::string> plotArguments(const PlotOptions& options);

}  // namespace cli

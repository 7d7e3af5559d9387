#pragma once

// The command line of rcvrchar-gui, here so that its manual page and completion are made from
// the same definitions as rcvrchar's, without Qt.

#include <CLI/CLI.hpp>

#include "cli/AnalyzerOptions.h"
#include "cli/PlotOptions.h"

namespace cli {

struct GuiCommandLine {
    AnalyzerOptions analyzer;
    PlotOptions plot;
    CLI::App* plotCommand = nullptr;
};

void defineGuiCommandLine(CLI::App& app, GuiCommandLine& line);

}  // namespace cli

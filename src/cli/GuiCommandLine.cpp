/*
 * Builds the rcvrchar-gui command line: the analyzer options on the top level and a plot
 * subcommand with the plot options, whose pointer is kept in line.plotCommand.
 */
#include "cli/GuiCommandLine.h"

namespace cli {

void defineGuiCommandLine(CLI::App& app, GuiCommandLine& line) {
    app.description(
        "The receiver characterization dialog in a desktop window, and characterization "
        "charts drawn to files");
    addAnalyzerOptions(app, line.analyzer);
    line.plotCommand = app.add_subcommand("plot");
    addPlotOptions(*line.plotCommand, line.plot);
}

}  // namespace cli

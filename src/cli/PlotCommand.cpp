// rcvrchar plot FILE -o OUT.svg|OUT.png: checks the files here, so that a wrong one is refused
// alike with or without the window's program, and hands the drawing to rcvrchar-gui.

#include <memory>

#include "cli/CommandRegistry.h"
#include "cli/GuiProgram.h"
#include "cli/PlotOptions.h"

namespace {

cli::CommandRegistration registration("plot", [](CLI::App& app) -> std::function<int()> {
    auto options = std::make_shared<cli::PlotOptions>();
    cli::addPlotOptions(app, *options);
    return [options]() -> int {
        cli::checkPlotFiles(*options);
        std::vector<std::string> arguments{"plot"};
        for (auto& argument : cli::plotArguments(*options)) {
            arguments.push_back(std::move(argument));
        }
        return cli::runGuiProgram("plot", arguments);
    };
});

}  // namespace

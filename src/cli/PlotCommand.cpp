// rcvrchar plot FILE -o OUT.svg|OUT.png: draws a stored characterization, a raw result file with
// its failing frequencies, or a raw measured-data CSV at one frequency, without a display. SVG
// is written here; PNG needs Qt, so it is handed to rcvrchar-gui once the input has been read.

#include <iostream>
#include <memory>

#include "charts/SvgChart.h"
#include "cli/CommandRegistry.h"
#include "cli/GuiProgram.h"
#include "cli/PlotOptions.h"
#include "platform/WholeFile.h"

namespace {

cli::CommandRegistration registration("plot", [](CLI::App& app) -> std::function<int()> {
    auto options = std::make_shared<cli::PlotOptions>();
    cli::addPlotOptions(app, *options);
    return [options]() -> int {
        cli::checkPlotOutput(*options);
        const charts::ChartModel model = cli::plotChart(*options);
        if (!cli::plotsSvg(*options)) {
            std::vector<std::string> arguments{"plot"};
            for (auto& argument : cli::plotArguments(*options)) {
                arguments.push_back(std::move(argument));
            }
            return cli::runGuiProgram("plot", arguments);
        }
        platform::writeWholeFile(options->output,
                                 charts::chartSvg(model, options->width, options->height),
                                 "the plot file");
        std::cout << "Wrote " << options->output << "\n";
        return 0;
    };
});

}  // namespace

#include "gui/GuiPlot.h"

#include <iostream>

#include "frontends/qt/PlotRenderer.h"

namespace gui {

int plot(const cli::PlotOptions& options) {
    cli::checkPlotFiles(options);
    qtui::OffscreenApplicationScope scope;
    qtui::plotCharacterizationFile(options.input, options.output,
                                   qtui::chartViewFromName(options.view),
                                   QSize(options.width, options.height));
    std::cout << "Wrote " << options.output << "\n";
    return 0;
}

}  // namespace gui

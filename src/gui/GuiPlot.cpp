/*
 * Writes a chart to a file without a display: the output is checked first, the chart model is
 * built from the options, and it is then written as SVG text or drawn as a PNG.
 */
#include "gui/GuiPlot.h"

#include <iostream>

#include "charts/SvgChart.h"
#include "frontends/qt/PlotRenderer.h"
#include "platform/WholeFile.h"

namespace gui {

int plot(const cli::PlotOptions& options) {
    cli::checkPlotOutput(options);
    const charts::ChartModel model = cli::plotChart(options);
    if (cli::plotsSvg(options)) {
        platform::writeWholeFile(options.output,
                                 charts::chartSvg(model, options.width, options.height),
                                 "the plot file");
    } else {
        // The scope stays alive for the whole PNG drawing below and ends with this branch.
        qtui::OffscreenApplicationScope scope;
        qtui::writeChartPng(model, options.output, QSize(options.width, options.height));
    }
    std::cout << "Wrote " << options.output << "\n";
    return 0;
}

}  // namespace gui

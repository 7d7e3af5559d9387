#pragma once

// Draws a chart model as a standalone SVG document: round ticks on both axes, band-edge
// labels that never overprint, series reduced to the picture's width, failing frequencies
// marked, a legend, and the difference panel beneath when the model has one.

#include <string>

#include "charts/ChartModel.h"

namespace charts {

// idPrefix keeps the clip paths of several charts in one page apart. Raises an error text for
// a size below 50 pixels a side.
std::string chartSvg(const ChartModel& model, int width, int height,
                     const std::string& idPrefix = "chart");

// Text with &, <, > and quotes escaped for XML.
std::string xmlEscaped(const std::string& text);

}  // namespace charts

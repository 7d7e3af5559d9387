#pragma once

// Charts of one receiver's characterization: compression power or compression phase
// against frequency, one line per compression level, band edges, failing frequencies and a
// header saying whose data it is. What a chart shows is decided in charts/; this draws it
// with Qt.

#include <QString>
#include <QtCharts/QChart>
#include <memory>

#include "charts/ChartBuilder.h"
#include "frontends/qt/ModelChart.h"

namespace qtui {

using charts::CharacterizationData;
using charts::ChartView;
using charts::chartViewFromName;
using charts::loadCharacterization;

// Raises an error text when the data has nothing finite to draw.
std::unique_ptr<ModelChart> makeCharacterizationChart(const CharacterizationData& data,
                                                      ChartView view);

}  // namespace qtui

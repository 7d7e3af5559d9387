/*
 * Wraps the model that charts::characterizationChart builds for the data and view in a Qt
 * ModelChart.
 */
#include "frontends/qt/CharacterizationChart.h"

namespace qtui {

std::unique_ptr<ModelChart> makeCharacterizationChart(const CharacterizationData& data,
                                                      ChartView view) {
    return std::make_unique<ModelChart>(charts::characterizationChart(data, view));
}

}  // namespace qtui

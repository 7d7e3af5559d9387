#pragma once

// Turns characterizations and measured sweeps into chart models. Data with nothing finite to
// draw raises an error text instead of giving an empty chart.

#include <string>

#include "charts/CharacterizationData.h"
#include "charts/ChartModel.h"
#include "charts/MeasuredSweep.h"

namespace charts {

enum class ChartView { CompressionPower, CompressionPhase };

// Parses "power" or "phase"; raises an error text for anything else.
ChartView chartViewFromName(const std::string& name);

// "0.05 dB"
std::string levelSeriesName(double levelDb);

// One series per compression level against frequency in GHz, band edges, failing frequencies
// marked, and a header naming the instrument, receiver, date and file.
ChartModel characterizationChart(const CharacterizationData& data, ChartView view);

// `now` solid over `before` dashed, and beneath them now minus before at the frequencies both
// have.
ChartModel comparisonChart(const CharacterizationData& now, const CharacterizationData& before,
                           ChartView view);

// Reading (Mag, dB) against received power (dBm) at the sweep's frequency.
ChartModel sweepChart(const MeasuredSweep& sweep, const std::string& receiver,
                      const DataSource& source);

// "12.8 GHz", "500 MHz"
std::string frequencyLabel(double hz);

}  // namespace charts

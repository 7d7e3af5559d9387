#pragma once

// One frequency's row of a raw measured-data CSV ("Freq,Rec Pow(p),Mag(p),Phase(p),..."):
// the receiver's reading at each power of the ladder, for a chart of reading against power.

#include <string>
#include <string_view>
#include <vector>

namespace charts {

struct MeasuredSweep {
    double frequency = 0;                 // Hz, of the row taken
    std::vector<std::string> powerNames;  // the header's "p" of each column triple
    std::vector<double> received;         // Rec Pow, dBm
    std::vector<double> magnitude;        // Mag, dB
    std::vector<double> phase;            // Phase, degrees
};

// The row whose frequency is nearest `frequency` (Hz). Raises an error text naming fileName,
// the line and what is wrong when the header or that row cannot be read, or the file has no
// rows.
MeasuredSweep readMeasuredSweep(std::string_view csv, double frequency,
                                const std::string& fileName);

// "2.5e9", "2500 MHz", "2.5GHz", "800kHz", "1e6 Hz" to Hz; raises an error text for anything
// else, or a value that is not positive and finite.
double parseFrequency(const std::string& text);

}  // namespace charts

/*
 * Holds one receiver's readings and searches them for compression points. The tables have one row
 * per power level and one column per plan frequency. Traces arrive one at a time through putTrace
 * during measurement, or all at once through setMeasurements and setWindow. search walks the
 * levels at one frequency for the point where the ratio reading falls to the compression level.
 * The store keeps its results in m_found, while each SeparateSearch reads the same tables but
 * keeps its own Found. m_fullColumns, m_firstColumn and m_allFinite cache what the bulk setters
 * know, and filing a single trace resets them.
 */
#include <string>

#include "config/NAData.h"
#include "config/NumberText.h"
#include "engine/CompressionData.h"

namespace engine {

namespace {

// The LFE flag chooses between the two band tables of the configuration.
const BandDefaults& bandRecord(const CNAData& config, bool lfe, int band) {
    return lfe ? config.GetLFEBandDefaults(band) : config.GetBandDefaults(band);
}

// A band's points: evenly spaced from start to stop; a one-point band is its start.
void appendBandPoints(std::vector<double>& out, const BandDefaults& band) {
    // A band of 4 points from 10 to 40 gives a step of (40 - 10) / 3 = 10 and the points 10, 20,
    // 30, 40; zero or negative counts add nothing.
    const int n = band.m_points;
    if (n <= 0) {
        return;
    }
    if (n == 1) {
        out.push_back(band.m_startFreq);
        return;
    }
    const double step = (band.m_stopFreq - band.m_startFreq) / (n - 1.0);
    for (int k = 0; k < n; ++k) {
        out.push_back(band.m_startFreq + k * step);
    }
}

}  // namespace

void CCompressionData::loadTestParameters(CNAData& config, int minBand) {
    m_firstBand = minBand;
    m_spamClipPower = config.GetConstant("SPAMClipPower");
    m_calPowDelta = config.GetConstant("CalPowDelta");
    m_minCompStepRatio = static_cast<float>(config.GetConstant("minCompStepRatio"));
    m_maxMeasuredFrequency = config.GetConstant("MaxMeasuredFrequency");

    // Reset first so that a configuration without option 210 or 410 does not keep an earlier
    // call's flag.
    m_option210 = false;
    for (const auto& option : config.GetOptions()) {
        if (option == "210" || option == "410") {
            m_option210 = true;
        }
    }

    m_lfe = config.GetLFEMode();
    int cutOffBand = 0;
    if (m_lfe) {
        cutOffBand =
            TruncateToInt(config.GetConstant("LFEtestifbwCutOffBand"), "LFEtestifbwCutOffBand");
    }

    // Clearing makes each call replace the plan instead of extending it; the measured tables are
    // left alone.
    m_bandStarts.clear();
    m_bandStops.clear();
    m_frequencies.clear();
    m_bandPoints.clear();
    m_bandIfbws.clear();
    m_bandRefPowers.clear();
    m_bandPowerLimits.clear();
    m_lowFrequencies.clear();

    int band = 0;
    while (band < minBand && bandRecord(config, m_lfe, band).m_points == 0) {
        ++band;
    }
    // Bands below minBand are not measured; their points go only to the low-frequency list.
    for (; band < minBand; ++band) {
        appendBandPoints(m_lowFrequencies, bandRecord(config, m_lfe, band));
    }

    const char* lastBandKey = m_lfe ? "LFEmaxband" : "maxband";
    m_lastBand = TruncateToInt(config.GetConstant(lastBandKey), lastBandKey);
    m_t3951 = config.GetModel().find("T3951") != std::string::npos;

    for (int b = minBand; b <= m_lastBand; ++b) {
        const BandDefaults& record = bandRecord(config, m_lfe, b);
        // For T3951 models the plan ends before the first band starting at or above
        // MaxMeasuredFrequency, and m_lastBand drops to match: with bands 0 to 5 and band 3
        // starting above it, bands 0 to 2 are kept and m_lastBand becomes 2.
        if (m_t3951 && record.m_startFreq >= m_maxMeasuredFrequency) {
            m_lastBand = b - 1;
            break;
        }
        m_bandStarts.push_back(record.m_startFreq);
        m_bandStops.push_back(record.m_stopFreq);
        double ifbw;
        if (m_lfe) {
            // With a cut-off band of 4, LFE bands up to 4 use LFEtestifbw and bands from 5 on use
            // LFEcutofftestifbw.
            ifbw = config.GetConstant(b > cutOffBand ? "LFEcutofftestifbw" : "LFEtestifbw");
        } else {
            ifbw = config.GetConstant("testifbw");
        }
        // Each per-band vector gains one entry per band, so entry b - minBand describes band b.
        m_bandIfbws.push_back(ifbw);
        m_bandPoints.push_back(static_cast<double>(record.m_points));
        m_bandRefPowers.push_back(config.GetConstant("refpower"));
        m_bandPowerLimits.push_back(record.m_powerLimit);
        appendBandPoints(m_frequencies, record);
    }
}

}  // namespace engine

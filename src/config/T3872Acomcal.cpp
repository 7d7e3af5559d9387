/*
 * Fills a calibration's band table from a CSV block and reads the model's optional "Order / Power"
 * block into constants and the test order. It also counts steps and walks the bands from minband
 * to maxband. Band rows are checked as they are read: a point count of 1, below 0 or above
 * kMaxBandPoints throws a message naming the band, block and source file. ReadSequence runs the
 * base class's reading first, then opens the same file again through ConfigurationFile for these
 * settings, so the base reading runs even when the block is absent.
 */
#include "config/T3872Acomcal.h"

#include "config/ConfigurationFile.h"
#include "config/NumberText.h"
#include "config/Split.h"
#include "platform/NumberText.h"

namespace {

// The message names only the block and source, not the model as ConfigurationFile::Column does.
void Require(const CCSVTable& table, const std::string& name, const std::string& source,
             std::vector<std::string>& values) {
    if (!table.GetColumn(name, values)) {
        throw "Column \"" + name + "\" is missing from block \"" + table.GetName() + "\" in " +
            source;
    }
}

constexpr std::int32_t kMaxBandPoints = 100001;

}  // namespace

void CT3872Acomcal::BuildBands(const CCSVTable& bandTable, bool lfe) {
    std::vector<std::string> calibrations = CalibrationsForPorts(RequiredPorts());
    std::map<int, BandDefaults>& bands = BandMap(lfe);
    // The lfe or non-lfe map is emptied first, so bands from an earlier call never survive. A
    // throw part way through leaves only the rows read before it.
    bands.clear();
    std::vector<std::string> numbers, starts, stops, points, limits;
    Require(bandTable, "BandNum", GetSourcePath(), numbers);
    Require(bandTable, "Start_freq", GetSourcePath(), starts);
    Require(bandTable, "Stop_freq", GetSourcePath(), stops);
    // Points and PowerLimit are optional. Without Points every band takes pntsperband truncated to
    // an int. Without PowerLimit, m_powerLimit keeps BandDefaults' default.
    bool hasPoints = bandTable.GetColumn("Points", points);
    bool hasLimits = bandTable.GetColumn("PowerLimit", limits);
    std::int32_t defaultPoints = 0;
    if (!hasPoints) {
        defaultPoints = TruncateToInt(GetConstant("pntsperband"), "pntsperband");
    }
    for (std::size_t row = 0; row < numbers.size(); ++row) {
        for (const auto& name : calibrations) {
            SetCurrentCalibration(name);
        }
        BandDefaults band;
        band.m_startFreq = platform::leadingDouble(starts[row]);
        band.m_stopFreq = platform::leadingDouble(stops[row]);
        band.m_points = hasPoints ? platform::leadingInteger(points[row]) : defaultPoints;
        if (hasLimits) {
            band.m_powerLimit = platform::leadingDouble(limits[row]);
        }
        // The engine spreads a band's points evenly from start to stop.
        if (band.m_points < 0 || band.m_points == 1) {
            throw "Band " + numbers[row] + " of block \"" + bandTable.GetName() + "\" has " +
                std::to_string(band.m_points) + " points in " + GetSourcePath() +
                "; a band needs 0 or at least 2";
        }
        // The band is swept in one go; more points than a sweep takes would only exhaust memory.
        if (band.m_points > kMaxBandPoints) {
            throw "Band " + numbers[row] + " of block \"" + bandTable.GetName() + "\" has " +
                std::to_string(band.m_points) + " points in " + GetSourcePath() +
                "; a sweep takes at most " + std::to_string(kMaxBandPoints);
        }
        // Band numbers are map keys, so a repeated BandNum keeps the later row.
        bands[platform::leadingInteger(numbers[row])] = band;
    }
}

void CT3872Acomcal::ReadSequence(const std::string& path) {
    CNAData::ReadSequence(path);
    ConfigurationFile file(path, GetOptions(), GetModel(),
                           "CT3872Acomcal::ReadSequence Can't open file ");
    // No block leaves the order and powers as the base reading set them.
    const CCSVTable* block = file.OptionalBlock("Order / Power");
    if (block == nullptr) {
        return;
    }
    auto selections = file.Column(*block, "Selection");
    // The value column is chosen by the model's token, so Token() throws here when the file's
    // first cell does not list the model.
    auto values = file.SelectedColumn(*block, {file.Token()});
    for (std::size_t row = 0; row < selections.size(); ++row) {
        std::vector<std::string> parts;
        Split(values[row], parts, ",", '&');
        const std::string& selection = selections[row];
        // Rows are matched by substring in this order, so a selection containing both "Power" and
        // "Order" counts as Power. Rows matching none of the three are ignored.
        if (selection.find("Power") != std::string::npos) {
            if (parts.size() < 2) {
                throw "The \"Order / Power\" row \"" + selection + "\" of model " + GetModel() +
                    " in " + path + " needs two powers, start and stop, but reads \"" +
                    values[row] + "\"";
            }
            // Only the first two parts are used; any extra parts are ignored.
            SetConstant("teststartpower", platform::leadingDouble(parts[0]));
            SetConstant("teststoppower", platform::leadingDouble(parts[1]));
        } else if (selection.find("Order") != std::string::npos) {
            SetOrder(parts);
        } else if (selection.find("Minband") != std::string::npos) {
            if (parts.empty()) {
                throw "The \"Order / Power\" row \"" + selection + "\" of model " + GetModel() +
                    " in " + path + " needs a band number";
            }
            SetConstant("minband", platform::leadingDouble(parts[0]));
        }
    }
}

// Sums each calibration's sub-count and multiplies by the number of bands. With minband 1, maxband
// 4 and sub-counts 2 and 3 this gives 5 × 4 = 20.
int CT3872Acomcal::StepCount(const std::vector<std::string>& calibrationNames) const {
    int subSteps = 0;
    for (const auto& name : calibrationNames) {
        subSteps += Calibration(name).SubCount();
    }
    int bands = TruncateToInt(GetConstant("maxband") - GetConstant("minband") + 1.0,
                              "maxband - minband + 1");
    // In double: the product of two ints may not fit one.
    return TruncateToInt(static_cast<double>(subSteps) * bands, "sub-steps times bands");
}

bool CT3872Acomcal::FirstBand() {
    // FirstBand always reports a band, even when minband is above maxband.
    SetCurrentBand(TruncateToInt(GetConstant("minband"), "minband"));
    return true;
}

bool CT3872Acomcal::NextBand() {
    // The comparison is made in double against maxband, so minband 1 and maxband 3 walk the bands
    // 1, 2, 3.
    if (GetCurrentBand() < GetConstant("maxband")) {
        SetCurrentBand(TruncateToInt(GetCurrentBand() + 1.0, "band"));
        return true;
    }
    return false;
}

// Trace readback through the analyzer's measurement objects, addressed by name.

#include <algorithm>
#include <array>
#include <string_view>

#include "analyzer/NetworkAnalyzerClass.h"
#include "platform/UpperCase.h"

using automation::queryInterface;
using platform::upperCased;

namespace {

// Pairs a format name with the code the trace read expects.
struct TraceFormat {
    std::string_view name;
    int code;
};

// In the order the names are tested.
constexpr std::array<TraceFormat, 8> traceFormats{{
    {"LOGMAG", 1},
    {"LINMAG", 0},
    {"PHASE", 2},
    {"PHASE UNWRAPPED", 9},
    {"PHASE POSITIVE", 14},
    {"DELAY", 5},
    {"REAL", 6},
    {"IMAGINARY", 7},
}};

// The data location every trace read uses.
constexpr int traceLocation = 2;

// The read's code for an upper-cased format name.
int formatCode(const std::string& upper) {
    // An exact match on the upper-cased name in table order, so "PHASE UNWRAPPED" is never taken
    // for "PHASE".
    const auto match = std::find_if(traceFormats.begin(), traceFormats.end(),
                                    [&](const TraceFormat& f) { return f.name == upper; });
    if (match == traceFormats.end()) {
        throw std::string("CNetworkAnalyzer::readdata " + upper + "Is not a recognized format");
    }
    return match->code;
}

}  // namespace

// Both maps are cleared and rebuilt from items 1 to count; an item lacking either interface
// throws, leaving only the items before it listed.
void CNetworkAnalyzer::refreshmeasurements() {
    auto collection =
        queryInterface<automation::MeasurementCollection>(application()->measurements());
    if (!collection) {
        throw std::string(
            "CNetworkAnalyzer::refreshmeasurements: the analyzer application offers no "
            "measurement collection");
    }
    // Rebuilt from scratch: a redefined measurement must not keep its deleted predecessor.
    clearmeasurements();
    const int count = collection->count();
    for (int i = 1; i <= count; ++i) {
        std::shared_ptr<automation::Object> item = collection->item(i);
        auto measurement = queryInterface<automation::Measurement>(item);
        auto data = queryInterface<automation::MeasurementData>(item);
        if (!measurement || !data) {
            throw std::string("CNetworkAnalyzer::refreshmeasurements: measurement " +
                              std::to_string(i) + " of " + std::to_string(count) +
                              " offers no measurement data");
        }
        const std::string name = measurement->name();
        // emplace keeps the first entry for a name, so when two measurements share a name both
        // maps hold the first one.
        m_measurementObjects.emplace(name, std::move(item));
        m_measurements.emplace(name, std::move(data));
    }
}

void CNetworkAnalyzer::clearmeasurements() {
    m_measurements.clear();
    m_measurementObjects.clear();
}

long CNetworkAnalyzer::readtrace(automation::MeasurementData& data, const std::string& name,
                                 const std::string& format, std::span<float> destination) {
    // An unknown format throws before the buffer or the analyzer is touched.
    const int code = formatCode(format);
    const std::string what =
        "CNetworkAnalyzer::readdata " + format + " of measurement \"" + name + "\"";
    // A negative point count, or a buffer smaller than the channel's count, is refused before
    // reading; for example, 201 points into a 200-value buffer throws.
    if (m_numberOfPoints < 0 || destination.size() < static_cast<std::size_t>(m_numberOfPoints)) {
        throw std::string(what + ": the buffer holds " + std::to_string(destination.size()) +
                          " values, the channel has " + std::to_string(m_numberOfPoints) +
                          " points");
    }
    // The read reports how many points it delivered; one short reply says nothing about the
    // channel, whose count the next read must still ask for.
    long delivered = m_numberOfPoints;
    // delivered goes in as the channel's point count and comes back as the number actually read.
    const long status = data.readData(traceLocation, code, delivered, destination);
    if (status != 0) {
        throw std::string(what + " failed with status " + std::to_string(status));
    }
    // The returned count may be below the channel's count, but never negative and never past the
    // buffer.
    if (delivered < 0 || destination.size() < static_cast<std::size_t>(delivered)) {
        throw std::string(what + ": the analyzer delivered " + std::to_string(delivered) +
                          " points, the buffer holds " + std::to_string(destination.size()));
    }
    return delivered;
}

long CNetworkAnalyzer::readdata(const std::string& name, const std::string& format,
                                std::span<float> destination) {
    const std::string upper = platform::upperCased(format);
    // The format is checked first, so an unknown format is reported even when the measurement name
    // is also unknown.
    formatCode(upper);
    const auto found = m_measurements.find(name);
    if (found == m_measurements.end()) {
        throw std::string("CNetworkAnalyzer::readdata " + upper + " of measurement \"" + name +
                          "\": no such measurement among the " +
                          std::to_string(m_measurements.size()) + " last listed by the analyzer");
    }
    return readtrace(*found->second, name, upper, destination);
}

float CNetworkAnalyzer::readcurrentvalue(const std::string& format) {
    const std::string upper = platform::upperCased(format);
    formatCode(upper);
    const std::string name = currentmeasurement()->name();
    // Queried again on each call from the current object, so it follows whatever measurement is
    // current now.
    m_pCurrentMeasurementData =
        queryInterface<automation::MeasurementData>(m_pCurrentMeasurementObject);
    if (!m_pCurrentMeasurementData) {
        throw std::string("CNetworkAnalyzer::readdata " + upper + " of measurement \"" + name +
                          "\": it offers no measurement data");
    }
    // At least one slot is allocated; for example, with 0 points the buffer has 1 value, the size
    // check passes, and the read starts from a count of 0.
    std::vector<float> trace(static_cast<std::size_t>(std::max(m_numberOfPoints, 1L)));
    // A read that delivers no points throws rather than returning a value that was never written.
    if (readtrace(*m_pCurrentMeasurementData, name, upper, trace) < 1) {
        throw std::string("CNetworkAnalyzer::readdata " + upper + " of measurement \"" + name +
                          "\": the analyzer delivered no points");
    }
    return trace.front();
}

/*
 * Maps Measurement, MeasurementData and MeasurementCollection calls onto SCPI messages keyed by
 * the measurement number. The collection takes a snapshot: list() reads the numbers, then all the
 * names in one combined query. item() hands each measurement its snapshot name, which answers only
 * its first name() call. readData sets the format and reads the formatted trace in one message,
 * then copies as many values as fit.
 */
#include <algorithm>
#include <charconv>
#include <utility>

#include "analyzer/remote/MessageQueries.h"
#include "analyzer/remote/RemoteObjects.h"

namespace remote {
namespace {

// The automation's format codes and the instrument's words for them.
const char* formatWord(int code) {
    switch (code) {
        case 0:
            return "MLIN";
        case 1:
            return "MLOG";
        case 2:
            return "PHAS";
        case 5:
            return "GDEL";
        case 6:
            return "REAL";
        case 7:
            return "IMAG";
        case 9:
            return "UPH";
        case 14:
            return "PPH";
        default:
            return nullptr;
    }
}

}  // namespace

// label() is used in error text.
std::string RemoteMeasurement::label() const {
    return m_name.empty() ? "measurement " + std::to_string(m_number)
                          : "measurement '" + m_name + "'";
}

std::string RemoteMeasurement::name() {
    // The first call on a listed measurement is answered by the list's snapshot.
    if (std::exchange(m_named, false)) {
        return m_name;
    }
    m_name = m_link->queryString("SYST:MEAS" + std::to_string(m_number) + ":NAME?",
                                 "reading the name of " + label());
    return m_name;
}

std::string RemoteMeasurement::parameter() {
    return m_link->queryString("CALC:MEAS" + std::to_string(m_number) + ":PAR?",
                               "reading the parameter of " + label());
}

void RemoteMeasurement::setFirstSetting(int value) {
    m_link->command("CALC:MEAS" + std::to_string(m_number) + ":SETT1 " + std::to_string(value),
                    "setting up " + label());
}

void RemoteMeasurement::setSecondSetting(int value) {
    m_link->command("CALC:MEAS" + std::to_string(m_number) + ":SETT2 " + std::to_string(value),
                    "setting up " + label());
}

long RemoteMeasurement::readData(int location, int formatCode, long& points,
                                 std::span<float> destination) {
    constexpr long badArgument = 0x57;  // the automation layer's "invalid argument"
    const char* word = formatWord(formatCode);
    // Only location 2 is accepted. Any refusal returns before points is touched.
    if (location != 2 || word == nullptr) {
        return badArgument;
    }
    const std::string number = std::to_string(m_number);
    const std::vector<float> values = m_link->queryFloats(
        ":CALC:MEAS" + number + ":FORM " + word + ";:CALC:MEAS" + number + ":DATA? FDATA",
        "reading the trace of " + label());
    // The copy is limited by the reply, the destination and the requested points, with negative
    // points counted as 0; points is then set to the count actually copied.
    const std::size_t n = std::min(
        {values.size(), destination.size(), static_cast<std::size_t>(std::max(points, 0L))});
    std::copy_n(values.begin(), n, destination.begin());
    points = static_cast<long>(n);
    return 0;
}

// Each number must be a positive integer followed by a comma or the end of the reply. An empty
// reply gives an empty list and skips the name query.
void RemoteMeasurementCollection::list() {
    const std::string reply =
        m_link->queryString("SYST:MEAS:CAT?", "reading the list of measurements");
    m_numbers.clear();
    const char* cursor = reply.data();
    const char* end = reply.data() + reply.size();
    while (cursor < end) {
        int number = 0;
        const auto result = std::from_chars(cursor, end, number);
        if (result.ec != std::errc() || number < 1 || (result.ptr != end && *result.ptr != ',')) {
            throw "reading the list of measurements from " + m_link->resource() + ": the reply \"" +
                reply.substr(0, 80) + "\" is not a list of measurement numbers";
        }
        m_numbers.push_back(number);
        // Steps over the comma. A trailing comma, as in "1,2,", ends the loop and is accepted.
        cursor = result.ptr + (result.ptr == end ? 0 : 1);
    }
    // Whoever lists the measurements goes on to ask their names: all in one round trip.
    m_names.clear();
    if (!m_numbers.empty()) {
        m_message.clear();
        for (const int number : m_numbers) {
            // Example: numbers 1 and 3 give "SYST:MEAS1:NAME?;:SYST:MEAS3:NAME?".
            m_message += (m_message.empty() ? "SYST:MEAS" : ";:SYST:MEAS") +
                         std::to_string(number) + ":NAME?";
        }
        const std::string names = m_link->query(m_message, "reading the names of measurements");
        const auto units = responseUnits(names);
        // A name count that differs from the number count throws, so m_names and m_numbers stay
        // index-aligned.
        if (units.size() != m_numbers.size()) {
            throw "reading the names of measurements from " + m_link->resource() +
                ": the reply \"" + names.substr(0, 80) + "\" holds " +
                std::to_string(units.size()) + " names for " + std::to_string(m_numbers.size()) +
                " measurements";
        }
        for (std::string_view unit : units) {
            // Surrounding quotes are stripped when present; an unquoted unit is kept as it is.
            if (unit.size() >= 2 && unit.front() == '"' && unit.back() == '"') {
                unit = unit.substr(1, unit.size() - 2);
            }
            m_names.emplace_back(unit);
        }
    }
    m_listed = true;
}

// Every call relists, refreshing the snapshot that item() uses.
int RemoteMeasurementCollection::count() {
    list();
    return static_cast<int>(m_numbers.size());
}

// Indexes are 1-based into the snapshot, which is taken only if none exists yet. An index out of
// range returns nullptr.
std::shared_ptr<automation::Object> RemoteMeasurementCollection::item(int index) {
    if (!m_listed) {
        list();
    }
    if (index < 1 || index > static_cast<int>(m_numbers.size())) {
        return nullptr;
    }
    const auto at = static_cast<std::size_t>(index - 1);
    return std::make_shared<RemoteMeasurement>(m_link, m_numbers[at], m_names[at]);
}

}  // namespace remote

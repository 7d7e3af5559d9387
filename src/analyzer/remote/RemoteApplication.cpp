/*
 * Maps Application and SCPI-parser calls onto commands and queries over the shared ScpiLink.
 * Failures are thrown as std::string naming the action and the resource. currentMeasurement
 * fetches the number and the name in one query and checks the reply strictly before building a
 * measurement.
 */
#include "analyzer/remote/RemoteApplication.h"

#include <algorithm>
#include <charconv>

#include "analyzer/remote/MessageQueries.h"
#include "analyzer/remote/RemoteObjects.h"

namespace remote {

std::shared_ptr<automation::Object> makeApplication(std::shared_ptr<ScpiLink> link) {
    return std::make_shared<RemoteApplication>(std::move(link));
}

std::shared_ptr<automation::Object> RemoteApplication::scpiParser() {
    return std::make_shared<RemoteParser>(m_link);
}

void RemoteApplication::reset() {
    m_link->command("SYST:PRES", "presetting the analyzer");
}

void RemoteApplication::preset(int) {
    m_link->command("SYST:FPR", "presetting the analyzer");
}

std::shared_ptr<automation::Object> RemoteApplication::activeChannel() {
    // The instrument has one channel; asking which would be a round trip for nothing.
    return std::make_shared<RemoteChannel>(m_link);
}

std::shared_ptr<automation::Object> RemoteApplication::currentMeasurement() {
    // Its name comes along: whoever asks for the current measurement asks its name next.
    constexpr std::string_view doing = "reading the current measurement";
    // A reply such as 3;"S21" yields number 3 and the name S21.
    const std::string reply = m_link->query("CALC:PAR:MNUM?;SEL?", doing);
    const auto units = responseUnits(reply);
    int number = 0;
    // Any reply without exactly two units gets a failed result here, so the check below throws for
    // it.
    const auto [end, ec] =
        units.size() == 2
            ? std::from_chars(units[0].data(), units[0].data() + units[0].size(), number)
            : std::from_chars_result{nullptr, std::errc::invalid_argument};
    // The number must use the whole first unit (so "3x" fails), and the name must be quoted.
    if (ec != std::errc() || end != units[0].data() + units[0].size() || units[1].size() < 2 ||
        units[1].front() != '"' || units[1].back() != '"') {
        throw std::string(doing) + " from " + m_link->resource() + ": the reply \"" +
            reply.substr(0, 80) + "\" is not a measurement number and name";
    }
    // A number below 1 means there is no current measurement, which is reported as nullptr rather
    // than as an error.
    if (number < 1) {
        return nullptr;
    }
    return std::make_shared<RemoteMeasurement>(
        m_link, number, std::string(units[1].substr(1, units[1].size() - 2)));
}

std::shared_ptr<automation::Object> RemoteApplication::measurements() {
    return std::make_shared<RemoteMeasurementCollection>(m_link);
}

void RemoteApplication::setTriggerSetting(int value) {
    // Values 1 to 3 index this table at value-1, so 2 sends "TRIG:SOUR IMM".
    static constexpr const char* sources[] = {"EXT", "IMM", "MAN"};
    if (value < 1 || value > 3) {
        throw "Application.setTriggerSetting(" + std::to_string(value) + ") on " +
            m_link->resource() + ": no trigger setting " + std::to_string(value);
    }
    m_link->command(std::string("TRIG:SOUR ") + sources[value - 1], "setting the trigger source");
}

// The first argument is ignored, and a negative limit is clamped to zero before *OPC? is awaited.
void RemoteApplication::wait(int, int timeLimitMs) {
    m_link->queryWithin("*OPC?", std::chrono::milliseconds(std::max(timeLimitMs, 0)),
                        "waiting for the sweep");
}

// The command is quoted in error text, cut to 60 characters plus "...". A message holding a query
// returns its reply; any other returns an empty string.
std::string RemoteParser::parse(const std::string& command) {
    constexpr std::size_t quotedLength = 60;
    const std::string quoted =
        "\"" + (command.size() > quotedLength ? command.substr(0, quotedLength) + "..." : command) +
        "\"";
    if (holdsQuery(command)) {
        return m_link->query(command, "reading the reply to " + quoted);
    }
    m_link->command(command, "sending " + quoted);
    return {};
}

}  // namespace remote

/*
 * Turns Channel and SegmentTable calls into SCPI messages over the shared link, writing numbers in
 * their shortest round-trip form. Codes outside the accepted sets are refused with a thrown
 * std::string before anything is sent. startFrequency reads start and stop together and caches the
 * stop. stopFrequency uses that cache only while the link's message count shows nothing was sent
 * in between.
 */
#include <array>
#include <charconv>

#include "analyzer/remote/RemoteObjects.h"

namespace remote {

// to_chars without a format gives the shortest text that parses back to the same double, which
// fits in this buffer.
std::string numberText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

namespace {

void appendNumber(std::string& out, double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Builds the error text as "<call> on <resource>: <why>".
[[noreturn]] void refuse(const ScpiLink& link, const std::string& call, const std::string& why) {
    throw call + " on " + link.resource() + ": " + why;
}

}  // namespace

// Only codes 0, 2, 3 and 4 are mapped; 1 and any other code are refused.
void RemoteChannel::setSweepType(int code) {
    const char* word = code == 0   ? "LIN"
                       : code == 2 ? "POW"
                       : code == 3 ? "CW"
                       : code == 4 ? "SEGM"
                                   : nullptr;
    if (word == nullptr) {
        refuse(*m_link, "Channel.setSweepType(" + std::to_string(code) + ")",
               "no sweep type " + std::to_string(code));
    }
    m_link->command(std::string("SENS:SWE:TYPE ") + word, "setting the sweep type");
}

// The reply must hold two numbers: range[0] is the start and range[1] the stop.
double RemoteChannel::startFrequency() {
    // Whoever reads the start reads the stop next: one round trip for both, the stop kept
    // while nothing else is sent.
    const auto range =
        m_link->queryNumbers("SENS:FREQ:STAR?;STOP?", 2, "reading the frequency range");
    m_stopFrequency = range[1];
    // The link's message count is stamped after the query, so any later message changes the count
    // and invalidates the cache.
    m_stopReadAt = m_link->counts().messages;
    return range[0];
}

double RemoteChannel::stopFrequency() {
    // A stamp of 0 means no cached stop. The cached value is returned once and then cleared.
    // Example: if the count is 7 after startFrequency and still 7 here, the cache answers; if a
    // command made it 8, the stop is queried.
    if (m_stopReadAt != 0 && m_stopReadAt == m_link->counts().messages) {
        m_stopReadAt = 0;
        return m_stopFrequency;
    }
    return m_link->queryNumber("SENS:FREQ:STOP?", "reading the stop frequency");
}

void RemoteChannel::setCwFrequency(double hz) {
    m_link->command("SENS:FREQ:CW " + numberText(hz), "setting the CW frequency");
}

double RemoteChannel::startPower() {
    return m_link->queryNumber("SOUR:POW:STAR?", "reading the start power");
}

double RemoteChannel::stopPower() {
    return m_link->queryNumber("SOUR:POW:STOP?", "reading the stop power");
}

void RemoteChannel::setStartPower(double dbm) {
    m_link->command("SOUR:POW:STAR " + numberText(dbm), "setting the start power");
}

void RemoteChannel::setStopPower(double dbm) {
    m_link->command("SOUR:POW:STOP " + numberText(dbm), "setting the stop power");
}

void RemoteChannel::setIfBandwidth(double hz) {
    m_link->command("SENS:BWID " + numberText(hz), "setting the IF bandwidth");
}

// The numeric reply is truncated toward zero by the cast.
long RemoteChannel::numberOfPoints() {
    return static_cast<long>(m_link->queryNumber("SENS:SWE:POIN?", "reading the number of points"));
}

void RemoteChannel::setNumberOfPoints(long points) {
    m_link->command("SENS:SWE:POIN " + std::to_string(points), "setting the number of points");
}

// Mode 0 turns automatic attenuation on and mode 1 turns it off. The port is spliced into the
// header, so port 2 with mode 1 sends "SOUR:POW2:ATT:AUTO OFF".
void RemoteChannel::setAttenuatorMode(int port, int mode) {
    if (mode != 0 && mode != 1) {
        refuse(
            *m_link,
            "Channel.setAttenuatorMode(" + std::to_string(port) + "," + std::to_string(mode) + ")",
            "no attenuator mode " + std::to_string(mode));
    }
    m_link->command("SOUR:POW" + std::to_string(port) + ":ATT:AUTO " + (mode == 0 ? "ON" : "OFF"),
                    "setting the attenuator of port " + std::to_string(port));
}

// Values 0 to 3 index modes directly, so the range check keeps the index inside the array.
void RemoteChannel::setTriggerSetting(int value) {
    static constexpr std::array<const char*, 4> modes{"CHAN", "SWE", "POIN", "TRAC"};
    if (value < 0 || value > 3) {
        refuse(*m_link, "Channel.setTriggerSetting(" + std::to_string(value) + ")",
               "no channel trigger setting " + std::to_string(value));
    }
    m_link->command(std::string("SENS:SWE:TRIG:MODE ") + modes[static_cast<std::size_t>(value)],
                    "setting the channel trigger");
}

void RemoteChannel::singleSweep() {
    m_link->command("SENS:SWE:MODE SING", "starting a sweep");
}

void RemoteChannel::setContinuousSweep(bool on) {
    m_link->command(on ? "SENS:SWE:MODE CONT" : "SENS:SWE:MODE HOLD", "setting the sweep mode");
}

void RemoteChannel::setIfBandwidthSwitch(bool on) {
    m_link->command(on ? "SENS:BWID:TRAC ON" : "SENS:BWID:TRAC OFF",
                    "setting the IF bandwidth tracking");
}

std::shared_ptr<automation::Object> RemoteChannel::segmentTable() {
    return std::make_shared<RemoteSegmentTable>(m_link);
}

// The message reads SSTOP, then the row count, then seven fields per row in the order listed.
// Example: one row gives "SENS:SEGM:LIST SSTOP,1," followed by seven numbers. m_message is a
// member, so its buffer is reused across calls.
void RemoteSegmentTable::writeTable(const std::vector<automation::SegmentRow>& rows) {
    m_message.assign("SENS:SEGM:LIST SSTOP,");
    m_message += std::to_string(rows.size());
    for (const auto& row : rows) {
        for (double field :
             {row.on, row.points, row.start, row.stop, row.ifBandwidth, row.reserved, row.power}) {
            m_message += ',';
            appendNumber(m_message, field);
        }
    }
    m_link->command(m_message, "writing the segment table");
}

// Any nonzero value turns per-segment bandwidth on.
void RemoteSegmentTable::setPerSegmentBandwidth(int on) {
    m_link->command(on != 0 ? "SENS:SEGM:BWID:CONT ON" : "SENS:SEGM:BWID:CONT OFF",
                    "setting the per-segment IF bandwidth");
}

void RemoteSegmentTable::enablePerSegmentPower() {
    m_link->command("SENS:SEGM:POW:CONT ON", "setting the per-segment power");
}

}  // namespace remote

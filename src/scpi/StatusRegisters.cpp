/*
 * Keeps the IEEE 488.2 event status register and its two enable masks, and derives the status byte
 * from them. recordError sets an event bit chosen by the class of each error code. readEventStatus
 * reads and clears the events, as *ESR? does. statusByte combines the events with the error-queue
 * and message-available flags that the caller passes in.
 */
#include "scpi/StatusRegisters.h"

#include <cmath>
#include <string>

#include "scpi/ProgramMessage.h"

namespace scpi {
namespace {

// Rounds to the nearest integer, then requires 0 to 255; NaN fails because both comparisons are
// false. Example: 12.6 sets 13, 255.4 sets 255, and 255.6 fails.
std::uint8_t registerValue(double value, const char* command) {
    double rounded = std::round(value);
    if (!(rounded >= 0.0 && rounded <= 255.0)) {
        throw Error{-222, std::string("Data out of range; ") + command + " takes 0 to 255"};
    }
    return static_cast<std::uint8_t>(rounded);
}

}  // namespace

void StatusRegisters::recordError(int code) {
    if (code == 0) {
        return;
    }
    // The hundreds digit of a negative code picks the bit: -113 gives 1 (command error), -222
    // gives 2, and -410 gives 4. Positive codes, and classes with no case such as -350, set the
    // device error bit.
    switch (code < 0 ? -(code / 100) : 0) {
        case 1:
            m_events |= commandErrorBit;
            break;
        case 2:
            m_events |= executionErrorBit;
            break;
        case 4:
            m_events |= queryErrorBit;
            break;
        case 5:
            m_events |= powerOnBit;
            break;
        case 6:
            m_events |= userRequestBit;
            break;
        case 7:
            m_events |= requestControlBit;
            break;
        case 8:
            m_events |= operationCompleteBit;
            break;
        default:
            m_events |= deviceErrorBit;
            break;
    }
}

std::uint8_t StatusRegisters::readEventStatus() {
    std::uint8_t events = m_events;
    m_events = 0;
    return events;
}

std::uint8_t StatusRegisters::statusByte(bool errorQueueNotEmpty, bool messageAvailable) const {
    std::uint8_t status = 0;
    if (errorQueueNotEmpty) {
        status |= errorAvailableBit;
    }
    if (messageAvailable) {
        status |= messageAvailableBit;
    }
    if (m_events & m_eventEnable) {
        status |= eventSummaryBit;
    }
    // MSS summarizes the other bits: enabling bit 6 itself requests nothing.
    if (status & m_serviceEnable) {
        status |= serviceRequestBit;
    }
    return status;
}

void StatusRegisters::setEventStatusEnable(double value) {
    m_eventEnable = registerValue(value, "*ESE");
}

void StatusRegisters::setServiceRequestEnable(double value) {
    // Bit 6 summarizes the others; IEEE 488.2 has the enable register ignore it.
    m_serviceEnable = registerValue(value, "*SRE") & ~0x40;
}

}  // namespace scpi

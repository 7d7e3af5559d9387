/*
 * Forwards each SimulatedAnalyzer call to one Instrument, which the constructor builds from the
 * scenario, state directory and clock. Application objects, SCPI devices and the registered
 * back-end lambda all share that instrument. The transcript calls reach the instrument's own
 * Transcript, and restartApplication goes straight to the instrument.
 */
#include "sim/SimulatedAnalyzer.h"

#include "analyzer/automation/BackendFactory.h"
#include "sim/AutomationObjects.h"
#include "sim/Instrument.h"
#include "sim/ScpiDevice.h"

namespace sim {

SimulatedAnalyzer::SimulatedAnalyzer(Scenario scenario, std::filesystem::path stateDirectory,
                                     std::shared_ptr<platform::Clock> clock)
    : m_instrument(std::make_shared<Instrument>(std::move(scenario), std::move(stateDirectory),
                                                std::move(clock))) {}

SimulatedAnalyzer::~SimulatedAnalyzer() = default;

std::shared_ptr<automation::Object> SimulatedAnalyzer::application() {
    return makeApplicationObject(m_instrument);
}

std::unique_ptr<scpi::Device> SimulatedAnalyzer::scpiDevice() {
    return makeScpiDevice(m_instrument);
}

void SimulatedAnalyzer::registerAsBackend() {
    // A copy of the shared pointer is captured so the factory's lambda keeps the instrument alive
    // after this analyzer is gone; capturing this would leave the lambda pointing at a destroyed
    // object.
    std::shared_ptr<Instrument> instrument = m_instrument;
    automation::BackendFactory::registerBackend(
        "sim", [instrument](const std::string&) { return makeApplicationObject(instrument); });
    automation::BackendFactory::setDefaultBackend("sim");
}

std::filesystem::path SimulatedAnalyzer::driveRoot() const {
    return m_instrument->driveRoot();
}

const Scenario& SimulatedAnalyzer::scenario() const {
    return m_instrument->scenario();
}

void SimulatedAnalyzer::keepTranscript(bool keep) {
    m_instrument->transcript().keepLines(keep);
}

std::vector<std::string> SimulatedAnalyzer::transcript() const {
    return m_instrument->transcript().lines();
}

void SimulatedAnalyzer::clearTranscript() {
    m_instrument->transcript().clear();
}

void SimulatedAnalyzer::setTraceFile(const std::filesystem::path& path) {
    m_instrument->transcript().setFile(path);
}

void SimulatedAnalyzer::restartApplication() {
    m_instrument->restartApplication();
}

}  // namespace sim

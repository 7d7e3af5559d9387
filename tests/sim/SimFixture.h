/*
 * Gives a test one simulated analyzer, built from a scenario JSON over the fixture's temporary
 * state directory, and fetches its application object and SCPI parser through queryInterface. A
 * test calls start first, because scpi, nextError, channel and read all use the pointers that
 * connect fills in. read finds a measurement by name in the measurement collection and reads its
 * trace through that measurement's data interface.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "analyzer/automation/Automation.h"
#include "sim/SimulatedAnalyzer.h"

namespace simtest {

// One simulated analyzer in a fresh state directory, with its parser at hand.
class SimFixture : public ::testing::Test {
  protected:
    void start(const std::string& scenarioJson = "{}") {
        // make_unique builds the new analyzer before the old one is released, so both briefly
        // share the state directory; the transcript test resets m_analyzer and clears the
        // directory before calling start again.
        m_analyzer = std::make_unique<sim::SimulatedAnalyzer>(sim::Scenario::fromJson(scenarioJson),
                                                              m_state.path());
        connect();
    }
    // A new application object and parser, as a fresh proxy gets them.
    void connect() {
        m_app = automation::queryInterface<automation::Application>(m_analyzer->application());
        ASSERT_TRUE(m_app);
        m_parser = automation::queryInterface<automation::ScpiParser>(m_app->scpiParser());
        ASSERT_TRUE(m_parser);
    }
    std::string scpi(const std::string& command) { return m_parser->parse(command); }
    // SYST:ERR? takes one entry from the analyzer's error queue per call; an empty queue answers
    // "0,\"No error\"", as the threaded test expects.
    std::string nextError() { return scpi("SYST:ERR?"); }
    std::shared_ptr<automation::Channel> channel() {
        return automation::queryInterface<automation::Channel>(m_app->activeChannel());
    }
    // The named measurement's trace in the format code, as the proxy reads it.
    std::vector<float> read(const std::string& name, int format = 1) {
        auto collection =
            automation::queryInterface<automation::MeasurementCollection>(m_app->measurements());
        for (int i = 1; i <= collection->count(); ++i) {
            auto object = collection->item(i);
            if (automation::queryInterface<automation::Measurement>(object)->name() == name) {
                auto data = automation::queryInterface<automation::MeasurementData>(object);
                // The channel's point count sizes the buffer, and points goes into readData by
                // reference; the resize then trims values to the count that comes back.
                long points = channel()->numberOfPoints();
                std::vector<float> values(static_cast<std::size_t>(points));
                EXPECT_EQ(0, data->readData(2, format, points, values));
                values.resize(static_cast<std::size_t>(points));
                return values;
            }
        }
        // Reached only when no measurement has that name; the empty vector lets the test go on and
        // fail at its own checks.
        ADD_FAILURE() << "no measurement " << name;
        return {};
    }

    testsupport::TempDir m_state;
    std::unique_ptr<sim::SimulatedAnalyzer> m_analyzer;
    std::shared_ptr<automation::Application> m_app;
    std::shared_ptr<automation::ScpiParser> m_parser;
};

}  // namespace simtest

/*
 * Builds one end-to-end run of the console front end against a simulated analyzer. The constructor
 * creates a temporary directory, a virtual clock, a simulator whose drive C is mapped into that
 * directory, and a process runner over both; it then makes that directory current until the
 * destructor restores the previous one. runWith passes these pieces and the shared run signals to
 * the console, runs a parsed operator script with scripted answers, and keeps the output and error
 * text for the assertion helpers. The free helpers build stored-characterization scenarios and
 * read a receiver's flash back over SCPI.
 */
#include "ConsoleRun.h"

#include <gtest/gtest.h>

#include <sstream>

#include "config/T3872Acomcal.h"
#include "frontends/console/ConsoleFrontEnd.h"
#include "scpi/Device.h"
#include "sim/Scenario.h"
#include "sim/SimulatedBench.h"

namespace testsupport {

// Sums the calibration points of every band from 0 up to and including the "maxband" constant, as
// read from the sample configuration for model T3872A with options 010 and 080.
long sampleRecordCount() {
    CT3872Acomcal configuration;
    configuration.SetModel("T3872A");
    configuration.SetOptions({"010", "080"});
    configuration.ReadSequence(sampleConfiguration().string());
    long points = 0;
    for (int band = 0; band <= static_cast<int>(configuration.GetConstant("maxband")); ++band) {
        points += configuration.GetBandDefaults(band).m_points;
    }
    return points;
}

std::string storedScenario(const std::vector<std::string>& receivers, const std::string& moreStored,
                           const std::string& members) {
    const std::string records = std::to_string(sampleRecordCount());
    std::string stored;
    for (const auto& receiver : receivers) {
        // A ", " goes only between receiver entries, so a non-empty moreStored must bring its own
        // leading comma.
        stored += std::string(stored.empty() ? "" : ", ") + R"({"receiver": ")" + receiver +
                  R"(", "age_days": 2, "records": )" + records + "}";
    }
    // members goes straight before the closing brace, so it must begin with a comma, as in R"(,
    // "faults": ...)".
    return R"({"options": "010,080", "stored": [)" + stored + moreStored + "]" + members + "}";
}

storage::RcvrCharImage flashImage(sim::SimulatedAnalyzer& analyzer, const std::string& receiver) {
    auto session = analyzer.scpiDevice()->openSession();
    return storage::RcvrCharImage::fromFlashReply(
        session->execute("DIAG:FLASHARRAY? \"RcvrChar\",\"" + receiver + "\""));
}

// The previous directory is captured before the constructor body changes it, so the destructor can
// switch back.
ConsoleRun::ConsoleRun(const std::string& scenario, bool withConfiguration)
    : m_previousDirectory(std::filesystem::current_path()),
      m_clock(std::make_shared<platform::VirtualClock>()) {
    if (withConfiguration) {
        std::filesystem::copy_file(sampleConfiguration(), m_dir / "RcvrChar.dat");
    }
    m_simulator = std::make_unique<sim::SimulatedAnalyzer>(sim::Scenario::fromJson(scenario),
                                                           m_dir / "analyzer-sim", m_clock);
    m_paths = std::make_unique<platform::DrivePathMap>(m_dir.path());
    m_paths->mapDrive('C', m_simulator->driveRoot());
    m_processes = std::make_unique<sim::SimProcessRunner>(*m_simulator, *m_paths);
    m_simulator->registerAsBackend();
    // The dialog reads "RcvrChar.dat" from the current directory.
    std::filesystem::current_path(m_dir.path());
}

ConsoleRun::~ConsoleRun() {
    std::filesystem::current_path(m_previousDirectory);
}

std::string ConsoleRun::scenarioFile(const std::string& name) {
    return readFile(std::filesystem::path(RCVRCHAR_SOURCE_DIR) / "data" / "scenarios" / name);
}

int ConsoleRun::runWith(const std::string& script, bool yes, const std::string& answers) {
    console::ConsoleSetup setup{
        *m_clock,
        *m_paths,
        *m_processes,
        m_signals,
        m_dir.path(),
        [this](platform::OperatorUi& frontEnd) -> std::shared_ptr<platform::OperatorUi> {
            // Every run wraps the front end around the same simulator, so flash state and the
            // transcript carry over between runs of one ConsoleRun.
            return std::make_shared<sim::SimulatedBench>(frontEnd, *m_simulator);
        },
        m_simulator->scenario().idn,
        true,
        {},
    };
    std::ostringstream out;
    std::ostringstream err;
    const int status = console::runScripted(
        setup, console::parseOperatorScript(script),
        yes ? console::AnswerBook::yesToAll() : console::AnswerBook::parse(answers), out, err);
    m_out = out.str();
    m_err = err.str();
    // A step callback left set after the run fails the test but does not change the returned
    // status.
    EXPECT_FALSE(m_signals.onStep) << "the run's progress outlives it";
    return status;
}

std::vector<std::string> ConsoleRun::transcriptMatching(const std::string& text) const {
    std::vector<std::string> lines;
    for (const auto& line : m_simulator->transcript()) {
        if (line.find(text) != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace testsupport

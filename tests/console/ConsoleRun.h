#pragma once

// One run of the console front end against a fresh simulated analyzer, in a temporary
// working directory holding the sample configuration.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FileTree.h"
#include "TempDir.h"
#include "TextCount.h"
#include "frontends/console/ConsoleFrontEnd.h"
#include "platform/Clock.h"
#include "platform/PathMap.h"
#include "platform/RunSignals.h"
#include "sim/SimProcessRunner.h"
#include "sim/SimulatedAnalyzer.h"
#include "storage/RcvrCharImage.h"

namespace testsupport {

// Records of a characterization that matches the sample configuration's calibration points
// for a T3872A with options 010 and 080.
long sampleRecordCount();

// A scenario of the T3872A with options 010 and 080 that stores a current, whole
// characterization of each receiver named; moreStored adds entries to the list, members
// more members (such as "faults") to the object.
std::string storedScenario(const std::vector<std::string>& receivers,
                           const std::string& moreStored = "", const std::string& members = "");

// What the analyzer's flash holds for the receiver, asked over its own SCPI.
storage::RcvrCharImage flashImage(sim::SimulatedAnalyzer& analyzer, const std::string& receiver);

class ConsoleRun {
  public:
    // scenario: JSON text of a simulator scenario.
    explicit ConsoleRun(const std::string& scenario = defaultScenario(),
                        bool withConfiguration = true);
    ~ConsoleRun();

    static std::string defaultScenario() { return scenarioFile("default.json"); }
    static std::string scenarioFile(const std::string& name);

    // Runs the script with the answers file text (or --yes); returns the exit status.
    int run(const std::string& script, const std::string& answers) {
        return runWith(script, false, answers);
    }
    int runYes(const std::string& script) { return runWith(script, true, ""); }

    const std::string& out() const { return m_out; }
    const std::string& err() const { return m_err; }
    // The output lines in order, and whether `expected` occur among them in this order.
    bool inOrder(const std::vector<std::string>& expected) const {
        return testsupport::inOrder(m_out, expected);
    }
    bool has(const std::string& text) const { return m_out.find(text) != std::string::npos; }
    // The first of the texts that the output holds, or "".
    std::string anyOf(const std::vector<std::string>& texts) const {
        const auto found =
            std::find_if(texts.begin(), texts.end(), [this](auto& t) { return has(t); });
        return found == texts.end() ? "" : *found;
    }
    // How often text occurs in the output.
    int count(const std::string& text) const { return static_cast<int>(occurrences(m_out, text)); }
    std::vector<std::string> transcriptMatching(const std::string& text) const;
    sim::SimulatedAnalyzer& simulator() { return *m_simulator; }
    const std::filesystem::path& dir() const { return m_dir.path(); }
    platform::VirtualClock& clock() { return *m_clock; }

  private:
    int runWith(const std::string& script, bool yes, const std::string& answers);

    TempDir m_dir;
    std::filesystem::path m_previousDirectory;
    std::shared_ptr<platform::VirtualClock> m_clock;
    std::unique_ptr<sim::SimulatedAnalyzer> m_simulator;
    std::unique_ptr<platform::DrivePathMap> m_paths;
    std::unique_ptr<sim::SimProcessRunner> m_processes;
    platform::RunSignals m_signals;
    std::string m_out;
    std::string m_err;
};

}  // namespace testsupport

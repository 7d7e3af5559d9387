/*
 * Turns the shared analyzer options into a working session. addAnalyzerOptions binds the
 * command-line flags to an AnalyzerOptions, and analyzerArguments turns that struct back into
 * flags for another program. The AnalyzerSession constructor first checks the working directory.
 * It then builds either an in-process simulator with its state directory and scenario, or, for a
 * LAN resource string, a SCPI link, remote drive and process runner. Both paths map drive C into
 * the path map and register a back end. wrapUi later decides, from which of these was built,
 * whether the operator's cabling is simulated.
 */
#include "cli/AnalyzerOptions.h"

#include <cmath>
#include <sstream>

#include "analyzer/automation/BackendFactory.h"
#include "analyzer/remote/LanTransport.h"
#include "analyzer/remote/RemoteApplication.h"
#include "analyzer/remote/RemoteDrive.h"
#include "analyzer/remote/RemoteProcessRunner.h"
#include "analyzer/remote/ResourceString.h"
#include "cli/InstalledData.h"
#include "platform/PathProblem.h"
#include "sim/BenchHands.h"
#include "sim/Scenario.h"
#include "sim/SimProcessRunner.h"
#include "sim/SimulatedAnalyzer.h"
#include "sim/SimulatedBench.h"

namespace cli {
namespace {

// The session keeps the clock as a shared pointer because the simulator is handed the same clock.
std::shared_ptr<platform::Clock> makeClock(bool virtualClock) {
    if (virtualClock) {
        return std::make_shared<platform::VirtualClock>();
    }
    return std::make_shared<platform::RealClock>();
}

// Only exactly "sim" gives the built-in scenario. "sim:" with a non-empty rest resolves the rest
// through scenarioFile, so "sim:default" and "sim:run.json" both go there. A bare "sim:" or any
// other text raises the message listing the accepted forms. LAN resource strings never reach here,
// because the constructor diverts them first.
sim::Scenario scenarioOf(const std::string& analyzer) {
    if (analyzer == "sim") {
        return sim::Scenario();
    }
    if (analyzer.rfind("sim:", 0) == 0 && analyzer.size() > 4) {
        return sim::Scenario::fromFile(scenarioFile(analyzer.substr(4)));
    }
    throw std::string("--analyzer must be sim, sim:SCENARIO.json or a LAN resource string (" +
                      std::string(remote::acceptedResourceForms) + "), not \"" + analyzer + "\"");
}

// Using is_directory with an error_code returns false rather than throwing for a missing or
// unreachable path, and the error then adds the writable-folder check's reason. The absolute form
// stays valid after the dialog changes the current directory to it.
std::filesystem::path existingDirectory(const std::string& workdir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(workdir, ec)) {
        throw std::string("--workdir " + workdir + " is not a directory (" +
                          platform::writableFolderProblem(workdir) +
                          "); create it, or name another folder");
    }
    return std::filesystem::absolute(workdir);
}

// The negated test also rejects NaN, because every comparison with NaN is false. The result is
// rounded to whole milliseconds, e.g. 2.5 s gives 2500 ms and the maximum, 3600 s, gives 3600000
// ms.
std::chrono::milliseconds timeoutOf(double seconds) {
    if (!(seconds > 0 && seconds <= 3600)) {
        throw std::string("--timeout must be a number of seconds above 0 and at most 3600");
    }
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}

}  // namespace

// Each option writes straight into the given struct, so its current values are what
// capture_default_str shows as defaults. When --clock is not given it stays empty, and the session
// reads that as its own per-back-end default.
void addAnalyzerOptions(CLI::App& command, AnalyzerOptions& options) {
    command.add_option("--workdir", options.workdir, "Working directory of the run")
        ->envname("RCVRCHAR_WORKDIR")
        ->capture_default_str();
    command
        .add_option("--analyzer", options.analyzer,
                    "Analyzer: sim, sim:SCENARIO.json for a scenario file, sim:NAME for a shipped "
                    "scenario (e.g. sim:default), or an analyzer on the LAN, "
                    "TCPIP::HOST[::PORT]::SOCKET or TCPIP::HOST[::inst0]::INSTR")
        ->envname("RCVRCHAR_ANALYZER")
        ->capture_default_str();
    command
        .add_option("--timeout", options.timeout,
                    "Seconds each reply of a LAN analyzer may take, e.g. --timeout 20")
        ->capture_default_str();
    command.add_option("--sim-state", options.simState,
                       "State directory of the simulated analyzer (default: analyzer-sim in "
                       "the working directory)");
    command
        .add_option("--clock", options.clock,
                    "Fixed waits: real, or virtual (only counted; the default for the built-in "
                    "simulator, refused for an analyzer on the LAN that is not one)")
        ->check(CLI::IsMember({"virtual", "real"}));
    command.add_option("--trace", options.trace, "Write every exchange with the analyzer here");
}

// workdir, analyzer and timeout are always passed. The three optional strings follow only when
// non-empty, so the other program applies the same defaults. The timeout is printed with the
// stream's default six significant digits, e.g. 10 becomes "10" and 2.5 becomes "2.5".
std::vector<std::string> analyzerArguments(const AnalyzerOptions& options) {
    std::ostringstream timeout;
    timeout << options.timeout;
    std::vector<std::string> arguments{"--workdir",      options.workdir, "--analyzer",
                                       options.analyzer, "--timeout",     timeout.str()};
    for (const auto& [name, value] :
         {std::pair{"--sim-state", &options.simState}, std::pair{"--clock", &options.clock},
          std::pair{"--trace", &options.trace}}) {
        if (!value->empty()) {
            arguments.insert(arguments.end(), {name, *value});
        }
    }
    return arguments;
}

AnalyzerSession::AnalyzerSession(const AnalyzerOptions& options)
    : m_workingDirectory(existingDirectory(options.workdir)), m_paths(m_workingDirectory) {
    // A LAN resource string takes the other path entirely. openLan picks its own clock and leaves
    // m_simulator null, which is how wrapUi and simulator() tell the two cases apart.
    if (remote::isLanResource(options.analyzer)) {
        openLan(options);
        return;
    }
    // For the in-process simulator, both an empty --clock and "virtual" mean counted waits; only
    // "real" sleeps.
    m_virtualClock = options.clock != "real";
    m_clock = makeClock(m_virtualClock);
    // A relative --sim-state is made absolute against the current directory at construction, not
    // against the working directory.
    std::filesystem::path state = options.simState.empty()
                                      ? m_workingDirectory / "analyzer-sim"
                                      : std::filesystem::absolute(options.simState);
    m_simulator =
        std::make_unique<sim::SimulatedAnalyzer>(scenarioOf(options.analyzer), state, m_clock);
    if (!options.trace.empty()) {
        m_simulator->setTraceFile(options.trace);
    }
    // Drive C is mapped before the process runner is built, because the runner receives this path
    // map.
    m_paths.mapDrive('C', m_simulator->driveRoot());
    m_processes = std::make_unique<sim::SimProcessRunner>(*m_simulator, m_paths);
    m_simulator->registerAsBackend();
    // The identification comes from the scenario, not from a query.
    m_identification = m_simulator->scenario().idn;
}

// Sets up the LAN side in this order: the link, using the validated timeout for both the transport
// and the link; identification; clock choice; drive; process runner; back-end registration. If the
// clock check fails, the link is already open but nothing has been registered.
void AnalyzerSession::openLan(const AnalyzerOptions& options) {
    const remote::ResourceString resource = remote::parseResourceString(options.analyzer);
    const auto timeout = timeoutOf(options.timeout);
    m_link =
        std::make_shared<remote::ScpiLink>(remote::makeLanTransport(resource, timeout), timeout);
    if (!options.trace.empty()) {
        m_link->setTraceFile(options.trace);
    }
    // A simulator-only query beside *IDN?: a real analyzer answers only the second, and
    // its -113 for the first is cleared at once.
    const std::string reply = m_link->query("SIM:VERS?;*IDN?", "identifying the analyzer");
    // A reply starting with "1;" is taken as the simulator's, and those two characters are
    // stripped to leave its *IDN? text. Any other reply is kept whole as the identification.
    m_servedSimulator = reply.rfind("1;", 0) == 0;
    m_identification = m_servedSimulator ? reply.substr(2) : reply;
    if (!m_servedSimulator) {
        m_link->command("*CLS", "clearing the simulator probe's error");
    }
    // Unlike the in-process case, an empty --clock means real here, so a LAN analyzer sleeps its
    // waits unless "virtual" is asked for explicitly.
    m_virtualClock = options.clock.empty() ? false : options.clock == "virtual";
    if (m_virtualClock && !m_servedSimulator) {
        throw std::string("--clock virtual is refused for " + options.analyzer + " (" +
                          m_identification +
                          "): it is not the rcvrchar simulator, and skipping the waits on a "
                          "real analyzer would measure garbage");
    }
    m_clock = makeClock(m_virtualClock);
    m_drive = std::make_unique<remote::RemoteDrive>(m_link);
    m_paths.mapDrive('C', *m_drive);
    m_processes = std::make_unique<remote::RemoteProcessRunner>(*m_drive, m_paths);
    // The lambda captures its own shared_ptr copy, so the registered factory keeps the link alive
    // for as long as the factory is held. The factory ignores the host-name argument.
    std::shared_ptr<remote::ScpiLink> link = m_link;
    automation::BackendFactory::registerBackend(
        "lan", [link](const std::string&) { return remote::makeApplication(link); });
    // Making "lan" the default lets a proxy built with no host name reach this analyzer.
    automation::BackendFactory::setDefaultBackend("lan");
}

// There are three cases. The in-process simulator gets a bench bound directly to it. A LAN
// analyzer that is not the simulator gets nullptr. A LAN simulator gets a bench whose hands send
// each cabling command over the link.
std::shared_ptr<platform::OperatorUi> AnalyzerSession::wrapUi(platform::OperatorUi& frontEnd) {
    if (m_simulator) {
        return std::make_shared<sim::SimulatedBench>(frontEnd, *m_simulator);
    }
    if (!m_servedSimulator) {
        return nullptr;
    }
    std::shared_ptr<remote::ScpiLink> link = m_link;
    return std::make_shared<sim::SimulatedBench>(
        frontEnd, sim::handsOverLink([link](const std::string& command) {
            link->command(command, "telling the simulator what the operator cabled");
        }));
}

// The destructor is defaulted here, where the forward-declared SimulatedAnalyzer and RemoteDrive
// are complete types, so their unique_ptr members can be destroyed.
AnalyzerSession::~AnalyzerSession() = default;

}  // namespace cli

/*
 * Builds a characterization run against a simulated analyzer, either directly or through an
 * in-memory SCPI link acting as the LAN back end. The constructor maps the simulator's drive and
 * scripts the operator's answers. It creates the bench and the analyzer proxy, then writes the
 * edited sample configuration and reads it back. It clears the simulator's transcript last, so
 * commands() lists only what run() sends. run() hands the shared members to the engine as one
 * context. Notices are collected through CollectingNotices, which can fire a one-shot action when
 * a matching text arrives.
 */
#include "SimRun.h"
#include "DeviceTransport.h"
#include "SentCommands.h"
#include "analyzer/automation/BackendFactory.h"
#include "analyzer/remote/RemoteApplication.h"

namespace enginetest {

void CollectingNotices::postnotice(const std::string& text) {
    lines.push_back(text);
    if (!trigger.empty() && text.find(trigger) != std::string::npos && onTrigger) {
        // The action is moved out and cleared before it is called, so it runs only once, even if
        // it posts another matching notice itself.
        auto action = std::move(onTrigger);
        onTrigger = nullptr;
        action();
    }
}

// The initializer list depends on declaration order in the header: dir is built before simulator,
// and paths before log.
SimRun::SimRun(const std::string& scenarioMembers, const std::string& model,
               const std::vector<std::string>& options,
               const std::function<void(std::string&)>& configEdit, bool overLan)
    : simulator(std::make_unique<sim::SimulatedAnalyzer>(
          sim::Scenario::fromJson("{" + scenarioMembers + "}"), dir / "analyzer")),
      paths(dir / "work"),
      log(paths) {
    std::filesystem::create_directories(workDir());
    // Paths on drive C resolve into the simulated analyzer's own file tree.
    paths.mapDrive('C', simulator->driveRoot());
    simulator->registerAsBackend();
    ui.answerAll(platform::Answer::Ok);
    // Every other prompt is answered Ok, but these two captions get No.
    ui.answer("Check Connection", {platform::Answer::No});
    ui.answer("Unexpected power ratio reading", {platform::Answer::No});
    std::string host;
    if (overLan) {
        device = simulator->scpiDevice();
        auto owned = std::make_unique<testsupport::DeviceTransport>(*device);
        // The link gives each command 10 seconds.
        link = std::make_shared<remote::ScpiLink>(std::move(owned), std::chrono::seconds(10));
        host = "lan-test";
        // The proxy finds this back end by the host name "lan-test". The direct case leaves host
        // empty.
        automation::BackendFactory::registerBackend(
            host, [link = link](const std::string&) { return remote::makeApplication(link); });
        // The operator's cabling reaches the instrument as a served simulator learns it.
        bench = std::make_unique<sim::SimulatedBench>(
            ui, sim::handsOverLink([link = link](const std::string& command) {
                // The bench's cabling actions travel over the same link the proxy uses.
                link->command(command, "playing the bench");
            }));
    } else {
        bench = std::make_unique<sim::SimulatedBench>(ui, *simulator);
    }
    analyzer = std::make_unique<CNetworkAnalyzer>(host, *bench, clock);
    analyzer->readmodel(true);
    analyzer->readoptions(true);
    log.create();

    std::string text = testsupport::readFile(testsupport::sampleConfiguration());
    if (configEdit) {
        configEdit(text);
    }
    testsupport::writeFile(workDir() / "RcvrChar.dat", text);
    config.SetModel(model);
    config.SetOptions(options);
    config.ReadSequence((workDir() / "RcvrChar.dat").string());
    analyzer->preparecal();
    // Commands sent while the run is being set up are dropped here, so they never reach
    // commands().
    simulator->clearTranscript();
}

int SimRun::run(std::vector<std::string> receivers, const std::string& searchMode) {
    engine::RunContext context{
        *analyzer, config,  std::move(receivers), searchMode, findings, *bench,    clock,
        paths,     signals, noticeSink,           workDir(),  log,      connection};
    signals.workerRunning = true;
    return engine::runCharacterization(context);
}

std::vector<std::string> SimRun::notices() const {
    std::vector<std::string> result;
    for (const auto& line : noticeSink.lines) {
        // A line ending in "\r\n" is stripped, while any other line is flagged: "Done\r\n" gives
        // "Done", and "Done" gives "Done<no CR LF>".
        result.push_back(line.size() >= 2 && line.ends_with("\r\n")
                             ? line.substr(0, line.size() - 2)
                             : line + "<no CR LF>");
    }
    return result;
}

std::vector<std::string> SimRun::commands() const {
    return testsupport::sentCommands(*simulator);
}

}  // namespace enginetest

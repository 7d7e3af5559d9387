/*
 * Builds a test bench that runs the real Qt dialog against a simulated analyzer. The constructor
 * prepares a work folder holding the sample configuration, maps drive C to the simulator's drive
 * root, registers the simulator as the back end, creates the process runner, and then moves the
 * current directory into the work folder. The destructor moves it back. run() gathers all of this
 * into the dialog's setup.
 */
#include "WindowBench.h"

#include "QtTestApplication.h"
#include "sim/SimulatedBench.h"

namespace qttest {

// scenarioMembers are JSON object members without the braces: for example, "idn": "X" becomes
// {"idn": "X"}.
WindowBench::WindowBench(const std::string& scenarioMembers)
    : simulator(std::make_unique<sim::SimulatedAnalyzer>(
          sim::Scenario::fromJson("{" + scenarioMembers + "}"), dir / "analyzer")),
      paths(dir / "work"),
      m_previousDirectory(std::filesystem::current_path()) {
    qtApplication();
    std::filesystem::create_directories(workDir());
    std::filesystem::copy_file(testsupport::sampleConfiguration(), workDir() / "RcvrChar.dat");
    paths.mapDrive('C', simulator->driveRoot());
    simulator->registerAsBackend();
    processes = std::make_unique<sim::SimProcessRunner>(*simulator, paths);
    std::filesystem::current_path(workDir());
}

WindowBench::~WindowBench() {
    std::filesystem::current_path(m_previousDirectory);
}

int WindowBench::run(std::function<void(qtui::QtFrontEndParts&)> onWindow) {
    qtui::QtSetup setup{
        .clock = clock,
        .paths = paths,
        .processes = *processes,
        .signals = signals,
        .workingDirectory = workDir(),
        .wrapUi = [this](platform::OperatorUi& qt) -> std::shared_ptr<platform::OperatorUi> {
            // Every operator UI the dialog builds is wrapped, so the simulator sits between the
            // dialog and the operator.
            return std::make_shared<sim::SimulatedBench>(qt, *simulator);
        },
        .onWindow = std::move(onWindow),
        .instrument = simulator->scenario().idn};
    return qtui::runQtDialog(setup);
}

}  // namespace qttest

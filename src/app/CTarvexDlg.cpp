/*
 * Holds the dialog's state and runs each characterization on a worker thread. initialize asks the
 * analyzer proxy for its directory, model and options, builds the receiver list and search mode
 * from the configuration, catalogs flash and shows every receiver selected; it stops early when
 * the proxy asks to quit. startWorker gives the worker a RunContext that refers to the dialog's
 * own members, and the worker reports back through atomics and a wake of the UI queue. joinWorker
 * keeps serving the UI queue while it waits, so a worker waiting on UI work can finish.
 */
#include "app/CTarvexDlg.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "analyzer/NetworkAnalyzerClass.h"
#include "app/AccessoriesText.h"
#include "engine/AttemptHistory.h"
#include "engine/CharacterizationRun.h"
#include "engine/RunContext.h"
#include "platform/ErrorText.h"
#include "storage/EraseCal.h"
#include "storage/ExportCals.h"
#include "storage/FlashCatalog.h"

namespace app {

CTarvexDlg::CTarvexDlg(DialogView& view, DialogServices& services, UiTaskQueue& queue)
    : m_view(view),
      m_services(services),
      m_queue(queue),
      m_notices(queue, [this](const std::string& text) { onNotice(text); }),
      m_flashLog(services.paths),
      m_backups(services.workingDirectory / "backups", services.processes),
      m_writeFailures(services.ui, m_notices) {
    // A local timestamp of the form YYYYMMDD-HHMMSS gives each dialog its own history directory.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    m_historyDirectory = services.workingDirectory / "history" / stamp;
}

CTarvexDlg::~CTarvexDlg() {
    // Raising abort before joining makes a running worker stop instead of leaving the destructor
    // waiting for a full run.
    m_services.signals.abortRequested = true;
    joinWorker();
}

void CTarvexDlg::initialize() {
    // Cleared so that an abort left in the shared signals from earlier does not stop the first
    // run.
    m_services.signals.abortRequested = false;
    createProxy();
    if (m_quitRequested) {
        return;
    }
    std::string directory = m_proxy->sendscpi("SYST:CONF:DIRectory? APPLICATION");
    // The directory reply comes quoted, and every '"' is removed.
    directory.erase(std::remove(directory.begin(), directory.end(), '"'), directory.end());
    m_applicationDirectory = directory;

    const std::string model = m_proxy->readmodel(true);
    const std::vector<std::string> options = m_proxy->readoptions(true);
    m_configuration.SetModel(model);
    m_configuration.SetOptions(options);
    m_model = model;
    m_options = options;
    // Bare name: the file is the one in the process's current directory.
    m_configuration.ReadSequence("RcvrChar.dat");

    m_searchMode = "Direct-Search";
    fillReceiverList();
    bool portSearch = false;
    // Prerequisites also sets portSearch through its reference argument.
    m_prerequisites = m_configuration.Prerequisites(m_configuration.RequiredPorts(), portSearch);
    if (portSearch) {
        m_searchMode = "Port-Search";
    }

    storage::catalogFlash(storageContext(), m_services.processes, m_receivers, m_findings);

    // m_selected is sized with m_receivers here, and selectedReceivers and showSelectionOf index
    // both with the same index.
    m_selected.assign(m_receivers.size(), true);
    m_view.showReceivers(m_receivers);
    m_view.showSelection(m_selected);

    postAccessories();
    // The previous dialog's flash command log goes into this run's history, not away.
    try {
        // The earlier log is moved into history before create() starts a new one; a failure is
        // reported and initialization goes on.
        engine::keepEarlierAttempt(m_services.paths.toLocal(storage::FlashCommandLog::kWindowsPath),
                                   m_historyDirectory);
    } catch (...) {
        m_writeFailures.report(platform::currentErrorText());
    }
    m_flashLog.create();
}

void CTarvexDlg::createProxy() {
    m_proxy = std::make_unique<CNetworkAnalyzer>("", m_services.ui, m_services.clock);
    if (m_proxy->quitRequested()) {
        // "Critical Error" has been shown; nothing can be asked of the analyzer.
        m_quitRequested = true;
        // Ending here lets the caller see ended() and skip the modal loop.
        endDialog();
    }
}

void CTarvexDlg::fillReceiverList() {
    m_receivers.clear();
    m_configuration.GetOrder(m_receivers);
    if (m_receivers.empty()) {
        // When the configuration gives no order, the list falls back to the calibrations for the
        // required ports.
        m_receivers = m_configuration.CalibrationsForPorts(m_configuration.RequiredPorts());
    }
}

void CTarvexDlg::postAccessories() {
    const std::string connector = connectorType(m_proxy->readmodel(false));
    int pad = 0;
    const bool portSearch = m_searchMode.find("Port") != std::string::npos;
    if (!portSearch) {
        // The pad applies only in Direct-Search and is the constant truncated to int, so 10.7
        // gives 10.
        pad = static_cast<int>(m_configuration.GetConstant("RChannelAtten"));
    }
    m_notices.postnotice(accessoriesText(m_searchMode, !m_prerequisites.empty(), connector, pad));
}

void CTarvexDlg::onNotice(const std::string& text) {
    // The lock is recursive because an abort request posts a notice while it already holds the
    // lock.
    std::lock_guard lock(m_noticeLock);
    m_view.appendLog(text);
}

void CTarvexDlg::onSelectAll() {
    m_selected.assign(m_receivers.size(), true);
    m_view.showSelection(m_selected);
}

void CTarvexDlg::onClearAll() {
    m_selected.assign(m_receivers.size(), false);
    m_view.showSelection(m_selected);
}

void CTarvexDlg::setSelected(std::size_t index, bool selected) {
    if (index >= m_selected.size()) {
        // For example, index 5 in a three-item list raises "No receiver at list position 5 (the
        // list has 3)".
        throw std::string("No receiver at list position " + std::to_string(index) +
                          " (the list has " + std::to_string(m_selected.size()) + ")");
    }
    m_selected[index] = selected;
    m_view.showSelection(m_selected);
}

std::vector<std::string> CTarvexDlg::selectedReceivers() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < m_receivers.size(); ++i) {
        if (m_selected[i]) {
            names.push_back(m_receivers[i]);
        }
    }
    return names;
}

void CTarvexDlg::showSelectionOf(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < m_receivers.size(); ++i) {
        // Names that are not in the list are ignored, and listed receivers missing from names
        // become deselected.
        m_selected[i] = std::find(names.begin(), names.end(), m_receivers[i]) != names.end();
    }
    m_view.showSelection(m_selected);
}

void CTarvexDlg::onAbout() {
    CAboutDlg about;
    about.initialize();
    m_view.showAbout(about);
}

void CTarvexDlg::onExport() {
    // The export talks to the analyzer through the proxy, which the worker owns while it runs.
    if (workerRunning() || !m_proxy) {
        return;
    }
    try {
        storage::exportCals(
            storageContext(), m_receivers, m_findings, [this](const std::string& file) {
                m_notices.postnotice("Exported " + m_services.paths.toLocal(file).string() +
                                     "\r\n");
            });
    } catch (...) {
        // A failed export is reported as a write failure rather than raised to the top level.
        m_writeFailures.report(platform::currentErrorText());
    }
}

storage::StorageContext CTarvexDlg::storageContext() {
    return {*m_proxy,   m_services.ui, m_services.clock, m_services.paths,
            m_flashLog, &m_backups,    &m_writeFailures};
}

void CTarvexDlg::setRunEnabled(bool enabled) {
    m_runEnabled = enabled;
    m_view.setRunEnabled(enabled);
}

void CTarvexDlg::setAbortEnabled(bool enabled) {
    m_abortEnabled = enabled;
    m_view.setAbortEnabled(enabled);
}

void CTarvexDlg::startTimer() {
    m_timerRunning = true;
    m_view.startTimer(kTimerPeriod);
}

void CTarvexDlg::stopTimer() {
    if (m_timerRunning) {
        m_timerRunning = false;
        m_view.stopTimer();
    }
}

void CTarvexDlg::endDialog() {
    if (m_ended) {
        return;
    }
    stopTimer();
    m_ended = true;
    m_view.endDialog();
}

void CTarvexDlg::shutdown() {
    // workerRunning is cleared before the done flag is set, so this also catches a worker in its
    // last steps.
    if (workerRunning() || !m_workerThreadDone) {
        m_services.signals.abortRequested = true;
    }
    joinWorker();
    // The context is released only after the join, and before the proxy it refers to.
    m_runContext.reset();
    m_proxy.reset();
}

void CTarvexDlg::startWorker(const std::vector<std::string>& receivers) {
    joinWorker();
    // Each receiver is added only once, in the order its first run started.
    for (const auto& receiver : receivers) {
        if (std::find(m_ranReceivers.begin(), m_ranReceivers.end(), receiver) ==
            m_ranReceivers.end()) {
            m_ranReceivers.push_back(receiver);
        }
    }
    // The context refers to dialog members, which is why the destructor and shutdown join the
    // worker before these members go.
    m_runContext = std::make_unique<engine::RunContext>(engine::RunContext{
        .proxy = *m_proxy,
        .configuration = m_configuration,
        .receivers = receivers,
        .searchMode = m_searchMode,
        .catalogFindings = m_findings,
        .ui = m_services.ui,
        .clock = m_services.clock,
        .paths = m_services.paths,
        .signals = m_services.signals,
        .notices = m_notices,
        .workingDirectory = m_services.workingDirectory,
        .flashLog = m_flashLog,
        .backups = &m_backups,
        .fileFailures = &m_writeFailures,
        .historyDirectory = m_historyDirectory,
    });
    // Set before the thread starts, so handlers that check workerRunning see the run at once.
    m_services.signals.workerRunning = true;
    m_workerThreadDone = false;
    m_worker = std::thread([this] {
        // The code starts at 1, so an exception escaping the run counts as failed.
        int code = 1;
        try {
            code = engine::runCharacterization(*m_runContext);
        } catch (...) {
            // Whatever escaped the run (a front end stopping the program) ends it as failed.
        }
        m_workerExitCode = code;
        if (code != 0) {
            m_anyRunFailed = true;
        }
        m_services.signals.workerRunning = false;
        m_workerThreadDone = true;
        // The wake lets a UI loop waiting on the queue notice that the worker has ended.
        m_queue.wake();
    });
}

void CTarvexDlg::joinWorker() {
    if (!m_worker.joinable()) {
        return;
    }
    // The worker may be waiting for a notice to be appended: keep serving it until it is done.
    while (!m_workerThreadDone) {
        try {
            // The done flag is checked again after every runPending call, each of which is given
            // 20 ms.
            m_queue.runPending(std::chrono::milliseconds(20));
        } catch (...) {
            // A front end that stops the program says so again from its own loop.
        }
    }
    // Once the done flag is set, the thread only has to return, so this join does not wait on UI
    // work.
    m_worker.join();
}

}  // namespace app

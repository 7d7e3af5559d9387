// Run monitoring: the timer that notices the worker's end, Abort, Close, Exit and the
// deferred second part of a run.

#include <algorithm>

#include "analyzer/NetworkAnalyzerClass.h"
#include "app/CTarvexDlg.h"
#include "engine/RunContext.h"
#include "storage/CatalogFindings.h"

namespace app {

// Nothing changes unless the operator answers Yes. Only then is `m_noticeLock` taken around the
// abort request, so a No leaves the running worker untouched.
void CTarvexDlg::onAbort() {
    const auto answer = m_services.ui.messageBox(
        {"Are you sure you want to abort?", "Abort now?", platform::Buttons::YesNo,
         platform::BoxSystemModal | platform::BoxOwnedByDialog});
    if (answer == platform::Answer::Yes) {
        std::lock_guard lock(m_noticeLock);
        requestAbort("Abort Requested\r\n");
    }
}

// Sets the shared abort flag, which `onTimer` reads, and greys out Abort so it cannot be pressed a
// second time. It then posts the notice to the log.
void CTarvexDlg::requestAbort(const std::string& notice) {
    m_services.signals.abortRequested = true;
    setAbortEnabled(false);
    m_notices.postnotice(notice);
}

// With no worker running, the dialog ends at once. Otherwise this only requests the abort and sets
// `m_closeRequested`; `onTimer` then calls `onExit` after the worker has stopped.
void CTarvexDlg::onClose() {
    if (!workerRunning()) {
        endDialog();
        return;
    }
    {
        std::lock_guard lock(m_noticeLock);
        requestAbort("Aborting Characterization\r\n");
    }
    m_closeRequested = true;
}

// While a worker runs, exit waits the same way Close does. When no run has happened
// (`restartRequested` is unset) or there are no findings, the dialog ends straight away. Otherwise
// the operator is warned first about receivers that are uncalibrated or that were erased and not
// stored again.
void CTarvexDlg::onExit() {
    if (workerRunning()) {
        requestAbort("Aborting Characterization\r\n");
        m_exitRequested = true;
        return;
    }
    if (!m_services.signals.restartRequested || m_findings.empty()) {
        endDialog();
        return;
    }
    std::string missing;
    // Receivers are listed in the findings map's order. For example, A and C both at
    // `kCatalogNothing` give "A, C".
    for (const auto& [receiver, state] : m_findings) {
        if (state == storage::kCatalogNothing) {
            missing += (missing.empty() ? "" : ", ") + receiver;
        }
    }
    std::string erased;
    // Besides returning the names, `erasedNotStoredAgain` posts one log notice per receiver saying
    // where its backup is.
    for (const auto& receiver : erasedNotStoredAgain()) {
        erased += (erased.empty() ? "" : ", ") + receiver;
    }
    if (!missing.empty() || !erased.empty()) {
        std::string text;
        if (!missing.empty()) {
            text += "You have not successfully calibrated receiver(s): " + missing + "\n";
        }
        if (!erased.empty()) {
            text +=
                "Erased and not characterized again, so the analyzer now holds no "
                "characterization for receiver(s): " +
                erased + " (the log says where their backups are)\n";
        }
        const auto answer = m_services.ui.messageBox(
            {text + "Do you really want to exit now?", "Exit without finishing cal?",
             platform::Buttons::YesNo, platform::BoxSystemModal});
        // Any answer other than Yes keeps the dialog open and the findings as they are.
        if (answer != platform::Answer::Yes) {
            return;
        }
    }
    endDialog();
}

// Walks `m_receivers`, so the names follow the dialog's receiver order. A receiver counts only
// when its finding is exactly `kCatalogErased`; receivers with no finding are skipped.
std::vector<std::string> CTarvexDlg::erasedNotStoredAgain() {
    std::vector<std::string> erased;
    // The latest backup map is read once and searched per receiver. A receiver with no entry in it
    // gets the "no backup" wording.
    const auto saved = m_backups.latest();
    for (const auto& receiver : m_receivers) {
        const auto state = m_findings.find(receiver);
        if (state == m_findings.end() || state->second != storage::kCatalogErased) {
            continue;
        }
        erased.push_back(receiver);
        const auto folder = saved.find(receiver);
        m_notices.postnotice("Erased and not characterized again: " + receiver +
                             (folder == saved.end()
                                  ? std::string("; nothing was stored, so there is no backup")
                                  : "; its backup is in " + folder->second.string()) +
                             "\r\n");
    }
    return erased;
}

// Polled by the timer. It does nothing while the timer is stopped or the worker still runs. An
// abort clears the deferred list first, so the second part can never start after an abort.
void CTarvexDlg::onTimer() {
    if (!m_timerRunning) {
        return;
    }
    if (m_services.signals.abortRequested) {
        m_deferred.clear();
    }
    if (workerRunning()) {
        return;
    }
    // The worker is joined only after the timer is stopped, so `lastWorkerExitCode` is read from a
    // finished thread.
    setRunEnabled(true);
    setAbortEnabled(false);
    stopTimer();
    joinWorker();
    // The run shows as a success only with exit code 0 and no abort.
    m_view.showRunEnded(lastWorkerExitCode() == 0 && !m_services.signals.abortRequested);

    // A request is acted on once: a declined exit question must not come back by itself
    // at the end of a later run.
    if (m_exitRequested || m_closeRequested) {
        m_exitRequested = false;
        m_closeRequested = false;
        onExit();
        // If `onExit` ended the dialog, nothing more is done. After a declined question, the
        // normal end-of-run handling below still runs.
        if (m_ended) {
            return;
        }
    }
    // With nothing deferred, the run is complete. The completion notice is skipped after an abort.
    if (m_deferred.empty()) {
        if (!m_services.signals.abortRequested) {
            m_notices.postnotice("All requested cals complete, click Exit to apply.\r\n");
        }
        return;
    }
    startSecondPart();
}

// Selects exactly the deferred receivers in the list box, asks for the reload, then rebuilds the
// proxy and re-enters `onRun`, which applies the selection rules afresh. A No leaves `m_deferred`
// and the new selection in place.
void CTarvexDlg::startSecondPart() {
    m_notices.postnotice("First set of cals complete, will apply the cals to finish.\r\n");
    std::string names;
    for (std::size_t i = 0; i < m_receivers.size(); ++i) {
        // Example: receivers [A, B, C] with C deferred give the selection [false, false, true] and
        // the names "C".
        m_selected[i] =
            std::find(m_deferred.begin(), m_deferred.end(), m_receivers[i]) != m_deferred.end();
        if (m_selected[i]) {
            names += (names.empty() ? "" : ",") + m_receivers[i];
        }
    }
    m_view.showSelection(m_selected);

    const auto answer = m_services.ui.messageBox(
        {"The cal will automatically reload cals on the TVA before calibrating receiver(s): " +
             names + "\nWould you like to continue?",
         "Reload TVA cals and continue now?", platform::Buttons::YesNo, platform::BoxSystemModal});
    if (answer != platform::Answer::Yes) {
        return;
    }
    reloadFromFlash();
    // The deferred list is cleared before `onRun`, so `startRun` does not announce these receivers
    // as deferred again.
    m_deferred.clear();
    // The reload makes the analyzer application's objects stale: start over with a new proxy.
    m_runContext.reset();
    m_proxy.reset();
    createProxy();
    // When `createProxy` sets `m_quitRequested`, no run starts.
    if (m_quitRequested) {
        return;
    }
    m_proxy->readmodel(true);
    m_proxy->readoptions(true);
    onRun();
}

}  // namespace app

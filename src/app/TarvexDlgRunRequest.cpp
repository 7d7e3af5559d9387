// The Run request: the cal-selection rules that turn the list-box selection into a run.

#include <algorithm>
#include <cstdlib>

#include "analyzer/NetworkAnalyzerClass.h"
#include "app/CTarvexDlg.h"
#include "engine/RunContext.h"
#include "platform/ErrorText.h"
#include "storage/DataFile.h"
#include "storage/EraseCal.h"
#include "storage/ExportCals.h"
#include "storage/FlashCatalog.h"
#include "storage/FlashTransfer.h"
#include "storage/PortDataFile.h"
#include "storage/ReceiverNames.h"

namespace app {

namespace {

// Linear search, with an exact string match.
bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Keeps the list free of duplicates, in first-added order.
void appendUnique(std::vector<std::string>& list, const std::string& name) {
    if (!contains(list, name)) {
        list.push_back(name);
    }
}

// Example: ["A", "B"] with ", " gives "A, B"; an empty list gives an empty string.
std::string join(const std::vector<std::string>& names, const std::string& separator) {
    std::string text;
    for (const auto& name : names) {
        if (!text.empty()) {
            text += separator;
        }
        text += name;
    }
    return text;
}

constexpr unsigned kSystemModal = platform::BoxSystemModal;

// A receiver that is missing from the findings counts as `kCatalogNothing`.
int stateOf(const storage::CatalogFindings& findings, const std::string& receiver) {
    const auto found = findings.find(receiver);
    return found == findings.end() ? storage::kCatalogNothing : found->second;
}

}  // namespace

// State for one press of Run. `selection` is what the list box should show, `now` is what can run
// in this pass, and `added` holds receivers the rules put into the selection. `splitPending` marks
// that some selected receivers must wait for a reload, and `stop` cancels the run after the
// messages.
struct CTarvexDlg::RunRequest {
    std::vector<std::string> selection;
    std::vector<std::string> eraseList;
    std::vector<std::string> added;
    std::vector<std::string> now;
    std::string deletePrompt;
    std::string adjusted;
    bool stop = false;
    bool oldCalsFound = false;
    bool erased = false;
    bool splitPending = false;
};

// Run is greyed out first and re-enabled on every path that does not start a worker. `findOldCals`
// must come before `checkDependencies` because it writes the first adjustment text.
void CTarvexDlg::onRun() {
    setRunEnabled(false);
    RunRequest request;
    request.selection = selectedReceivers();
    request.now = request.selection;

    findOldCals(request);
    checkDependencies(request);

    if (!request.added.empty()) {
        for (const auto& name : request.added) {
            appendUnique(request.selection, name);
        }
        showSelectionOf(request.selection);
    }

    // Example: selection [A, B] where A depends on B, and B is selected. `checkDependencies` drops
    // A from `now`, so A goes to `m_deferred` and only B runs now.
    if (!request.stop && request.splitPending && !request.now.empty()) {
        for (const auto& name : request.selection) {
            if (!contains(request.now, name)) {
                appendUnique(m_deferred, name);
            }
        }
        request.selection = request.now;
        showSelectionOf(request.selection);
    }

    bool reloadAfterErase = false;
    if (!request.eraseList.empty()) {
        reloadAfterErase = askErase(request);
    }

    // The reload question also comes when nothing was added and nothing can run now: every
    // selected receiver was split off, or none was selected. A No stops the run.
    if (reloadAfterErase || (request.added.empty() && request.now.empty())) {
        const auto answer = m_services.ui.messageBox(
            {"The cal will automatically reload cal data from flash before calibrating the "
             "selected receiver(s).\nWould you like to continue?",
             "Reload now?", platform::Buttons::YesNo, kSystemModal});
        if (answer == platform::Answer::Yes) {
            reloadFromFlash();
        } else {
            request.stop = true;
        }
    }

    // Preparation runs at most once; `m_needsPreparation` is cleared after it.
    if (request.erased && request.oldCalsFound && m_needsPreparation) {
        m_proxy->preparecal();
        m_needsPreparation = false;
    }

    // Stopping shows why the selection changed and lets the operator press Run again with the
    // widened selection.
    if (request.stop) {
        if (!request.adjusted.empty()) {
            m_services.ui.messageBox(
                {request.adjusted, "Cal selections adjusted", platform::Buttons::Ok, kSystemModal});
        }
        setRunEnabled(true);
        return;
    }
    startRun(request.selection);
}

// Eleven words plus 28 per point, summed over bands 0 to `maxband`. Example: bands of 100 and 50
// points give 11 + 28 × 150 = 4211.
std::size_t CTarvexDlg::expectedStoredWords() {
    const int maxBand = static_cast<int>(m_configuration.GetConstant("maxband"));
    std::size_t points = 0;
    for (int band = 0; band <= maxBand; ++band) {
        points += static_cast<std::size_t>(m_configuration.GetBandDefaults(band).m_points);
    }
    return 11 + 28 * points;
}

// For mm-wave instruments the stored size is the port data file's length in 16-bit words; an
// unreadable file gives 0. Otherwise the instrument's flash array is queried and its
// comma-separated fields are counted.
std::size_t CTarvexDlg::storedWords(const std::string& receiver) {
    if (m_proxy->ismmwave()) {
        const auto file = storage::portDataFile(m_proxy->readmodel(false), receiver);
        const auto bytes = storage::readDataFile(m_services.paths, file.path);
        return bytes ? bytes->size() / 2 : 0;
    }
    // A name containing "LOW FREQUENCY EXTENSION" is stored under its first two characters plus
    // "_LFE".
    const std::string flashName = receiver.find("LOW FREQUENCY EXTENSION") != std::string::npos
                                      ? receiver.substr(0, 2) + "_LFE"
                                      : receiver;
    const std::string reply =
        m_proxy->sendscpi("DIAG:flasharray? \"RCVRCHAR\",\"" + flashName + "\"");
    // The reply's first character is not part of the list.
    const auto fields = reply.empty() ? reply.end() : reply.begin() + 1;
    // Example: the reply "#1,2,3" gives fields "1,2,3", so 2 commas + 1 = 3 words. An empty reply
    // counts as 1.
    return static_cast<std::size_t>(std::count(fields, reply.end(), ',')) + 1;
}

// Only receivers with something stored but below `kCatalogCharacterized` are checked. Those whose
// stored size differs from the expected size are put on the erase list. Any of them not selected
// are added to the selection and stop the run; the explanation texts are appended only once.
void CTarvexDlg::findOldCals(RunRequest& request) {
    const std::size_t expected = expectedStoredWords();
    for (const auto& receiver : m_receivers) {
        const int state = stateOf(m_findings, receiver);
        if (state == storage::kCatalogNothing || state >= storage::kCatalogCharacterized) {
            continue;
        }
        if (storedWords(receiver) == expected) {
            continue;
        }
        if (!contains(request.selection, receiver)) {
            appendUnique(request.added, receiver);
            if (request.adjusted.empty()) {
                request.deletePrompt +=
                    "Due to a change in the calibration points, old cals must be erased.\n";
                request.adjusted +=
                    "Due to a change in the calibration points, all receivers with old cals "
                    "need to be calibrated\nAny old cals not selected have been added to "
                    "selected cals, click 'Run Characterization' again to begin calibration.\n";
            }
            request.stop = true;
        }
        appendUnique(request.eraseList, receiver);
        request.oldCalsFound = true;
    }
}

// A receiver found in "ABCD" is a port, and its position picks its prerequisite. For example, "C"
// uses `m_prerequisites[2]`.
void CTarvexDlg::checkDependencies(RunRequest& request) {
    static const std::string kPorts = "ABCD";
    for (const auto& receiver : request.selection) {
        const auto index = receiver.empty() ? std::string::npos : kPorts.find(receiver);
        const bool isPort = index != std::string::npos;
        if (isPort && index < m_prerequisites.size()) {
            const std::string& reference = m_prerequisites[index];
            const int referenceState = stateOf(m_findings, reference);
            const bool referenceSelected = contains(request.selection, reference);
            // A prerequisite with no stored data that is also not selected is added to the
            // selection, and the run stops so the operator can confirm.
            if (referenceState == storage::kCatalogNothing && !referenceSelected) {
                appendUnique(request.added, reference);
                request.adjusted += "There is no cal data saved for receiver '" + reference +
                                    "', upon which the cal for receiver " + receiver +
                                    " depends.\nThe cal has been added to selected cals, click "
                                    "'Run Characterization' again to begin calibration.\n";
                request.stop = true;
            }
            // A port waits for a reload when its prerequisite is selected in this run or already
            // characterized.
            if (referenceSelected || referenceState == storage::kCatalogCharacterized) {
                std::erase(request.now, receiver);
                request.splitPending = true;
            }
        }
        const int state = stateOf(m_findings, receiver);
        // A port that already holds any stored state also waits, and is put on the erase list
        // unless it is already erased. This applies only when prerequisites are configured.
        if (!m_prerequisites.empty() && isPort && state != storage::kCatalogNothing) {
            request.splitPending = true;
            std::erase(request.now, receiver);
            if (state != storage::kCatalogErased) {
                appendUnique(request.eraseList, receiver);
            }
        }
    }
}

// Returns true only when something was erased and old cals were found, which makes `onRun` ask for
// a reload. A No or a failed backup stops the run with nothing erased.
bool CTarvexDlg::askErase(RunRequest& request) {
    request.deletePrompt +=
        "Receiver Characterization must erase the previous cal before calibrating some "
        "receivers.\n\nIs it OK to delete the previous calibrations for receiver(s) " +
        join(request.eraseList, ", ") + "?";
    const auto answer = m_services.ui.messageBox(
        {request.deletePrompt, "Delete previous calibrations?", platform::Buttons::YesNo,
         kSystemModal | platform::BoxOwnedByDialog});
    if (answer != platform::Answer::Yes) {
        request.stop = true;
        return false;
    }
    // Nothing is erased unless all of it is saved first.
    std::filesystem::path folder;
    try {
        // The backup must succeed before anything is erased; a failure raises and is reported
        // below. No notice is posted when the returned folder is empty.
        folder = m_backups.save(storageContext(), request.eraseList, storage::BackupReason::Erase);
        if (!folder.empty()) {
            m_notices.postnotice("Backup of the characterizations to be erased saved in " +
                                 folder.string() + "\r\n");
        }
    } catch (...) {
        const std::string text = platform::currentErrorText();
        m_notices.postnotice(text + "\r\n");
        m_services.ui.messageBox(
            {text, "Error", platform::Buttons::Ok, kSystemModal | platform::BoxTopmost});
        request.stop = true;
        return false;
    }
    for (const auto& receiver : request.eraseList) {
        eraseCal(receiver);
    }
    m_view.showErased(request.eraseList, folder.string());
    request.erased = true;
    // Marks that the analyzer's state changed, so that `onExit` checks for uncalibrated and erased
    // receivers.
    m_services.signals.restartRequested = true;
    return request.oldCalsFound;
}

// Announces deferred receivers and prepares once. It then clears the abort flag from any earlier
// run before the worker starts, and starts the timer whose `onTimer` notices the worker's end.
void CTarvexDlg::startRun(const std::vector<std::string>& receivers) {
    const std::string deferred = join(m_deferred, ",");
    if (!deferred.empty()) {
        m_services.ui.messageBox(
            {"NOTE: The following receivers will be calibrated later, "
             "following a reload of cal data from flash: " +
                 deferred,
             "Some Cals Deferred", platform::Buttons::Ok, kSystemModal});
        m_notices.postnotice("Cal(s) to complete after reload: " + deferred + "\r\n");
    }
    if (m_needsPreparation) {
        m_proxy->preparecal();
        m_needsPreparation = false;
    }
    m_services.signals.restartRequested = true;
    m_services.signals.abortRequested = false;
    setAbortEnabled(true);
    m_view.showRunStarted(receivers, m_deferred);
    startWorker(receivers);
    startTimer();
}

void CTarvexDlg::reloadFromFlash() {
    storage::reloadFromFlash(storageContext(), m_needsPreparation);
}

void CTarvexDlg::eraseCal(const std::string& receiver) {
    storage::eraseCal(storageContext(), m_services.processes, receiver, m_findings);
}

}  // namespace app

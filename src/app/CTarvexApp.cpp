/*
 * Runs the dialog in the front end's modal loop and turns how it ended into the exit status. The
 * services handed to the dialog carry a RunRecorder as their UI, so the recorder sees what the
 * dialog shows the operator. After the dialog shuts down, the run record is written from the
 * recorder and the restart program is started when the signals ask for it. A ProgramStop is
 * rethrown after shutdown and the record, and the restart is skipped.
 */
#include "app/CTarvexApp.h"

#include "app/CRestartDlg.h"
#include "app/RunRecorder.h"
#include "platform/ErrorText.h"

namespace app {

int CTarvexApp::run(const ModalLoop& modalLoop) {
    RunRecorder recorder(m_services.ui);
    DialogServices recorded{recorder,
                            m_services.clock,
                            m_services.paths,
                            m_services.processes,
                            m_services.signals,
                            m_services.workingDirectory,
                            m_services.analyzer,
                            m_services.instrument};
    CTarvexDlg dlg(m_view, recorded, m_queue);
    int status = 0;
    try {
        try {
            dlg.initialize();
            // initialize may already have ended the dialog, for example when the analyzer could
            // not be reached, and then the loop is not entered.
            if (!dlg.ended()) {
                modalLoop(dlg);
            }
            if (dlg.quitRequested()) {
                // The analyzer asking to quit gives status 1 even without an exception.
                status = 1;
            }
        } catch (const ProgramStop&) {
            // Rethrown so the catch-all below does not turn a ProgramStop into an "Error" box.
            throw;
        } catch (...) {
            status = 1;
            // Any other escaping error sets status 1, and its text goes into a topmost,
            // system-modal box shown through the recorder.
            recorder.messageBox({platform::currentErrorText(), "Error", platform::Buttons::Ok,
                                 platform::BoxTopmost | platform::BoxSystemModal});
        }
    } catch (const ProgramStop& stop) {
        dlg.shutdown();
        // The record carries the ProgramStop's status, and whether it could be written does not
        // change that status.
        keepRecord(recorder, dlg, recorded, stop.status);
        throw;
    }
    dlg.shutdown();
    if (status == 0 && (dlg.anyRunFailed() || dlg.anyWriteFailed())) {
        // exitRunFailed replaces only 0, so a status of 1 stays 1.
        status = exitRunFailed;
    }
    if (m_services.signals.restartRequested) {
        // The restart's message boxes go through the recorder, ahead of the record written next.
        restartAnalyzerApplication(dlg.applicationDirectory(), recorder);
    }
    // A record that cannot be written is a file the dialog could not write, as its raw files.
    if (!keepRecord(recorder, dlg, recorded, status) && status == 0) {
        status = exitRunFailed;
    }
    return status;
}

bool CTarvexApp::keepRecord(const RunRecorder& recorder, const CTarvexDlg& dlg,
                            const DialogServices& services, int status) {
    try {
        RunRecorder::write(recorder.finish(dlg, services, status), services.workingDirectory);
        return true;
    } catch (...) {
        // The dialog has ended; what is lost of the record, the operator must hear of.
        m_services.ui.messageBox(
            {platform::currentErrorText(), "Error", platform::Buttons::Ok, platform::BoxNone});
        return false;
    }
}

std::string CTarvexApp::restartCommandLine(const std::string& applicationDirectory) {
    // The path is quoted so that a directory containing spaces stays a single program path.
    return "\"" + applicationDirectory + "\\restartapp.exe\"";
}

void CTarvexApp::restartAnalyzerApplication(const std::string& applicationDirectory,
                                            platform::OperatorUi& ui) {
    if (!m_services.processes.runsPrograms()) {
        // When programs cannot be run, the operator is only told to restart by hand, and no notice
        // window is shown.
        ui.messageBox({CRestartDlg::kByHandText, CRestartDlg::kByHandTitle, platform::Buttons::Ok,
                       platform::BoxNone});
        return;
    }
    // The notice window goes away however the restart ends.
    struct NoticeWindow {
        DialogView& view;
        explicit NoticeWindow(DialogView& v) : view(v) {
            view.showRestartNotice(CRestartDlg::kTitle, CRestartDlg::kText);
        }
        ~NoticeWindow() { view.hideRestartNotice(); }
    } window(m_view);

    const std::string commandLine = restartCommandLine(applicationDirectory);
    bool started = true;
    try {
        m_services.processes.runProgram(commandLine);
    } catch (...) {
        // Any exception from runProgram only marks the start as failed, and the box names the
        // command line.
        started = false;
    }
    if (!started) {
        ui.messageBox({"Error creating process to run: " + commandLine, CTarvexDlg::kTitle,
                       platform::Buttons::Ok, platform::BoxNone});
    }
}

}  // namespace app

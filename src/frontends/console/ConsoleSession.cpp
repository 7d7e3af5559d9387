/*
 * Sets up one console run and drives it. The operator UI is built around the answerer and wrapped
 * when setup asks for that, and the result is handed to the application's services. run drives the
 * dialog through a loop supplied by the caller; that loop calls step to run queued UI tasks and
 * fire the view's timer. settle repeats step until the dialog is idle or ended. A UI stopped at an
 * unanswered box becomes a ProgramStop, and run returns its status.
 */
#include "frontends/console/ConsoleSession.h"

#include <algorithm>

namespace console {

namespace {
// The services get the wrapper when setup.wrapUi produced one, and the console UI itself
// otherwise.
platform::OperatorUi& chosenUi(const std::shared_ptr<platform::OperatorUi>& wrapped,
                               platform::OperatorUi& console) {
    return wrapped ? *wrapped : console;
}
}  // namespace

ConsoleSession::ConsoleSession(ConsoleSetup& setup, ConsoleOutput& output, app::UiTaskQueue& queue,
                               BoxAnswerer& answerer, bool interactive)
    : m_setup(setup),
      m_output(output),
      m_queue(queue),
      m_ui(answerer, output,
           [this] {
               // Let the worker stop at its next check point and the loop notice at once.
               m_setup.signals.abortRequested = true;
               m_queue.wake();
           }),
      m_wrappedUi(setup.wrapUi ? setup.wrapUi(m_ui) : nullptr),
      m_view(output, m_ui, interactive),
      m_services{chosenUi(m_wrappedUi, m_ui),
                 setup.clock,
                 setup.paths,
                 setup.processes,
                 setup.signals,
                 setup.workingDirectory,
                 setup.analyzer,
                 setup.instrument} {}

int ConsoleSession::run(const app::CTarvexApp::ModalLoop& loop) {
    app::CTarvexApp application(m_view, m_services, m_queue);
    // onEnd runs on both paths out of the loop. On the throwing path it runs after shutdown and
    // before the exception goes on.
    const auto ended = [this](const app::CTarvexDlg& dlg) {
        if (m_setup.onEnd) {
            m_setup.onEnd(dlg);
        }
    };
    try {
        return application.run([&](app::CTarvexDlg& dlg) {
            try {
                loop(dlg);
            } catch (...) {
                // The summary must see the run's end, not a worker still unwinding.
                dlg.shutdown();
                ended(dlg);
                throw;
            }
            ended(dlg);
        });
    } catch (const app::ProgramStop& stop) {
        // A ProgramStop from the loop, from onEnd or from application.run ends the session with
        // its status instead of propagating.
        return stop.status;
    }
}

void ConsoleSession::stopIfUnanswered() const {
    if (m_ui.stopped()) {
        throw app::ProgramStop{m_ui.stopStatus()};
    }
}

void ConsoleSession::step(app::CTarvexDlg& dlg, std::chrono::milliseconds maxWait) {
    using namespace std::chrono;
    auto wait = maxWait;
    if (const auto tick = m_view.nextTick()) {
        // Example: with the worker running, a tick due in 300 ms and maxWait 1000, the queue waits
        // 300 ms. With maxWait 0 it waits 0. With no worker running it waits 0, so the tick runs
        // at once.
        const auto untilTick = duration_cast<milliseconds>(*tick - ConsoleView::Clock::now());
        wait =
            dlg.workerRunning() ? std::clamp(untilTick, milliseconds(0), maxWait) : milliseconds(0);
    }
    m_queue.runPending(wait);
    stopIfUnanswered();
    // The tick fires when it is due, or at once when no worker runs, which matches the zero wait
    // chosen above.
    if (const auto tick = m_view.nextTick();
        tick && (ConsoleView::Clock::now() >= *tick || !dlg.workerRunning())) {
        m_view.ticked();
        dlg.onTimer();
        stopIfUnanswered();
    }
}

void ConsoleSession::settle(app::CTarvexDlg& dlg) {
    // Each step waits at most a second or until the next tick, and the loop ends as soon as the
    // dialog is idle or ended.
    while (!dlg.ended() && !dlg.idle()) {
        step(dlg, std::chrono::milliseconds(1000));
    }
}

}  // namespace console

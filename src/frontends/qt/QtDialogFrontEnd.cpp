
/*
 * Runs the application in a Qt window. runQtDialog makes the QApplication when needed, then the
 * TarvexWindow and QtOperatorUi. It wires the run signals to the window through ReportsToWindow,
 * and completed receivers to the plot window. It then gives CTarvexApp a callback that shows the
 * window and runs an event loop until the dialog ends. Afterwards the callback waits for the
 * worker, then throws a ProgramStop for a stop request or rethrows a recorded failure. A
 * ProgramStop supplies the exit status. missingDisplay lets the caller refuse before any of this
 * starts.
 */
#include "frontends/qt/QtDialogFrontEnd.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "app/CTarvexApp.h"
#include "charts/BackedUpCharacterization.h"
#include "frontends/qt/CharacterizationWindow.h"
#include "frontends/qt/ControlIds.h"
#include "frontends/qt/QtOperatorUi.h"
#include "frontends/qt/TarvexWindow.h"
#include "platform/ErrorText.h"
#include "storage/ReceiverNames.h"

namespace qtui {

namespace {

constexpr int kDrainStepMs = 20;
// Id of the window's abort control, which boxes from the worker are moved off.
constexpr int kAbortId = 1001;

// Hands the worker's steps and readings to the window, queued so that the worker never
// waits for it; for the life of the window.
class ReportsToWindow {
  public:
    // The callbacks run on the worker's thread; each posts a copy of its data to the window's
    // thread. Readings are reduced with LiveSweepChart::sample before posting, still on the
    // worker.
    ReportsToWindow(platform::RunSignals& signals, TarvexWindow& window) : m_signals(signals) {
        TarvexWindow* target = &window;
        signals.onStep = [target](const platform::RunStep& step) {
            QMetaObject::invokeMethod(
                target, [target, step] { target->showStep(step); }, Qt::QueuedConnection);
        };
        signals.onLevel = [target](const platform::LevelReadings& readings) {
            QMetaObject::invokeMethod(
                target,
                [target, level = LiveSweepChart::sample(readings)] { target->showLevel(level); },
                Qt::QueuedConnection);
        };
    }
    // Detached before the window goes, so no later step is posted to a destroyed window.
    ~ReportsToWindow() {
        m_signals.onStep = nullptr;
        m_signals.onLevel = nullptr;
    }
    ReportsToWindow(const ReportsToWindow&) = delete;
    ReportsToWindow& operator=(const ReportsToWindow&) = delete;

  private:
    platform::RunSignals& m_signals;
};

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, the same as one set to an empty string.
    return value ? value : "";
}

// Keeps the Qt loop turning until the worker has stopped, so that its open boxes can still
// be answered and its notices appended.
void waitForWorker(app::CTarvexDlg& dlg, platform::RunSignals& signals) {
    if (!dlg.workerRunning()) {
        return;
    }
    // Asks the worker to stop, then runs short nested loops of kDrainStepMs until it has. Each
    // loop serves queued events, such as the worker's box requests.
    signals.abortRequested = true;
    while (dlg.workerRunning()) {
        QEventLoop loop;
        QTimer::singleShot(kDrainStepMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void plotCompleted(const std::filesystem::path& workingDirectory, const std::string& instrument,
                   const QString& receiver, CharacterizationWindow& plots) {
    const std::string name = receiver.toStdString();
    const auto raw =
        workingDirectory / ("rcvrCharRaw_" + storage::shortReceiverName(name) + ".txt");
    // Any failure to load or show the plot becomes a warning, and the run goes on without that
    // plot.
    try {
        auto data = loadCharacterization(raw);
        charts::nameInstrument(data.source, instrument);
        // The newest backup of the receiver is the one its store has just replaced; one that
        // cannot be read only leaves the overlay out.
        std::optional<charts::CharacterizationData> earlier;
        try {
            earlier = charts::latestBackupOf(workingDirectory / "backups", name);
        } catch (...) {
            earlier.reset();
        }
        plots.showCharacterization(name, data, earlier);
    } catch (...) {
        qWarning("No plot for receiver %s: %s", name.c_str(), platform::currentErrorText().c_str());
    }
}

}  // namespace

std::optional<std::string> missingDisplay() {
    // An explicitly chosen platform, such as offscreen, is left for Qt to judge.
    if (!environment("QT_QPA_PLATFORM").empty()) {
        return std::nullopt;
    }
    if (!environment("WAYLAND_DISPLAY").empty()) {
        return std::nullopt;
    }
    const std::string display = environment("DISPLAY");
    if (display.empty()) {
        return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    // A local display ":N" or ":N.S" is served through its socket.
    if (display[0] == ':') {
        // For ":1.0", find gives 2 and the number is "1". For ":0", find gives npos, npos - 1
        // takes the rest, and the number is "0", giving the socket /tmp/.X11-unix/X0.
        const std::string number = display.substr(1, display.find('.') - 1);
        const auto socket = std::filesystem::path("/tmp/.X11-unix") / ("X" + number);
        if (!std::filesystem::exists(socket)) {
            return "no display: DISPLAY is " + display + " but no X server listens at " +
                   socket.string();
        }
    }
    return std::nullopt;
}

int runQtDialog(QtSetup& setup) {
    std::unique_ptr<QApplication> ownApp;
    if (QCoreApplication::instance() == nullptr) {
        // The caller has refused already when there is no display to open a window on.
        static int argc = 1;
        static char name[] = "rcvrchar";
        static char* argv[] = {name, nullptr};
        ownApp = std::make_unique<QApplication>(argc, argv);
    }

    app::UiTaskQueue queue;
    QtOperatorUi qtUi;
    std::shared_ptr<platform::OperatorUi> wrapped;
    // When a wrapper is made, it receives the dialog's calls, while qtUi still owns the windows
    // and boxes.
    if (setup.wrapUi) {
        wrapped = setup.wrapUi(qtUi);
    }
    platform::OperatorUi& ui = wrapped ? *wrapped : qtUi;
    TarvexWindow window(queue);
    if (!setup.instrument.empty()) {
        window.setWindowTitle(window.windowTitle() + " - " +
                              QString::fromStdString(setup.instrument));
    }
    window.setIdentity(setup.instrument, setup.analyzer);
    // Boxes with no scope owner, modal widget or active window fall back to this window.
    qtUi.setOwner(&window);
    qtUi.setKeepClear(controlById(window, kAbortId));
    QObject::connect(&qtUi, &QtOperatorUi::badDataAnswered, &window,
                     &TarvexWindow::showBadDataChoice);
    // Declared after the window, so its destructor detaches the callbacks before the window is
    // destroyed.
    const ReportsToWindow reports(setup.signals, window);
    CharacterizationWindow& plots = window.plots();
    QObject::connect(
        &window, &TarvexWindow::receiverCompleted, &plots, [&](const QString& receiver) {
            // Later, so the worker is not held while the file is read.
            QTimer::singleShot(0, &plots, [&, receiver] {
                plotCompleted(setup.workingDirectory, setup.instrument, receiver, plots);
            });
        });
    // Lives as long as the windows: the callback may keep it.
    QtFrontEndParts parts{window, qtUi, plots};
    if (setup.onWindow) {
        setup.onWindow(parts);
    }

    app::DialogServices services{.ui = ui,
                                 .clock = setup.clock,
                                 .paths = setup.paths,
                                 .processes = setup.processes,
                                 .signals = setup.signals,
                                 .workingDirectory = setup.workingDirectory,
                                 .analyzer = setup.analyzer,
                                 .instrument = setup.instrument};
    app::CTarvexApp application(window, services, queue);
    int status = 1;
    try {
        status = application.run([&](app::CTarvexDlg& dlg) {
            window.setController(&dlg);
            // A window already ended, for example by onWindow, is not shown; otherwise the loop
            // runs until dialogEnded.
            if (!window.ended()) {
                window.show();
                QEventLoop loop;
                QObject::connect(&window, &TarvexWindow::dialogEnded, &loop, &QEventLoop::quit);
                loop.exec();
            }
            // The controller stays set while the worker drains, so boxes and notices arriving then
            // still reach the dialog.
            waitForWorker(dlg, setup.signals);
            window.setController(nullptr);
            // A stop request leaves through ProgramStop, caught below for its status; a recorded
            // failure is rethrown out of the callback as it is.
            if (window.stopStatus()) {
                throw app::ProgramStop{*window.stopStatus()};
            }
            if (window.failure()) {
                throw *window.failure();
            }
        });
    } catch (const app::ProgramStop& stopRequest) {
        status = stopRequest.status;
    }
    // Any box a worker still waits on is closed and its asker released with the closed answer.
    qtUi.closeWorkerBoxes();
    return status;
}

}  // namespace qtui

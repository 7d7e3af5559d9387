// The console front end on a terminal: buttons as commands, boxes as prompts.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "frontends/console/ConsoleFrontEnd.h"
#include "frontends/console/ConsoleSession.h"
#include "frontends/console/DialogButtons.h"
#include "frontends/console/InteractiveAnswerer.h"
#include "frontends/console/RunProgress.h"
#include "frontends/console/TextLines.h"

namespace console {

namespace {

// These names appear in help and in the unknown-command reply, so they must match buttonOf and the
// parsing in command.
constexpr const char* kCommands =
    "run, abort, all (Select All), clear (Clear All), toggle N|NAME (or just N),\n"
    "          select NAME[,NAME...], list, export, about, exit, help";

constexpr const char* kHelpRest =
    "; Ctrl-C closes the window.\n"
    "A box asks for its answer at its prompt (any case, the first letter is enough); a box of\n"
    "the running characterization can wait while you type abort. Ctrl-C during a run aborts\n"
    "it, a second Ctrl-C quits as soon as no analyzer or file write is under way (status 130).\n";

using Kind = ScriptAction::Kind;

// Drives the dialog from terminal lines. Each pass steps the session without waiting, handles a
// pending Ctrl-C, then polls input for up to 50 ms. A line goes first to a waiting worker box and
// only otherwise becomes a command.
class InteractiveLoop {
  public:
    InteractiveLoop(ConsoleSession& session, InteractiveAnswerer& answerer, LineSource& input,
                    std::atomic<bool>* interruptFlag, platform::RunSignals& signals,
                    const app::UiTaskQueue& queue)
        : m_session(session),
          m_answerer(answerer),
          m_input(input),
          m_interruptFlag(interruptFlag),
          m_signals(signals),
          m_progress(session.output()),
          m_queue(queue) {}

    void run(app::CTarvexDlg& dlg) {
        // Whatever ends the loop, ProgramStop included, releases the worker boxes, so no worker
        // stays blocked while the dialog shuts down.
        struct ReleaseWorkerBoxes {
            InteractiveAnswerer& answerer;
            ~ReleaseWorkerBoxes() { answerer.inputEnded(); }
        } release{m_answerer};

        m_session.view().setNoticeHook(
            [this](const std::string& text) { m_progress.noticed(text); });
        // The dialog has ended, and its worker with it, before these are reset.
        m_signals.onStep = [this](const platform::RunStep& step) { m_progress.step(step); };
        m_answerer.setWhileWaiting([this, &dlg] { checkInterrupt(dlg, true); });
        // Declared after release, so it is destroyed first: the hooks are cleared before the
        // worker boxes are released.
        struct HookReset {
            ConsoleView& view;
            platform::RunSignals& signals;
            InteractiveAnswerer& answerer;
            ~HookReset() {
                view.setNoticeHook(nullptr);
                signals.onStep = nullptr;
                answerer.setWhileWaiting(nullptr);
            }
        } reset{m_session.view(), m_signals, m_answerer};

        m_session.output().write(m_session.view().listText() + "Commands: " + kCommands +
                                 kHelpRest);
        // With no line editor attached this prints nothing, because written is false.
        m_session.output().prompt(InteractiveAnswerer::kCommandPrompt, false);
        bool exitPressed = false;
        while (!dlg.ended()) {
            // With a zero maximum the step never waits for a tick, so input is still polled at
            // least every 50 ms.
            m_session.step(dlg, std::chrono::milliseconds(0));
            if (checkInterrupt(dlg, false)) {
                continue;
            }
            if (auto line = m_input.poll(std::chrono::milliseconds(50))) {
                // A line that answers the oldest worker box is used up there. Every other line
                // goes to command, which may still hand it back to the box through refuse.
                if (!m_answerer.offer(*line)) {
                    command(dlg, trim(*line));
                }
                continue;
            }
            if (m_input.ended()) {
                // Nobody is left to type: leave as the end of a script does.
                m_answerer.inputEnded();
                // The first end of input presses Exit. If that leaves the dialog open, for example
                // when the exit question is answered No, later passes close it once it is idle.
                if (!exitPressed) {
                    exitPressed = true;
                    dlg.onExit();
                } else if (dlg.idle()) {
                    dlg.onClose();
                }
            }
        }
    }

  private:
    // Ctrl-C: with nothing going on it closes; during a run the first aborts it (and closes
    // once it has stopped), the second quits with status 130 once the worker is between
    // steps (the dialog's shutdown waits for that). At a modal box with no run going there is
    // nothing to wait for.
    bool checkInterrupt(app::CTarvexDlg& dlg, bool atModalBox) {
        // exchange clears the flag, so each Ctrl-C is handled once. With a null flag, Ctrl-C is
        // never looked at.
        if (!m_interruptFlag || !m_interruptFlag->exchange(false)) {
            return false;
        }
        m_input.interrupted();
        // A worker box that is still waiting counts as busy even when workerRunning is false.
        const bool busy = dlg.workerRunning() || m_answerer.workerBoxWaiting();
        // Example: the first Ctrl-C during a run aborts it, and the second quits with status 130.
        // At a modal box with nothing running, the first Ctrl-C already quits.
        if ((busy && m_interrupted) || (!busy && atModalBox)) {
            m_session.output().write(
                "\n(Ctrl-C) Quitting" +
                std::string(busy ? " once the analyzer is between steps" : "") + "\n");
            // stop is given a test that is true off the UI thread; the throw then ends the session
            // with the same status.
            m_session.ui().stop(ConsoleOperatorUi::kInterruptedStatus,
                                [this] { return !m_queue.onUiThread(); });
            throw app::ProgramStop{ConsoleOperatorUi::kInterruptedStatus};
        }
        // Never cleared, so after any first Ctrl-C the next one that arrives while busy quits.
        m_interrupted = true;
        if (!busy) {
            m_session.output().write("\n(Close)\n");
            dlg.onClose();
            return true;
        }
        m_session.output().write("\n(Ctrl-C) Aborting the run; Ctrl-C again quits\n");
        // The same close press that shuts an idle dialog is what aborts a busy one.
        dlg.onClose();
        m_answerer.remind(
            "the abort goes on once it is answered; or press Ctrl-C again to "
            "quit now");
        return true;
    }

    void command(app::CTarvexDlg& dlg, const std::string& line) {
        if (line.empty()) {
            return;
        }
        // The line is split at the first space; for example, "Select  A,B" gives the word select
        // and the rest A,B. A line with no space has an empty rest.
        const auto space = line.find(' ');
        const std::string word = lowerCase(line.substr(0, space));
        const std::string rest = space == std::string::npos ? "" : trim(line.substr(space));
        // A line made only of digits is a receiver number; for example, "3" toggles the third
        // receiver.
        if (std::all_of(line.begin(), line.end(),
                        [](unsigned char c) { return std::isdigit(c); })) {
            toggle(dlg, line);
        } else if (word == "toggle" && !rest.empty()) {
            toggle(dlg, rest);
        } else if (word == "select" && !rest.empty()) {
            select(dlg, rest);
        } else if (word == "list" && rest.empty()) {
            m_session.output().write(m_session.view().listText());
        } else if (word == "help" && rest.empty()) {
            m_session.output().write(std::string("Commands: ") + kCommands + kHelpRest);
        } else if (const auto button = buttonOf(word); button && rest.empty()) {
            // The abort flag is compared before and after the press, so the reminder goes out only
            // when this press started the abort, and only when a worker box waits.
            const bool abortBefore = m_signals.abortRequested;
            if (auto disabled = pressButton(dlg, *button)) {
                m_session.output().write(*disabled + "\n");
            } else if (!abortBefore && m_signals.abortRequested) {
                m_answerer.remind("the abort goes on once it is answered");
            }
        } else if (!m_answerer.refuse(line)) {
            m_session.output().write("Unknown command \"" + line + "\". Commands: " + kCommands +
                                     "\n");
        }
    }

    static std::optional<Kind> buttonOf(const std::string& word) {
        constexpr std::array<std::pair<const char*, Kind>, 7> kButtons{{
            {"run", Kind::Run},
            {"abort", Kind::Abort},
            {"all", Kind::SelectAll},
            {"clear", Kind::Clear},
            {"export", Kind::Export},
            {"about", Kind::About},
            {"exit", Kind::Exit},
        }};
        for (const auto& [name, kind] : kButtons) {
            if (word == name) {
                return kind;
            }
        }
        return std::nullopt;
    }

    void toggle(app::CTarvexDlg& dlg, const std::string& which) {
        const auto& receivers = dlg.receivers();
        // Numbers outside 1..size, and text that strtol reads as 0, fall back to a lookup by name.
        // For example, "2" toggles index 1, while "0" looks for a receiver named 0.
        const long number = std::strtol(which.c_str(), nullptr, 10);
        if (number >= 1 && static_cast<std::size_t>(number) <= receivers.size()) {
            const auto index = static_cast<std::size_t>(number - 1);
            dlg.setSelected(index, !dlg.selection()[index]);
            return;
        }
        if (const auto index = indexOf(dlg, which)) {
            dlg.setSelected(*index, !dlg.selection()[*index]);
        }
    }

    void select(app::CTarvexDlg& dlg, const std::string& names) {
        // Each unknown name is reported and skipped; the known names are still selected.
        for (const std::string& name : splitList(names)) {
            if (const auto index = indexOf(dlg, name)) {
                dlg.setSelected(*index, true);
            }
        }
    }

    // Matching is exact and case-sensitive. A miss is reported here, so callers only need to skip
    // it.
    std::optional<std::size_t> indexOf(app::CTarvexDlg& dlg, const std::string& name) {
        const auto& receivers = dlg.receivers();
        const auto found = std::find(receivers.begin(), receivers.end(), name);
        if (found == receivers.end()) {
            m_session.output().write("No receiver \"" + name + "\" in the list\n");
            return std::nullopt;
        }
        return static_cast<std::size_t>(found - receivers.begin());
    }

    ConsoleSession& m_session;
    InteractiveAnswerer& m_answerer;
    LineSource& m_input;
    std::atomic<bool>* m_interruptFlag;
    platform::RunSignals& m_signals;
    RunProgress m_progress;
    const app::UiTaskQueue& m_queue;
    bool m_interrupted = false;
};

}  // namespace

int runInteractive(ConsoleSetup& setup, LineSource& input, std::ostream& out, std::ostream& err,
                   std::atomic<bool>* interrupted) {
    // Connected for the whole session so a line editor draws its prompt through this output.
    // Connection is declared after output, so it disconnects before output is destroyed.
    ConsoleOutput output(out, err);
    struct Connection {
        LineSource& input;
        explicit Connection(LineSource& in, ConsoleOutput& output) : input(in) {
            input.connect(&output);
        }
        ~Connection() { input.connect(nullptr); }
    } connection(input, output);
    if (!setup.instrument.empty()) {
        output.write("Analyzer: " + setup.instrument + "\n");
    }
    app::UiTaskQueue queue;
    InteractiveAnswerer answerer(output, queue, input);
    ConsoleSession session(setup, output, queue, answerer, true);
    // interrupted may be null, and then Ctrl-C is never handled.
    InteractiveLoop loop(session, answerer, input, interrupted, setup.signals, queue);
    return session.run([&](app::CTarvexDlg& dlg) { loop.run(dlg); });
}

}  // namespace console

// The console front end without a terminal: an operator script and an answers file.

#include <algorithm>

#include "frontends/console/ConsoleFrontEnd.h"
#include "frontends/console/ConsoleSession.h"
#include "frontends/console/DialogButtons.h"
#include "frontends/console/RunProgress.h"
#include "frontends/console/ScriptedAnswerer.h"

namespace console {

namespace {

using Kind = ScriptAction::Kind;

// Plays the operator script against the dialog. Plain lines are performed in order, each followed
// by a step that does not wait. Lines with a trigger are armed instead, and are performed when a
// later notice contains the trigger's text.
class ScriptPlayer {
  public:
    // progress, when given, hears every notice.
    ScriptPlayer(ConsoleSession& session, const std::vector<ScriptLine>& script,
                 RunProgress* progress)
        : m_session(session), m_script(script), m_progress(progress) {}

    void play(app::CTarvexDlg& dlg) {
        // Triggers act only while the script plays, not while the dialog is shut down.
        struct HookReset {
            ConsoleView& view;
            ~HookReset() { view.setNoticeHook(nullptr); }
        } reset{m_session.view()};
        // Each trigger fires at most once, at the first notice containing its text. A trigger
        // armed later is not checked against notices that came before it.
        m_session.view().setNoticeHook([this, &dlg](const std::string& text) {
            if (m_progress) {
                m_progress->noticed(text);
            }
            for (auto& trigger : m_triggers) {
                // trigger.line points into m_script, which the caller keeps alive for the whole
                // play.
                if (!trigger.fired && text.find(*trigger.line->trigger) != std::string::npos) {
                    trigger.fired = true;
                    perform(dlg, *trigger.line);
                }
            }
        });
        for (const ScriptLine& line : m_script) {
            // Once the dialog has ended, the rest of the script is reported and skipped, trigger
            // lines included.
            if (dlg.ended()) {
                m_session.output().error("rcvrchar: the dialog has ended; script line " +
                                         std::to_string(line.number) +
                                         " and those after it are not performed\n");
                break;
            }
            if (line.trigger) {
                m_triggers.push_back({&line, false});
                continue;
            }
            perform(dlg, line);
            // The zero wait lets pending UI tasks run and a due tick fire, without pausing between
            // script lines.
            m_session.step(dlg, std::chrono::milliseconds(0));
        }
        // The end of the script presses Exit; an exit question answered No leaves the
        // dialog open with nobody to press anything, so the window is closed then.
        if (!dlg.ended()) {
            // Exit can raise a question answered from the answers file; settle lets that, and any
            // shutdown it starts, finish.
            dlg.onExit();
            m_session.settle(dlg);
        }
        if (!dlg.ended()) {
            dlg.onClose();
            m_session.settle(dlg);
        }
    }

  private:
    struct Trigger {
        const ScriptLine* line;
        bool fired;
    };

    void ignored(const ScriptLine& line, const std::string& why) {
        m_session.output().error("rcvrchar: script line " + std::to_string(line.number) + ": " +
                                 actionText(line.action) + " ignored, " + why + "\n");
    }

    // Select and Wait are handled here, and every other action is a button press. A disabled
    // button is reported but does not stop the script.
    void perform(app::CTarvexDlg& dlg, const ScriptLine& line) {
        if (line.action.kind == Kind::Select) {
            select(dlg, line);
        } else if (line.action.kind == Kind::Wait) {
            // Blocks in one-second steps until the dialog is idle or ended.
            m_session.settle(dlg);
        } else if (auto disabled = pressButton(dlg, line.action.kind)) {
            ignored(line, *disabled);
        }
    }

    void select(app::CTarvexDlg& dlg, const ScriptLine& line) {
        const auto& receivers = dlg.receivers();
        for (const std::string& name : line.action.names) {
            const auto found = std::find(receivers.begin(), receivers.end(), name);
            if (found == receivers.end()) {
                std::string known;
                // The error lists every known receiver, separated by commas.
                for (const auto& receiver : receivers) {
                    known += (known.empty() ? "" : ", ") + receiver;
                }
                m_session.output().error("rcvrchar: script line " + std::to_string(line.number) +
                                         ": no receiver named \"" + name + "\" in the list (" +
                                         known + ")\n");
                // An unknown name stops the whole program with status 1. Names before it on the
                // same line have already been selected.
                throw app::ProgramStop{1};
            }
            dlg.setSelected(static_cast<std::size_t>(found - receivers.begin()), true);
        }
    }

    ConsoleSession& m_session;
    const std::vector<ScriptLine>& m_script;
    RunProgress* m_progress;
    std::vector<Trigger> m_triggers;
};

}  // namespace

int runScripted(ConsoleSetup& setup, const std::vector<ScriptLine>& script, AnswerBook answers,
                std::ostream& out, std::ostream& err, int maxRetries) {
    ConsoleOutput output(out, err);
    if (!setup.instrument.empty()) {
        output.write("Analyzer: " + setup.instrument + "\n");
    }
    app::UiTaskQueue queue;
    ScriptedAnswerer answerer(std::move(answers), output, maxRetries);
    ConsoleSession session(setup, output, queue, answerer, false);
    RunProgress progress(output);
    // Step lines are shown only when setup.progress is set; only then does the player also feed
    // notices to progress.
    if (setup.progress) {
        setup.signals.onStep = [&progress](const platform::RunStep& step) { progress.step(step); };
    }
    // onStep is cleared on every exit, because it refers to progress, which is destroyed when this
    // function returns.
    struct StepReset {
        platform::RunSignals& signals;
        ~StepReset() { signals.onStep = nullptr; }
    } reset{setup.signals};
    ScriptPlayer player(session, script, setup.progress ? &progress : nullptr);
    return session.run([&](app::CTarvexDlg& dlg) { player.play(dlg); });
}

}  // namespace console

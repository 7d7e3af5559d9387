// The executable without a subcommand: the "Receiver Characterization" dialog in the
// terminal, or driven by an operator script without one.

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "cli/AnalyzerOptions.h"
#include "cli/CommandFiles.h"
#include "cli/CommandRegistry.h"
#include "cli/GuiProgram.h"
#include "cli/WorkFolderLock.h"
#include "frontends/console/ConsoleFrontEnd.h"
#include "frontends/console/TerminalInput.h"
#include "platform/RunSignals.h"
#include "sim/SimulatedAnalyzer.h"
#include "storage/CatalogFindings.h"

namespace {

constexpr const char* kDescription = R"(Receiver characterization dialog.

On a terminal the dialog is interactive: the receiver list with selection marks, the
log as it grows, the buttons as commands (run, abort, all, clear, toggle N, export,
about, exit; Ctrl-C closes, during a run it aborts and a second Ctrl-C quits) and every
message box as a prompt (answers in any case, by their first letter).

Without a terminal (or with --script) it is driven by an operator script, one action
a line: selectall, clear, select NAME[,NAME...], run, wait, export, about, abort,
exit, close, and "on TEXT: ACTION" (ACTION once, when a notice containing TEXT is
logged). At the end of the script Exit is pressed. Boxes are answered from --answers
(lines "CAPTION = ANSWER[, ANSWER...]", "* = ANSWER" as default; answers Yes, No, OK,
Cancel, Retest, Quit, Continue) or --yes. Notices and boxes ("[CAPTION] TEXT => ANSWER")
go to standard output.

Exit status: 0 the dialog ended by Exit or Close and every run finished, 1 an error
ended the dialog, 3 it ended normally but a run ended on an error ("Error in Cal") or was
aborted, or a file could not be written (named in the log and an "Error" box), 4 a box had
no answer (its caption and text on stderr), 64 a usage error, 130 Ctrl-C pressed twice.

Before a stored characterization is erased or replaced it is saved under backups/ in the
working directory (rcvrchar backups, rcvrchar restore); earlier attempts' raw files go to
history/.

Example:
  printf 'clear\nselect R1,A\nrun\nwait\n' |
    rcvrchar --workdir demo --analyzer sim:data/scenarios/default.json --yes)";

// Only the SIGINT handler sets this flag. The interactive loop is given its address and polls it.
std::atomic<bool> g_interrupted{false};

// Has C linkage because it is installed through sigaction, and it only stores the flag.
extern "C" void onInterrupt(int) {
    g_interrupted = true;
}

// Any value other than the four named states, kCatalogNothing included, reads "nothing stored".
const char* catalogWord(int state) {
    switch (state) {
        case storage::kCatalogOld:
            return "stored, older than 7 days";
        case storage::kCatalogRecent:
            return "stored";
        case storage::kCatalogCharacterized:
            return "characterized";
        case storage::kCatalogErased:
            return "erased";
        default:
            return "nothing stored";
    }
}

// The dialog's end for scripts: what each receiver holds now and how the dialog ended.
nlohmann::ordered_json summaryOf(const app::CTarvexDlg& dlg) {
    nlohmann::ordered_json receivers = nlohmann::ordered_json::array();
    const auto& findings = dlg.catalogFindings();
    // selection() is read with the same index as receivers(). A receiver missing from the catalog
    // findings counts as kCatalogNothing.
    for (std::size_t i = 0; i < dlg.receivers().size(); ++i) {
        const std::string& name = dlg.receivers()[i];
        const auto found = findings.find(name);
        receivers.push_back(
            {{"name", name},
             {"selected", static_cast<bool>(dlg.selection()[i])},
             {"state",
              catalogWord(found == findings.end() ? storage::kCatalogNothing : found->second)}});
    }
    return {{"receivers", receivers},
            {"run_failed", dlg.anyRunFailed()},
            {"write_failed", dlg.anyWriteFailed()}};
}

// Holds everything the dialog's flags fill. The registration holds it in a shared_ptr so the
// runner sees the parsed values.
struct DialogOptions {
    cli::AnalyzerOptions analyzer;
    std::string script;
    std::string answers;
    bool yes = false;
    bool gui = false;
    bool progress = false;
    bool json = false;
    int maxRetries = 3;
};

// The GUI branch hands off before any lock is taken. Otherwise the folder locks come first, then
// the script and answers, then the session. The current directory changes only after the session
// has resolved the working directory to an absolute path.
int runDialog(const DialogOptions& options) {
    if (options.gui) {
        // The window's program takes the working folder's locks itself.
        return cli::runGuiProgram("--gui", cli::analyzerArguments(options.analyzer));
    }
    const cli::WorkFolderLocks locks(options.analyzer, "the dialog");
    // The dialog is scripted when --script is given or when standard input is not a terminal, e.g.
    // piped text; in the latter case the script is read from stdin.
    const bool scripted = !options.script.empty() || !::isatty(STDIN_FILENO);
    std::vector<console::ScriptLine> script;
    std::optional<console::AnswerBook> answers;
    if (scripted) {
        // A script read from stdin is parsed directly, so its mistakes carry no file label. One
        // given with --script goes through parseInputFile, which names the file.
        script = options.script.empty()
                     ? console::parseOperatorScript(
                           std::string(std::istreambuf_iterator<char>(std::cin), {}))
                     : cli::parseInputFile(options.script, "--script",
                                           "give the operator script, one action a line, e.g. "
                                           "selectall, run, wait",
                                           console::parseOperatorScript);
    }
    // The options make --yes and --answers mutually exclusive, so at most one of these applies.
    if (options.yes) {
        answers = console::AnswerBook::yesToAll();
    } else if (!options.answers.empty()) {
        answers = cli::parseInputFile(options.answers, "--answers",
                                      "give the answers file, CAPTION = ANSWER lines, or use --yes",
                                      console::AnswerBook::parse);
    }
    // A scripted run always gets an answer book, built from empty text when neither --yes nor
    // --answers was given. The dereference of answers below relies on this.
    if (scripted && !answers) {
        answers = console::AnswerBook::parse("");
    }

    cli::AnalyzerSession session(options.analyzer);
    // The dialog reads "RcvrChar.dat" and writes its files in the current directory.
    std::filesystem::current_path(session.workingDirectory());

    platform::RunSignals signals;
    // The wrapUi lambda captures the session by reference; the session lives until runDialog
    // returns, past every run below.
    console::ConsoleSetup setup{
        session.clock(),
        session.paths(),
        session.processes(),
        signals,
        std::filesystem::current_path(),
        [&session](platform::OperatorUi& frontEnd) { return session.wrapUi(frontEnd); },
        session.identification(),
        options.progress,
        {},
        options.analyzer.analyzer,
    };
    nlohmann::ordered_json summary;
    // The end callback copies the dialog's final state into summary while the dialog still exists.
    // The status and the other keys are added after the run returns.
    if (options.json) {
        setup.onEnd = [&summary](const app::CTarvexDlg& dlg) { summary = summaryOf(dlg); };
    }
    int status = 0;
    if (scripted) {
        status = console::runScripted(setup, script, std::move(*answers), std::cout, std::cerr,
                                      options.maxRetries);
    } else {
        // The handler only sets the flag; poll(2) returns early on it, without SA_RESTART.
        struct sigaction action {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, nullptr);
        // With a terminal on stdout, input comes through TerminalInput. Otherwise stdin is read
        // line by line from its descriptor, and the dialog still runs interactively.
        if (::isatty(STDOUT_FILENO)) {
            console::TerminalInput input;
            status = console::runInteractive(setup, input, std::cout, std::cerr, &g_interrupted);
        } else {
            console::FdLineSource input(STDIN_FILENO);
            status = console::runInteractive(setup, input, std::cout, std::cerr, &g_interrupted);
        }
        // The default SIGINT action is restored once the interactive loop ends, so a Ctrl-C during
        // the final output ends the process.
        std::signal(SIGINT, SIG_DFL);
    }
    if (options.json) {
        summary["status"] = status;
        // This is the session's working directory, because the current directory was changed to it
        // above.
        summary["workdir"] = std::filesystem::current_path().string();
        summary["analyzer"] = session.identification();
        std::cout << summary.dump() << std::endl;
    }
    // With the virtual clock the waits were never slept, so their total is reported on stderr in
    // seconds, e.g. a counted 90000 ms prints as 90 s.
    if (session.virtualClock()) {
        const auto waited = std::chrono::duration_cast<std::chrono::duration<double>>(
            session.clock().totalWaited());
        std::cerr << "rcvrchar: protocol waits counted by the virtual clock: " << waited.count()
                  << " s\n";
    }
    return status;
}

// The empty name makes this the command that runs when no subcommand is given.
const cli::CommandRegistration registration{
    "", [](CLI::App& app) -> std::function<int()> {
        auto options = std::make_shared<DialogOptions>();
        app.description(kDescription);
        cli::addAnalyzerOptions(app, options->analyzer);
        app.add_option("--script", options->script,
                       "Operator script, one action a line (default: standard input when it is "
                       "not a terminal), e.g. --script run.txt");
        // The handle of --answers is kept so that --yes can exclude it; giving both is a usage
        // error.
        auto* answers =
            app.add_option("--answers", options->answers,
                           "Answers for the boxes: CAPTION = ANSWER[, ANSWER...] lines, "
                           "e.g. --answers answers.txt");
        app.add_flag("--yes", options->yes,
                     "Answer every box with Yes or OK and the bad-data dialog with Retest")
            ->excludes(answers);
        app.add_option("--max-retries", options->maxRetries,
                       "Unattended runs: how often one receiver's failed step is repeated "
                       "(Retry? answered Yes, bad data Retest) before No or Quit is answered")
            ->check(CLI::Range(0, 1000))
            ->capture_default_str();
        app.add_flag("--progress", options->progress,
                     "Scripted runs: print where the run is, as on a terminal (a line at each "
                     "receiver and segment, at most one a second otherwise)");
        app.add_flag("--json", options->json,
                     "At the end print one JSON line: each receiver's state, whether a run or a "
                     "file write failed, the exit status");
        app.add_flag("--gui", options->gui,
                     "Open the dialog in a desktop window instead of the terminal (runs "
                     "rcvrchar-gui; needs a display), e.g. rcvrchar --gui --workdir bench");
        return [options] { return runDialog(*options); };
    }};

}  // namespace

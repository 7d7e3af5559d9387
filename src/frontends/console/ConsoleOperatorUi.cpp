/*
 * Serves the program's message boxes and bad-data dialog from scripted answers. Button sets become
 * lists of answer words, and the word given back becomes the platform's answer. Every box goes
 * through ask. At the first box that gets no answer, ask writes the caption, text and reason to
 * standard error, marks the console stopped and runs onStop. It then throws WorkerAborted on the
 * worker's thread or ProgramStop with the stop status elsewhere, and it does so for every later
 * box as well.
 */
#include "frontends/console/ConsoleOperatorUi.h"

#include "app/DialogServices.h"
#include "app/RcvrCharBadDlg.h"
#include "frontends/console/TextLines.h"
#include "platform/RunSignals.h"

namespace console {

namespace {

std::vector<AnswerWord> wordsFor(platform::Buttons buttons) {
    switch (buttons) {
        case platform::Buttons::Ok:
            return {AnswerWord::Ok};
        case platform::Buttons::OkCancel:
            return {AnswerWord::Ok, AnswerWord::Cancel};
        case platform::Buttons::YesNo:
            return {AnswerWord::Yes, AnswerWord::No};
    }
    // A Buttons value outside the switch offers no words, so no answer can be allowed.
    return {};
}

platform::Answer toAnswer(AnswerWord word) {
    switch (word) {
        case AnswerWord::Yes:
            return platform::Answer::Yes;
        case AnswerWord::No:
            return platform::Answer::No;
        case AnswerWord::Cancel:
            return platform::Answer::Cancel;
        // Every other word, including the bad-data words, maps to Ok.
        default:
            return platform::Answer::Ok;
    }
}

}  // namespace

bool ConsoleOperatorUi::onWorker() const {
    // A workerThread given by stop() decides; without one, any thread other than the one that
    // built the console counts as the worker.
    return m_workerThread ? m_workerThread() : std::this_thread::get_id() != m_dialogThread;
}

AnswerWord ConsoleOperatorUi::ask(const BoxQuestion& question) {
    // Once stopped, a box throws straight away without consulting the answerer or writing
    // anything.
    if (m_stopped) {
        if (onWorker()) {
            throw platform::WorkerAborted{};
        }
        throw app::ProgramStop{m_stopStatus};
    }
    std::string reason;
    const auto word = m_answerer.answer(question, reason);
    if (word) {
        return *word;
    }
    // The exchange lets only the first failing thread report and run onStop, even when two threads
    // fail at the same time.
    if (!m_stopped.exchange(true)) {
        m_output.error("rcvrchar: no answer for the box [" + question.caption + "] " +
                       terminalLineEnds(question.text) + "\n(" + reason + ")\n");
        if (m_onStop) {
            m_onStop();
        }
    }
    // The run ends quietly: the reason is already on standard error.
    if (onWorker()) {
        throw platform::WorkerAborted{};
    }
    throw app::ProgramStop{m_stopStatus};
}

platform::Answer ConsoleOperatorUi::messageBox(const platform::MessageBox& box) {
    return toAnswer(ask({box.caption, box.text, wordsFor(box.buttons), box.retryOf}));
}

platform::BadDataChoice ConsoleOperatorUi::badDataChoice(const std::string& receiver) {
    return badDataChoice(platform::BadDataReport{receiver, {}});
}

platform::BadDataChoice ConsoleOperatorUi::badDataChoice(const platform::BadDataReport& report) {
    app::RcvrCharBadDlg dialog(report);
    // The reasons go under the prompt so that the choice is not made blind.
    const std::string reason = dialog.reasonText();
    // Quit stops retesting: unattended, a defaulted characterization of known-bad data
    // must never be stored.
    const AnswerWord word = ask({app::RcvrCharBadDlg::kTitle,
                                 dialog.promptText() + (reason.empty() ? "" : "\n" + reason),
                                 {AnswerWord::Retest, AnswerWord::Quit, AnswerWord::Continue},
                                 report.receiver + " data",
                                 AnswerWord::Retest,
                                 AnswerWord::Quit});
    // Any word that is neither Retest nor Quit becomes Continue.
    const auto button = word == AnswerWord::Retest ? platform::BadDataChoice::Retest
                        : word == AnswerWord::Quit ? platform::BadDataChoice::Quit
                                                   : platform::BadDataChoice::Continue;
    // The press goes through the dialog, and the result comes from dialog.choice(), not straight
    // from the button.
    dialog.press(button, *this);
    return dialog.choice();
}

}  // namespace console

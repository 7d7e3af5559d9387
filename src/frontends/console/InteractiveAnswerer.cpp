/*
 * Answers message boxes from the terminal in two ways. A box raised on the UI thread is modal:
 * answer loops on its own, running queued UI tasks and polling input, until a line matches. A box
 * raised on another thread is queued as a Pending on that thread's stack, and the thread blocks on
 * m_settled until the UI loop hands over a line through offer, or inputEnded releases it. The
 * mutex guards the queue, the modal pointer and every prompt change.
 */
#include "frontends/console/InteractiveAnswerer.h"

#include "frontends/console/TextLines.h"

namespace console {

namespace {

// Joins the allowed words with slashes; for example, three words give A/B/C.
std::string choices(const std::vector<AnswerWord>& allowed) {
    std::string text;
    for (AnswerWord word : allowed) {
        text += (text.empty() ? "" : "/") + wordText(word);
    }
    return text;
}

std::string promptOf(const BoxQuestion& question) {
    return "  answer " + choices(question.allowed) + " > ";
}

}  // namespace

// The modal box takes precedence over queued worker boxes. With neither, the command prompt is set
// but is never printed without a line editor, because written && top is false.
void InteractiveAnswerer::showPrompt(bool written) {
    const BoxQuestion* top = m_modal             ? m_modal
                             : m_pending.empty() ? nullptr
                                                 : m_pending.front()->question;
    m_output.prompt(top ? promptOf(*top) : kCommandPrompt, written && top);
}

void InteractiveAnswerer::showBox(const BoxQuestion& question) {
    m_output.write("\n[" + question.caption + "] " + terminalLineEnds(question.text) + "\n");
    showPrompt(true);
}

void InteractiveAnswerer::notAnAnswer(const std::string& line, const BoxQuestion& question) {
    m_output.write("  \"" + trim(line) + "\" is not an answer to [" + question.caption +
                   "]: answer " + answerList(question.allowed) + " (the first letter is enough)\n");
    showPrompt(true);
}

std::optional<AnswerWord> InteractiveAnswerer::answer(const BoxQuestion& question,
                                                      std::string& reason) {
    if (!m_queue.onUiThread()) {
        // The Pending lives on this thread's stack. It stays valid because this call returns only
        // once settled is set, and each place that sets settled also takes the Pending off the
        // queue.
        Pending pending{&question, std::nullopt};
        std::unique_lock lock(m_mutex);
        // Once the input has ended nobody can answer, so the box fails at once instead of blocking
        // forever.
        if (m_inputEnded) {
            reason = "the input has ended";
            return std::nullopt;
        }
        m_pending.push_back(&pending);
        showBox(question);
        // Wakes the UI task queue so that a loop waiting in runPending can start taking lines for
        // this box.
        m_queue.wake();
        // The wait ends on settled, not on answer: inputEnded settles a box with no answer, which
        // becomes the failure below.
        m_settled.wait(lock, [&] { return pending.settled; });
        if (!pending.answer) {
            reason = "the input has ended";
        }
        return pending.answer;
    }
    const BoxQuestion* under = nullptr;
    {
        std::lock_guard lock(m_mutex);
        // Modal boxes can nest. The outer one is kept in under, and Restore puts it back on every
        // exit, including exceptions thrown by the while-waiting check.
        under = m_modal;
        m_modal = &question;
        showBox(question);
    }
    struct Restore {
        InteractiveAnswerer& self;
        const BoxQuestion* under;
        ~Restore() {
            std::lock_guard lock(self.m_mutex);
            self.m_modal = under;
            self.showPrompt(false);
        }
    } restore{*this, under};
    for (;;) {
        // The worker's notices keep flowing while the operator thinks.
        m_queue.runPending(std::chrono::milliseconds(0));
        if (m_whileWaiting) {
            m_whileWaiting();
        }
        // Input is looked at every 50 ms. End of input fails the box only when poll yields nothing
        // and ended() is true, so lines already read are still tried first.
        if (auto line = m_input.poll(std::chrono::milliseconds(50))) {
            if (auto word = typedAnswer(*line, question.allowed)) {
                m_output.write("  => " + wordText(*word) + "\n");
                return word;
            }
            // The lock is taken because notAnAnswer calls showPrompt, which expects the lock to be
            // held.
            std::lock_guard lock(m_mutex);
            notAnAnswer(*line, question);
        } else if (m_input.ended()) {
            reason = "the input has ended";
            return std::nullopt;
        }
    }
}

bool InteractiveAnswerer::offer(const std::string& line) {
    std::lock_guard lock(m_mutex);
    if (m_pending.empty()) {
        return false;
    }
    Pending* oldest = m_pending.front();
    const auto word = typedAnswer(line, oldest->question->allowed);
    if (!word) {
        return false;
    }
    m_output.write("  => " + wordText(*word) + "\n");
    oldest->answer = word;
    oldest->settled = true;
    m_pending.pop_front();
    // notify_all wakes every waiting worker; each one checks only its own settled flag.
    m_settled.notify_all();
    // The next worker box's prompt is written out only when one still waits; otherwise only the
    // command prompt is put back.
    showPrompt(!m_pending.empty());
    return true;
}

bool InteractiveAnswerer::refuse(const std::string& line) {
    std::lock_guard lock(m_mutex);
    if (m_pending.empty()) {
        return false;
    }
    notAnAnswer(line, *m_pending.front()->question);
    return true;
}

bool InteractiveAnswerer::remind(const std::string& hint) {
    std::lock_guard lock(m_mutex);
    if (m_pending.empty()) {
        return false;
    }
    const BoxQuestion& question = *m_pending.front()->question;
    m_output.write("\n[" + question.caption + "] still waits: answer " +
                   answerList(question.allowed) + "; " + hint + "\n");
    showPrompt(true);
    return true;
}

void InteractiveAnswerer::inputEnded() {
    std::lock_guard lock(m_mutex);
    m_inputEnded = true;
    // Every waiting box is settled without an answer, so each blocked answer call returns with the
    // end-of-input reason.
    for (Pending* pending : m_pending) {
        pending->settled = true;
    }
    m_pending.clear();
    m_settled.notify_all();
}

bool InteractiveAnswerer::workerBoxWaiting() {
    std::lock_guard lock(m_mutex);
    return !m_pending.empty();
}

}  // namespace console

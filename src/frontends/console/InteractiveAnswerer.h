#pragma once

// The operator answers boxes at the terminal. A box of the UI thread is modal: its prompt
// takes the next lines until one is an answer, while the worker's notices keep coming. A
// box of the worker waits for the UI loop to hand it a line (offer), so the operator can
// still type commands such as "abort" meanwhile. Answers are taken in any case and by
// their first letters; the prompt shown is the open box's, or the command prompt.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "app/UiTaskQueue.h"
#include "frontends/console/BoxAnswerer.h"
#include "frontends/console/ConsoleOutput.h"
#include "frontends/console/LineSource.h"

namespace console {

class InteractiveAnswerer final : public BoxAnswerer {
  public:
    static constexpr const char* kCommandPrompt = "rcvrchar> ";

    InteractiveAnswerer(ConsoleOutput& output, app::UiTaskQueue& queue, LineSource& input)
        : m_output(output), m_queue(queue), m_input(input) {}

    std::optional<AnswerWord> answer(const BoxQuestion& question, std::string& reason) override;

    // Called on the UI thread while a modal box waits, between lines (Ctrl-C is looked at
    // there); it may throw to end the program.
    void setWhileWaiting(std::function<void()> check) { m_whileWaiting = std::move(check); }

    // UI thread: gives the line to the oldest waiting worker box when it is one of its
    // answers; false when the line is not taken.
    bool offer(const std::string& line);
    // UI thread: says that line is no answer to the oldest waiting worker box and shows its
    // prompt again; false when no worker box waits.
    bool refuse(const std::string& line);
    // Shows the waiting boxes' prompts again with a hint (after an abort); false when none
    // waits.
    bool remind(const std::string& hint);
    // UI thread: the input has ended; waiting worker boxes get no answer.
    void inputEnded();
    bool workerBoxWaiting();

  private:
    struct Pending {
        const BoxQuestion* question;
        std::optional<AnswerWord> answer;
        bool settled = false;
    };

    void showBox(const BoxQuestion& question);
    void notAnAnswer(const std::string& line, const BoxQuestion& question);
    // The prompt of the box on top, or the command prompt; lock held.
    void showPrompt(bool written);

    ConsoleOutput& m_output;
    app::UiTaskQueue& m_queue;
    LineSource& m_input;
    std::function<void()> m_whileWaiting;
    std::mutex m_mutex;
    std::condition_variable m_settled;
    std::deque<Pending*> m_pending;
    // The UI thread's modal box, shown above the worker's.
    const BoxQuestion* m_modal = nullptr;
    bool m_inputEnded = false;
};

}  // namespace console

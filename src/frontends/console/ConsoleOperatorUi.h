#pragma once

// Message boxes and the bad-data dialog of the console front end. A box that may not be
// answered stops the program: the caption and text go to stderr, and ProgramStop with
// status 4 is thrown on whichever thread asked (every later box throws it too).

#include <atomic>
#include <functional>
#include <thread>

#include "frontends/console/BoxAnswerer.h"
#include "frontends/console/ConsoleOutput.h"
#include "platform/OperatorUi.h"

namespace console {

class ConsoleOperatorUi final : public platform::OperatorUi {
  public:
    static constexpr int kUnansweredStatus = 4;
    // Ctrl-C pressed twice (128 + SIGINT, as a shell reports it).
    static constexpr int kInterruptedStatus = 130;

    // onStop runs once, on the asking thread, when the first box goes unanswered (the front
    // end makes the worker stop and wakes its loop).
    ConsoleOperatorUi(BoxAnswerer& answerer, ConsoleOutput& output, std::function<void()> onStop)
        : m_answerer(answerer), m_output(output), m_onStop(std::move(onStop)) {}

    platform::Answer messageBox(const platform::MessageBox& box) override;
    platform::BadDataChoice badDataChoice(const std::string& receiver) override;
    platform::BadDataChoice badDataChoice(const platform::BadDataReport& report) override;

    // A box has gone unanswered, or stop() was called: the program is ending.
    bool stopped() const { return m_stopped.load(); }
    int stopStatus() const { return m_stopStatus.load(); }
    // Every box from now on ends the program with status, saying nothing; a box of the
    // worker (workerThread() true) ends its run as an abort does.
    void stop(int status, std::function<bool()> workerThread) {
        m_workerThread = std::move(workerThread);
        m_stopStatus = status;
        m_stopped = true;
    }

    // Asks question and returns the answer, or stops the program (used for the About box).
    AnswerWord ask(const BoxQuestion& question);

  private:
    // Without a workerThread from stop(), any thread but the one that made the console is
    // the worker's.
    bool onWorker() const;

    BoxAnswerer& m_answerer;
    ConsoleOutput& m_output;
    std::function<void()> m_onStop;
    std::function<bool()> m_workerThread;
    std::thread::id m_dialogThread = std::this_thread::get_id();
    std::atomic<bool> m_stopped{false};
    std::atomic<int> m_stopStatus{kUnansweredStatus};
};

}  // namespace console

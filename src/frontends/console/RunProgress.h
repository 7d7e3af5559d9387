#pragma once

// Where a run is, as console lines: one when each receiver starts (its place in the run and
// the time so far), one at the start of each segment, and otherwise at most one a second.

#include <chrono>
#include <string>

#include "frontends/console/ConsoleOutput.h"
#include "platform/RunSignals.h"

namespace console {

class RunProgress {
  public:
    explicit RunProgress(ConsoleOutput& output) : m_output(output) {}

    // UI thread: a log notice has been appended.
    void noticed(const std::string& text);
    // Worker thread: the run is at this step.
    void step(const platform::RunStep& step);

  private:
    using Clock = std::chrono::steady_clock;

    ConsoleOutput& m_output;
    int m_started = 0;
    Clock::time_point m_runBegan = Clock::now();
    // Used by the worker thread only.
    Clock::time_point m_stepShownAt;
};

}  // namespace console

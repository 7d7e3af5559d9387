/*
 * Turns run notices and worker steps into progress lines. A notice starting a run resets the
 * receiver count and the clock, and each receiver start prints its place in the run and the
 * seconds elapsed. Worker steps print at power level 1, and otherwise only when the last step line
 * was at least a second ago.
 */
#include "frontends/console/RunProgress.h"

namespace console {

void RunProgress::noticed(const std::string& text) {
    if (text.rfind("Cal Started", 0) == 0) {
        m_started = 0;
        m_runBegan = Clock::now();
    } else if (text.rfind("Started Cal ", 0) == 0) {
        ++m_started;
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - m_runBegan);
        m_output.write("  -- receiver " + std::to_string(m_started) + " of this run, " +
                       std::to_string(seconds.count()) + " s so far\n");
    }
}

void RunProgress::step(const platform::RunStep& step) {
    const auto now = Clock::now();
    // Level 1 always prints. Any other level is dropped when the last step line was less than a
    // second ago; for example, three steps within 0.5 s after a printed level-1 step print
    // nothing.
    if (step.level != 1 && now - m_stepShownAt < std::chrono::seconds(1)) {
        return;
    }
    m_stepShownAt = now;
    m_output.write("  -- " + step.receiver + ": segment " + std::to_string(step.segment) + " of " +
                   std::to_string(step.segments) + ", power level " + std::to_string(step.level) +
                   " of " + std::to_string(step.levels) + "\n");
}

}  // namespace console

#pragma once

// Where a run stands, for a front end that shows it: each receiver's state, the current
// receiver, segment and power level, the share of the power levels done and an estimate
// of the time left. Fed on the UI thread from the run's notices, steps and bad-data
// choices, and from the dialog's start and end of a run.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/OperatorUi.h"
#include "platform/RunSignals.h"

namespace app {

enum class ReceiverState { Waiting, Erased, Measuring, Stored, Defaulted, Failed };

// "waiting", "erased", "measuring", "stored", "defaulted", "failed".
const char* stateName(ReceiverState state);

struct ReceiverProgress {
    std::string name;
    ReceiverState state = ReceiverState::Waiting;
    // Where the backup of an erased characterization is, or why it failed.
    std::string detail;
};

class RunProgress {
  public:
    using Clock = std::chrono::steady_clock;

    // These receivers' characterizations were erased after a backup into folder.
    void erased(const std::vector<std::string>& receivers, const std::string& folder);
    // A run starts with these receivers; `later` wait for a second part. A run whose
    // receivers all have rows already (the second part) keeps the others' rows.
    void start(const std::vector<std::string>& receivers, const std::vector<std::string>& later,
               Clock::time_point now);
    // One log notice as posted; returns the receiver it completed, if any.
    std::optional<std::string> onNotice(const std::string& text);
    void onStep(const platform::RunStep& step, Clock::time_point now);
    void onBadDataChoice(platform::BadDataChoice choice);
    // completed: the run measured and stored every receiver it had.
    void finish(bool completed, Clock::time_point now);

    const std::vector<ReceiverProgress>& receivers() const { return m_rows; }
    const std::optional<platform::RunStep>& current() const { return m_step; }
    bool running() const { return m_running; }
    bool completed() const { return m_completed; }
    // The share of the run's power levels measured, 0 to 1.
    double fraction() const;
    Clock::duration elapsed(Clock::time_point now) const;
    // From the time the levels and the segment preparations (connection boxes and the
    // protocol's waits) took so far; nothing until one level has been timed.
    std::optional<Clock::duration> remaining() const;

  private:
    ReceiverProgress* row(const std::string& name);
    void setCurrent(ReceiverState state, const std::string& detail);
    // Levels and segment starts not yet begun, by the receivers measured so far.
    double levelsLeft() const;
    double segmentsLeft() const;
    int receiversNotStarted() const;
    // The step belongs to the receiver under way (it has begun measuring).
    bool currentStep() const;

    std::vector<ReceiverProgress> m_rows;
    std::map<std::string, std::string> m_erased;
    std::string m_current;
    std::optional<platform::RunStep> m_step;
    bool m_defaulted = false;
    bool m_running = false;
    bool m_completed = false;
    Clock::time_point m_start{};
    Clock::time_point m_end{};
    Clock::time_point m_lastStep{};
    // Receivers of this run done (stored or defaulted) and their levels and segments.
    int m_receiversDone = 0;
    int m_levelsDone = 0;
    int m_segmentsSeen = 0;
    int m_levelsSeen = 0;
    // Timings: level to level inside a segment, and the start of a segment (from the
    // previous step) less one level.
    Clock::duration m_levelTime{};
    int m_levelsTimed = 0;
    Clock::duration m_segmentTime{};
    int m_segmentsTimed = 0;
};

}  // namespace app

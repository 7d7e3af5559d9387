/*
 * Keeps the per-receiver table and the progress figures of a run, built from the text notices and
 * the step reports the run posts. start lays out a row for each of the run's receivers. onNotice
 * then follows one receiver at a time through m_current, from "Started Cal " to completion, repeat
 * or failure. onStep records the current segment and level and times the gaps between steps.
 * fraction and remaining estimate progress from the levels already done, the position inside the
 * current receiver, and an average per receiver taken from the receivers begun so far. m_erased
 * keeps each backup folder across runs until that receiver is stored.
 */
#include "app/RunProgress.h"

#include <algorithm>

namespace app {

namespace {

// Strips every trailing CR and LF, so a notice posted as "Cal Complete\r\n" compares equal to the
// bare text.
std::string withoutLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

// An empty folder means no backup was made because nothing had been stored before.
std::string erasedDetail(const std::string& folder) {
    return folder.empty() ? "nothing was stored before" : "backup in " + folder;
}

// Listed for the run and not yet measured: waiting, or erased before its turn.
bool notBegun(const ReceiverProgress& row) {
    return row.state == ReceiverState::Waiting || row.state == ReceiverState::Erased;
}

// b continues a's segment only when it has the same receiver and segment and is exactly the next
// level. A new segment, a new receiver, or a repeated or skipped level counts as the start of a
// segment for timing.
bool sameSegment(const platform::RunStep& a, const platform::RunStep& b) {
    return a.receiver == b.receiver && a.segment == b.segment && b.level == a.level + 1;
}

}  // namespace

const char* stateName(ReceiverState state) {
    switch (state) {
        case ReceiverState::Waiting:
            return "waiting";
        case ReceiverState::Erased:
            return "erased";
        case ReceiverState::Measuring:
            return "measuring";
        case ReceiverState::Stored:
            return "stored";
        case ReceiverState::Defaulted:
            return "defaulted";
        case ReceiverState::Failed:
            return "failed";
    }
    return "";
}

// Linear search by name. The returned pointer stays valid only until m_rows next grows or is
// cleared.
ReceiverProgress* RunProgress::row(const std::string& name) {
    auto it = std::find_if(m_rows.begin(), m_rows.end(),
                           [&](const ReceiverProgress& r) { return r.name == name; });
    return it == m_rows.end() ? nullptr : &*it;
}

// A later erase for the same receiver overwrites the stored folder. The folder is kept so that
// start and the failure notices can still show where the backup is.
void RunProgress::erased(const std::vector<std::string>& receivers, const std::string& folder) {
    for (const auto& name : receivers) {
        m_erased[name] = folder;
        // Shown at once, even if the run then stops before it starts.
        ReceiverProgress shown{name, ReceiverState::Erased, erasedDetail(folder)};
        if (auto* r = row(name)) {
            *r = std::move(shown);
        } else {
            m_rows.push_back(std::move(shown));
        }
    }
}

void RunProgress::start(const std::vector<std::string>& receivers,
                        const std::vector<std::string>& later, Clock::time_point now) {
    // The second part of a run finds its receivers still waiting; a new run of receivers
    // measured before starts a table of its own, not one with the last run's rows.
    const bool secondPart = std::all_of(receivers.begin(), receivers.end(), [this](auto& name) {
        const auto* r = row(name);
        return r && notBegun(*r);
    });
    // Clearing also drops the rows made by erased(). They come back through waiting() for this
    // run's receivers because m_erased is kept.
    if (!secondPart) {
        m_rows.clear();
    }
    auto waiting = [this](const std::string& name) {
        auto found = m_erased.find(name);
        return found == m_erased.end()
                   ? ReceiverProgress{name, ReceiverState::Waiting, ""}
                   : ReceiverProgress{name, ReceiverState::Erased, erasedDetail(found->second)};
    };
    // In a new table the receivers measured now come before the later ones. In a second part, the
    // existing rows are reset where they stand, so their order is kept.
    for (const auto* names : {&receivers, &later}) {
        for (const auto& name : *names) {
            if (auto* r = row(name)) {
                *r = waiting(name);
            } else {
                m_rows.push_back(waiting(name));
            }
        }
    }
    m_current.clear();
    m_step.reset();
    m_running = true;
    m_completed = false;
    m_start = now;
    m_lastStep = now;
    m_receiversDone = m_levelsDone = m_segmentsSeen = m_levelsSeen = 0;
    m_levelTime = m_segmentTime = {};
    m_levelsTimed = m_segmentsTimed = 0;
}

void RunProgress::setCurrent(ReceiverState state, const std::string& detail) {
    if (auto* r = row(m_current)) {
        r->state = state;
        r->detail = detail;
    }
}

std::optional<std::string> RunProgress::onNotice(const std::string& text) {
    static const std::string kStarted = "Started Cal ";
    const std::string line = withoutLineEnd(text);
    // rfind(prefix, 0) == 0 is a starts-with test, and the rest of the line is the receiver's
    // name.
    if (line.rfind(kStarted, 0) == 0) {
        m_current = line.substr(kStarted.size());
        // m_defaulted is reset for each receiver so that a Continue chosen for an earlier receiver
        // does not mark this one.
        m_defaulted = false;
        m_step.reset();
        if (row(m_current) == nullptr) {
            m_rows.push_back({m_current, ReceiverState::Waiting, ""});
        }
        setCurrent(ReceiverState::Measuring, "");
        return std::nullopt;
    }
    // Without a current receiver, the end notices are ignored.
    if (m_current.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> done;
    if (line == "Cal Complete") {
        setCurrent(m_defaulted ? ReceiverState::Defaulted : ReceiverState::Stored,
                   m_defaulted ? "bad data: the default characterization was stored" : "");
        // Once the receiver is stored it no longer counts as erased, so a later failure of it will
        // not mention a backup.
        m_erased.erase(m_current);
        ++m_receiversDone;
        // Adds the receiver's full level count only when one of its steps arrived. For example, 3
        // segments of 5 levels add 15.
        m_levelsDone += currentStep() ? m_step->levels * m_step->segments : 0;
        m_step.reset();
        done = m_current;
    } else if (line == "Cal will be repeated") {
        setCurrent(ReceiverState::Waiting, "to be measured again");
        m_step.reset();
        return std::nullopt;
    } else if (line == "Characterization Aborted" || line == "Error in Cal") {
        auto erased = m_erased.find(m_current);
        setCurrent(ReceiverState::Failed,
                   (line == "Error in Cal" ? "error" : "aborted") +
                       (erased == m_erased.end() ? std::string()
                                                 : "; erased, " + erasedDetail(erased->second)));
    } else {
        return std::nullopt;
    }
    m_current.clear();
    return done;
}

void RunProgress::onStep(const platform::RunStep& step, Clock::time_point now) {
    // Steps travel apart from the notices: one of a receiver already done comes too late.
    if (step.receiver != m_current) {
        return;
    }
    // The time since the previous step, or since start for the first step.
    const auto since = now - m_lastStep;
    if (m_step && sameSegment(*m_step, step)) {
        m_levelTime += since;
        ++m_levelsTimed;
    } else {
        if (m_levelsTimed > 0) {
            // A segment start is counted as the gap minus one average level, floored at zero. For
            // example, a 40 s gap with an average level of 10 s adds 30 s. Nothing is added until
            // one level has been timed.
            m_segmentTime += std::max(since - m_levelTime / m_levelsTimed, Clock::duration{});
            ++m_segmentsTimed;
        }
        // The totals grow only on the first step after a receiver's start or repeat, because
        // m_step is empty or belongs to another receiver only then.
        if (!m_step || m_step->receiver != step.receiver) {
            m_segmentsSeen += step.segments;
            m_levelsSeen += step.segments * step.levels;
        }
    }
    m_step = step;
    m_lastStep = now;
}

// Only Continue marks the receiver as defaulted. The flag is read at "Cal Complete".
void RunProgress::onBadDataChoice(platform::BadDataChoice choice) {
    if (choice == platform::BadDataChoice::Continue) {
        m_defaulted = true;
    }
}

// A receiver still under way is marked failed. The detail "stopped" is given only when the run did
// not complete.
void RunProgress::finish(bool completed, Clock::time_point now) {
    m_running = false;
    m_completed = completed;
    m_end = now;
    if (!m_current.empty()) {
        setCurrent(ReceiverState::Failed, completed ? "" : "stopped");
        m_current.clear();
    }
}

bool RunProgress::currentStep() const {
    return m_step && !m_current.empty() && m_step->receiver == m_current;
}

// A Measuring row with no step yet counts as not started. A Waiting row after a repeat whose step
// has already arrived is taken back off the count, since it has begun.
int RunProgress::receiversNotStarted() const {
    int count = 0;
    for (const auto& r : m_rows) {
        count += notBegun(r);
    }
    // The current one is counted as begun once it has a step; before, as not started.
    if (!m_current.empty()) {
        for (const auto& r : m_rows) {
            count += r.name == m_current && r.state == ReceiverState::Measuring && !currentStep();
            count -= r.name == m_current && r.state == ReceiverState::Waiting && currentStep();
        }
    }
    return count;
}

// The current receiver's remaining levels include the one in progress. With 3 segments of 5 levels
// at segment 2, level 2: 5*(3-2) + (5-2+1) = 9.
double RunProgress::levelsLeft() const {
    const int started = m_receiversDone + (currentStep() ? 1 : 0);
    const double perReceiver = started > 0 ? double(m_levelsSeen) / started : 0;
    double left = receiversNotStarted() * perReceiver;
    if (currentStep()) {
        left += m_step->levels * (m_step->segments - m_step->segment) +
                (m_step->levels - m_step->level + 1);
    }
    return left;
}

double RunProgress::segmentsLeft() const {
    const int started = m_receiversDone + (currentStep() ? 1 : 0);
    // When no receiver has begun, each waiting receiver is assumed to need one segment.
    const double perReceiver = started > 0 ? double(m_segmentsSeen) / started : 1;
    double left = receiversNotStarted() * perReceiver;
    if (currentStep()) {
        left += m_step->segments - m_step->segment;
    }
    return left;
}

// For example, the first receiver is at segment 2, level 2 of 3x5, and two more are waiting. done
// = 5*1 + 1 = 6 and m_levelsSeen = 15, so left = 2*15 + 9 = 39 and the fraction is 6/45, about
// 0.13.
double RunProgress::fraction() const {
    if (m_completed) {
        return 1;
    }
    double done = m_levelsDone;
    if (currentStep()) {
        done += m_step->levels * (m_step->segment - 1) + m_step->level - 1;
    }
    const double total = done + levelsLeft();
    return total > 0 ? std::clamp(done / total, 0.0, 1.0) : 0;
}

// After finish, elapsed stays fixed at m_end.
RunProgress::Clock::duration RunProgress::elapsed(Clock::time_point now) const {
    return (m_running ? now : m_end) - m_start;
}

// The average level time times the levels left, plus the average segment preparation times the
// segments left. With 10 s levels, 9 levels left, 30 s segments and 1 segment left, this gives 120
// s.
std::optional<RunProgress::Clock::duration> RunProgress::remaining() const {
    if (!m_running || m_levelsTimed == 0) {
        return std::nullopt;
    }
    const auto level = m_levelTime / m_levelsTimed;
    const auto segment = m_segmentsTimed > 0 ? m_segmentTime / m_segmentsTimed : Clock::duration{};
    return std::chrono::duration_cast<Clock::duration>(level * levelsLeft() +
                                                       segment * segmentsLeft());
}

}  // namespace app

#include <gtest/gtest.h>

#include "app/RunProgress.h"

namespace {

using app::ReceiverState;
using app::RunProgress;
using std::chrono::seconds;

std::vector<std::pair<std::string, std::string>> states(const RunProgress& progress) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& row : progress.receivers()) {
        rows.emplace_back(row.name, std::string(app::stateName(row.state)) +
                                        (row.detail.empty() ? "" : " (" + row.detail + ")"));
    }
    return rows;
}

// Measures one receiver: its notice, then every level of every segment, `level` apart and
// `prepare` more at each segment's start.
void measure(RunProgress& progress, RunProgress::Clock::time_point& now, const std::string& name,
             int segments, int levels, seconds level, seconds prepare) {
    // Starting a receiver completes none.
    EXPECT_EQ(progress.onNotice("Started Cal " + name + "\r\n"), std::nullopt);
    for (int s = 1; s <= segments; ++s) {
        now += prepare;
        for (int l = 1; l <= levels; ++l) {
            progress.onStep({name, s, segments, l, levels}, now);
            now += level;
        }
    }
}

TEST(RunProgress, StatesFollowTheRunAndTheEstimateTheTimingsSoFar) {
    using States = std::vector<std::pair<std::string, std::string>>;
    RunProgress progress;
    RunProgress::Clock::time_point now{};
    progress.erased({"R2"}, "backups/1");
    progress.start({"R1", "R2", "A"}, {"B"}, now);
    EXPECT_EQ(states(progress), (States{{"R1", "waiting"},
                                        {"R2", "erased (backup in backups/1)"},
                                        {"A", "waiting"},
                                        {"B", "waiting"}}));
    EXPECT_EQ(progress.remaining(), std::nullopt);

    // R1: two segments of ten levels, 2 s a level and 30 s to prepare a segment.
    measure(progress, now, "R1", 2, 10, seconds(2), seconds(30));
    // Left: R1's last level, and three receivers like R1: 20 levels and 2 segments each,
    // a segment's start timed from R1's second (the first has nothing before it).
    const auto left = std::chrono::duration_cast<seconds>(*progress.remaining());
    EXPECT_EQ(left.count(), 1 * 2 + 3 * (20 * 2 + 2 * 30));
    EXPECT_NEAR(progress.fraction(), 19.0 / 80, 1e-9);
    EXPECT_EQ(progress.onNotice("Cal Complete\r\n"), "R1");

    // R2 is judged bad and kept as default; a late step of R1 changes nothing.
    progress.onStep({"R1", 2, 2, 10, 10}, now);
    measure(progress, now, "R2", 2, 10, seconds(2), seconds(30));
    progress.onBadDataChoice(platform::BadDataChoice::Continue);
    EXPECT_EQ(progress.onNotice("Cal Complete\r\n"), "R2");
    EXPECT_NEAR(progress.fraction(), 0.5, 1e-9);
    // A is retested, then the run is aborted while measuring it again.
    measure(progress, now, "A", 1, 10, seconds(2), seconds(30));
    progress.onNotice("Cal will be repeated\r\n");
    EXPECT_EQ(states(progress)[2].second, "waiting (to be measured again)");
    EXPECT_NEAR(progress.fraction(), 40.0 / (40 + 2 * 25), 1e-9);  // A counts as not begun
    measure(progress, now, "A", 1, 10, seconds(2), seconds(30));
    EXPECT_EQ(progress.onNotice("Characterization Aborted\r\n"), std::nullopt);
    progress.finish(false, now);
    EXPECT_EQ(states(progress),
              (States{{"R1", "stored"},
                      {"R2", "defaulted (bad data: the default characterization was stored)"},
                      {"A", "failed (aborted)"},
                      {"B", "waiting"}}));
    EXPECT_LT(progress.fraction(), 1.0);
    EXPECT_EQ(progress.remaining(), std::nullopt);

    // The second part keeps the first part's rows; a complete run ends at the full bar.
    progress.start({"B"}, {}, now);
    measure(progress, now, "B", 1, 10, seconds(2), seconds(30));
    progress.onNotice("Cal Complete\r\n");
    progress.finish(true, now + seconds(5));
    EXPECT_EQ(states(progress).at(3).second, "stored");
    EXPECT_EQ(progress.fraction(), 1.0);
    EXPECT_EQ(progress.elapsed(now + seconds(100)), seconds(30 + 20 + 5));
    // A new run of a receiver measured before shows none of the last run's rows.
    progress.start({"R1"}, {}, now);
    EXPECT_EQ(states(progress), (States{{"R1", "waiting"}}));

    // A receiver not listed gets its own row and its share of the estimate; one cut off by an
    // error is failed, "stopped".
    RunProgress unlisted;
    measure(unlisted, now, "C", 1, 1, seconds(1), seconds(1));
    unlisted.onNotice("Cal Complete\r\n");
    unlisted.erased({"C"}, "backups/2");
    unlisted.onNotice("Started Cal D\r\n");
    EXPECT_EQ(unlisted.fraction(), 1.0 / 3);  // 1 level done; erased C and D, 1 each to go
    // Started again with no end: no receiver is under way until its notice comes.
    unlisted.start({"C", "D"}, {}, now);
    EXPECT_EQ(unlisted.onNotice("Cal Complete\r\n"), std::nullopt);
    unlisted.onNotice("Started Cal D\r\n");
    unlisted.finish(false, now);
    EXPECT_EQ(states(unlisted),
              (States{{"C", "erased (backup in backups/2)"}, {"D", "failed (stopped)"}}));
}

}  // namespace

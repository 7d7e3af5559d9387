#include <gtest/gtest.h>

#include "SimRun.h"

using enginetest::SimRun;

namespace {

// Replaces the first line that starts with start in the sample configuration (the T3872A
// block comes first); an empty replacement removes the line.
void replaceLine(std::string& text, const std::string& start, const std::string& line) {
    const auto at = text.find("\n" + start);
    ASSERT_NE(at, std::string::npos) << start;
    const auto end = text.find('\n', at + 1);
    text.replace(at, end - at, line.empty() ? "" : "\n" + line);
}

// The model's "Order / Power" block sets the test ladder's ends.
std::function<void(std::string&)> testPower(const std::string& range) {
    return [=](std::string& text) {
        replaceLine(text, ",Test Power,", ",Test Power,\"" + range + "\"");
    };
}

int count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

}  // namespace

TEST(CharacterizationRun, AlmostDoneNeedsMoreThanFiveLevels) {
    SimRun five("", "T3872A", {"010", "080"}, testPower("-30,-22"));
    ASSERT_EQ(five.run({"A"}), 0);
    EXPECT_EQ(count(five.notices(), "Almost Done with Cal"), 0);
    // Each level sweeps as many times as it averages before its traces are read.
    std::string averages;
    int sweeps = 0;
    int levels = 0;
    for (const auto& line : five.simulator->transcript()) {
        if (line.starts_with("> SENS:AVER:COUN ")) {
            averages = line.substr(17);
            sweeps = 0;
        } else if (line == "@ Channel.setContinuousSweep(true)") {
            ++sweeps;
        } else if (line == "> DISP:WIND:TRACE1:SEL" && !averages.empty()) {
            EXPECT_EQ(std::to_string(sweeps), averages) << "level " << levels;
            averages.clear();
            ++levels;
        }
    }
    EXPECT_GE(levels, 5);

    SimRun six("", "T3872A", {"010", "080"}, testPower("-30,-20"));
    six.noticeSink.trigger = "Almost Done";
    six.noticeSink.onTrigger = [&six] {
        // Right after the first level: one level's traces are filed.
        EXPECT_EQ(count(six.commands(), "SENS:AVER:STAT OFF"), 1);
    };
    ASSERT_EQ(six.run({"A"}), 0);
    EXPECT_EQ(count(six.notices(), "Almost Done with Cal"), 1);
}

TEST(CharacterizationRun, ReferenceReceiverIsMeasuredInTwoSegmentsWithTheirOwnCabling) {
    SimRun sim;
    std::vector<std::tuple<std::string, int, int, int, int>> steps;
    sim.signals.onStep = [&steps](const platform::RunStep& step) {
        steps.emplace_back(step.receiver, step.segment, step.segments, step.level, step.levels);
    };
    ASSERT_EQ(sim.run({"R1"}), 0);
    // Every level of both segments is announced before it is measured, in order.
    const int levels = static_cast<int>(steps.size()) / 2;
    ASSERT_GT(levels, 5);
    for (int i = 0; i < 2 * levels; ++i) {
        EXPECT_EQ(steps[static_cast<std::size_t>(i)],
                  std::make_tuple("R1", 1 + i / levels, 2, 1 + i % levels, levels))
            << i;
    }
    // The two segments' cabling boxes, bands 2-4 with the pad and 5-6 with the delay line,
    // are the scenarios transcript's.
    EXPECT_EQ(count(sim.notices(), "Almost Done with Cal"), 1);
    EXPECT_EQ(count(sim.commands(), "CALC:PAR:DEL:ALL"), 4);
    // Both segments' points end up in one row per level.
    const auto csv = testsupport::readFile(sim.workDir() / "RcvrChar_AllMeasuredData_R1.csv");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 21 * 4 + 30);

    // The same receiver again: the delay line is not the 20 dB pad, so the box comes back,
    // and then once more for its second segment.
    ASSERT_EQ(sim.run({"R1"}), 0);
    EXPECT_EQ(count(sim.captions(), "Connections"), 4);
    // A test receiver on port 1 after that: new destination and pad.
    ASSERT_EQ(sim.run({"A", "A"}), 0);
    EXPECT_EQ(count(sim.captions(), "Connections"), 5);
}

TEST(CharacterizationRun, AbortDuringTheSecondLevelStopsBeforeTheThird) {
    SimRun sim;
    struct AbortingClock : platform::Clock {
        SimRun* sim = nullptr;
        platform::VirtualClock inner;
        // Trace selections made before Abort: the level in progress must make no more.
        int selectionsAtAbort = -1;
        void wait(std::chrono::milliseconds duration) override {
            inner.wait(duration);
            const auto sent = sim->commands();
            if (selectionsAtAbort < 0 && count(sent, "SENS:AVER:STAT OFF") == 2 &&
                sent.back().starts_with("SENS:AVER:COUN")) {
                sim->signals.abortRequested = true;
                selectionsAtAbort = count(sent, "DISP:WIND:TRACE1:SEL");
            }
        }
        std::chrono::milliseconds totalWaited() const override { return inner.totalWaited(); }
        bool sleeps() const override { return false; }
    };
    // The proxy's waits drive the clock; swap in one that presses Abort mid-level.
    AbortingClock clock;
    clock.sim = &sim;
    sim.analyzer = std::make_unique<CNetworkAnalyzer>("", *sim.bench, clock);
    sim.analyzer->readmodel(true);
    sim.analyzer->preparecal();
    EXPECT_EQ(sim.run({"A", "B"}), 1);
    auto notices = sim.notices();
    EXPECT_EQ(notices.back(), "Characterization Aborted");
    EXPECT_EQ(count(notices, "Writing Cal File"), 0);
    EXPECT_EQ(count(sim.commands(), "SENS:AVER:STAT OFF"), 2);
    // Pressed while the second level averages: its sweeps and trace reads are skipped.
    EXPECT_EQ(count(sim.commands(), "DISP:WIND:TRACE1:SEL"), clock.selectionsAtAbort);
    EXPECT_FALSE(sim.signals.workerRunning);
    EXPECT_EQ(sim.findings.count("A"), 0u);
}

TEST(CharacterizationRun, AbortWhileABoxIsOpenMeasuresNothingMore) {
    // Abort is pressed while the box is open, which is then answered as given.
    struct Row {
        std::string caption;
        std::string scenario;
        std::string receiver;
        platform::Answer answer;
    };
    const std::vector<Row> rows{
        {"Connections", "", "A", platform::Answer::Ok},
        // A retry of the power-ratio check must not sweep again.
        {"Unexpected power ratio reading", R"("faults": {"wrong_pad_db": {"R2": 10}})", "R2",
         platform::Answer::Yes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        SimRun sim(row.scenario);
        struct AbortAtBox : platform::OperatorUi {
            SimRun* sim = nullptr;
            const Row* row = nullptr;
            std::size_t sentAtAbort = 0;
            platform::Answer messageBox(const platform::MessageBox& box) override {
                if (box.caption == row->caption && !sim->signals.abortRequested) {
                    sim->signals.abortRequested = true;
                    sentAtAbort = sim->commands().size();
                    return row->answer;
                }
                return sim->ui.messageBox(box);
            }
            platform::BadDataChoice badDataChoice(const std::string& receiver) override {
                return sim->ui.badDataChoice(receiver);
            }
        } aborter;
        aborter.sim = &sim;
        aborter.row = &row;
        sim.bench = std::make_unique<sim::SimulatedBench>(aborter, *sim.simulator);
        sim.analyzer = std::make_unique<CNetworkAnalyzer>("", *sim.bench, sim.clock);
        sim.analyzer->readmodel(true);
        sim.analyzer->preparecal();
        EXPECT_EQ(sim.run({row.receiver}), 1);
        EXPECT_NE(aborter.sentAtAbort, 0u);
        EXPECT_EQ(sim.notices().back(), "Characterization Aborted");
        EXPECT_EQ(sim.commands().size(), aborter.sentAtAbort);
    }
}

TEST(CharacterizationRun, ErrorsEndTheRunWithAnErrorBox) {
    SimRun noMinband("", "T3872A", {"010", "080"}, [](std::string& text) {
        replaceLine(text, "minband,", "");
        replaceLine(text, ",Minband,", "");
    });
    EXPECT_EQ(noMinband.run({"A"}), 1);
    ASSERT_FALSE(noMinband.ui.boxes().empty());
    const auto box = noMinband.ui.boxes().back().box;
    EXPECT_EQ(box.caption + ": " + box.text,
              "Error: CNAData::GetConstant - Unknown Name (MINBAND)");
    EXPECT_EQ(box.flags, platform::BoxSystemModal | platform::BoxTopmost);  // stays in view
    EXPECT_EQ(noMinband.notices().back(), "Error in Cal");
    EXPECT_EQ(count(noMinband.notices(), "Started Cal A"), 0);

    SimRun emptyLadder("", "T3872A", {"010", "080"}, testPower("-30,-40"));
    EXPECT_EQ(emptyLadder.run({"A"}), 1);
    EXPECT_EQ(emptyLadder.ui.boxes().back().box.text,
              "The power ladder teststartpower -30, teststoppower -40, testpowerstep 2 has no "
              "levels");
    EXPECT_TRUE(emptyLadder.commands().empty());
}

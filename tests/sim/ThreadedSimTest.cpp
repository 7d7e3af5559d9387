/*
 * Runs one simulated analyzer under several threads at once. In the first test, one thread sweeps
 * and reads a ratio measurement, one sends SCPI queries and flash-array writes, and one answers
 * cabling boxes through the bench; afterwards the test checks the last flash write and the error
 * queue. The second test uses a clock whose waits the test can hold open. One session's *OPC? is
 * parked mid-sweep in that clock while another session must still get an answer to *IDN?.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "SimFixture.h"
#include "platform/Clock.h"
#include "platform/ScriptedOperatorUi.h"
#include "scpi/Device.h"
#include "sim/SimulatedBench.h"

namespace {

// The worker sweeps and reads while the dialog's thread queries, the bench recables and a
// test reads the transcript: every access goes through the instrument's lock.
TEST(ThreadedSimulatedAnalyzer, ConcurrentUsersSeeConsistentState) {
    testsupport::TempDir state;
    sim::SimulatedAnalyzer analyzer(sim::Scenario{}, state.path());
    platform::ScriptedOperatorUi ui;
    ui.answerAll(platform::Answer::Ok);
    sim::SimulatedBench bench(ui, analyzer);
    // The threads never call gtest assertions; each one sets this flag, and the main thread checks
    // it after all three are joined.
    std::atomic<bool> failed{false};
    auto parserOf = [](const std::shared_ptr<automation::Application>& app) {
        return automation::queryInterface<automation::ScpiParser>(app->scpiParser());
    };

    std::thread worker([&] {
        auto app = automation::queryInterface<automation::Application>(analyzer.application());
        auto parser = parserOf(app);
        auto channel = automation::queryInterface<automation::Channel>(app->activeChannel());
        parser->parse("CALC:PAR:DEL:ALL");
        // Leaves a single ratio measurement, so currentMeasurement below refers to it.
        parser->parse("CALC:PAR:DEF:EXT \"measratio\",\"A/R1,1\"");
        auto data =
            automation::queryInterface<automation::MeasurementData>(app->currentMeasurement());
        std::vector<float> buffer(201);
        for (int i = 0; i < 200; ++i) {
            // Each pass switches continuous sweep on again before reading, so sweep changes and
            // reads interleave with the other threads' commands.
            channel->setContinuousSweep(true);
            long points = 201;
            // Either a nonzero status or a point count other than the buffer's 201 counts as a
            // failure.
            if (data->readData(2, 1, points, buffer) != 0 || points != 201) {
                failed = true;
            }
        }
    });
    std::thread dialog([&] {
        auto parser =
            parserOf(automation::queryInterface<automation::Application>(analyzer.application()));
        for (int i = 0; i < 200; ++i) {
            // The header is sent in lowercase, so the parser must match it regardless of case
            // while the other threads are using the instrument.
            if (parser->parse("diag:portcount?") != "4") {
                failed = true;
            }
            // The last pass writes i = 199, which is why the final query expects ",1,2,199"; that
            // query spells the array name in capitals and still finds "RcvrChar".
            parser->parse("DIAG:FLASHARRAY \"RcvrChar\",\"B\", 1, 2, " + std::to_string(i));
            // Read while boxes are still recorded: never more than the 100 the operator gives.
            if (ui.boxes().size() > 100 || ui.captions().size() > 100) {
                failed = true;
            }
        }
    });
    std::thread operatorHands([&] {
        for (int i = 0; i < 100; ++i) {
            bench.messageBox({"Connect cable from PORT 1 to \"RCVR A IN\" (with no pad).",
                              "Connections", platform::Buttons::Ok, platform::BoxNone});
            // Reading the transcript while the others send commands is one of the concurrent
            // accesses this test exercises.
            analyzer.transcript();
        }
    });
    worker.join();
    dialog.join();
    operatorHands.join();
    EXPECT_FALSE(failed);
    auto parser =
        parserOf(automation::queryInterface<automation::Application>(analyzer.application()));
    EXPECT_EQ(",1,2,199", parser->parse("DIAG:flasharray? \"RCVRCHAR\",\"B\""));
    // An empty queue shows that none of the threads' commands left an error behind.
    EXPECT_EQ("0,\"No error\"", parser->parse("SYST:ERR?"));
}

// While held, each wait lasts until the test lets it go.
class HeldClock final : public platform::Clock {
  public:
    // Each wait records whether it is held and wakes waitingWithin; it then blocks until
    // hold(false). When the clock is not held, it returns at once without sleeping.
    void wait(std::chrono::milliseconds) override {
        std::unique_lock lock(m_mutex);
        m_waiting = m_armed;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_armed; });
    }
    // Returns true once some wait has begun while the clock was held, and false if none begins
    // within the limit.
    bool waitingWithin(std::chrono::seconds limit) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit, [this] { return m_waiting; });
    }
    void hold(bool on) {
        std::lock_guard lock(m_mutex);
        m_armed = on;
        m_changed.notify_all();
    }
    // Held waits add nothing to this clock's count.
    std::chrono::milliseconds totalWaited() const override { return {}; }
    bool sleeps() const override { return true; }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_armed = false;
    bool m_waiting = false;
};

// A network client sitting out a sweep in *OPC? leaves the instrument to every other client.
TEST(ThreadedSimulatedAnalyzer, AClientWaitingForTheSweepHoldsUpNoOtherClient) {
    testsupport::TempDir state;
    auto clock = std::make_shared<HeldClock>();
    sim::SimulatedAnalyzer analyzer(sim::Scenario{}, state.path(), clock);
    auto device = analyzer.scpiDevice();
    auto waiting = device->openSession();
    auto other = device->openSession();
    // The hold is set before INIT, so the sweep's wait blocks and the session stays inside *OPC?.
    clock->hold(true);
    auto sweep = std::async(std::launch::async, [&] { return waiting->execute("INIT;*OPC?"); });
    if (!clock->waitingWithin(std::chrono::seconds(5))) {
        // Releasing first lets the async sweep finish; otherwise the future's destructor would
        // block forever when FAIL returns.
        clock->hold(false);
        FAIL() << "*OPC? did not wait for the sweep";
    }
    auto idn = std::async(std::launch::async, [&] { return other->execute("*IDN?"); });
    // This is checked before the release, because only an answer that arrives while the sweep is
    // still held shows that the two sessions do not wait for each other.
    const bool answered = idn.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    clock->hold(false);
    EXPECT_TRUE(answered) << "*IDN? waited for another client's sweep";
    // *OPC? answers "1" once the sweep completes.
    EXPECT_EQ(sweep.get(), "1");
    EXPECT_NE(idn.get().find("T3872A"), std::string::npos);
}

}  // namespace

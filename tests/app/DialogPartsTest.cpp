/*
 * Tests dialog helpers from the app layer. They cover the accessory text and the connector type
 * chosen for each model, the UI task queue that carries worker-thread notices to the UI thread,
 * the run recorder's local times with their UTC offset, and a dialog that is destroyed during a
 * run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "TempDir.h"
#include "app/AccessoriesText.h"
#include "app/CTarvexDlg.h"
#include "app/DialogNotices.h"
#include "app/RunRecorder.h"
#include "app/UiTaskQueue.h"
#include "platform/ScriptedOperatorUi.h"
#include "sim/Scenario.h"
#include "sim/SimProcessRunner.h"
#include "sim/SimulatedAnalyzer.h"
#include "sim/SimulatedBench.h"

using namespace app;

// With reference receivers first, the console's start-up shows the two parts.
TEST(AccessoriesText, PortSearchWithoutReferenceReceiversNeedsOnlyTheCable) {
    // For Port-Search without reference receivers, only the cable is listed, with the connector
    // passed in.
    EXPECT_EQ(accessoriesText("Port-Search", false, "1.0mm", 20),
              "For this Characterization you will need:\r\n1)  RF cable with 1.0mm connectors "
              "(F-F)\r\n ");
    std::string connectors;
    // An empty model name gives 2.4mm, the same as the last model named.
    for (const char* model :
         {"T3871B", "T3872A", "T3461A", "T3462A", "T3877A", "T3467A", "T3951A", "T3873A", ""}) {
        connectors += connectorType(model) + " ";
    }
    EXPECT_EQ(connectors, "3.5mm 3.5mm 3.5mm 3.5mm 1.85mm 1.85mm 1.0mm 2.4mm 2.4mm ");
}

TEST(ThreadedUiTaskQueue, NoticesArriveInOrderOnTheUiThreadAndAThrowingTaskStillReleasesItsCaller) {
    UiTaskQueue queue;
    // With a zero wait and nothing posted, runPending reports that nothing happened.
    EXPECT_FALSE(queue.runPending(std::chrono::milliseconds(0)));  // nothing has come yet
    std::vector<std::string> log;
    std::vector<bool> onUi;
    // Records each notice and whether it arrived on the UI thread.
    DialogNotices notices(queue, [&](const std::string& text) {
        log.push_back(text);
        onUi.push_back(queue.onUiThread());
    });
    std::atomic<int> returned{0};
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) {
            notices.postnotice("line " + std::to_string(i) + "\r\n");
            // Synchronous: the line is in the log before postnotice returns.
            returned = i + 1;
        }
    });
    // This thread acts as the UI thread and pumps the queue until the worker has returned 50
    // times.
    while (returned < 50) {
        queue.runPending(std::chrono::milliseconds(10));
        // A notice is logged before postnotice returns, so the log is never shorter than the count
        // of returned calls.
        EXPECT_LE(static_cast<std::size_t>(returned.load()), log.size());
    }
    worker.join();
    ASSERT_EQ(log.size(), 50u);
    EXPECT_EQ(log.front(), "line 0\r\n");
    EXPECT_EQ(log.back(), "line 49\r\n");
    EXPECT_TRUE(std::all_of(onUi.begin(), onUi.end(), [](bool b) { return b; }));

    // On the UI thread itself a notice is appended at once.
    notices.postnotice("direct\r\n");
    EXPECT_EQ(log.back(), "direct\r\n");

    // A task that throws still releases its caller, and the tasks after it run.
    std::vector<int> ran;
    std::atomic<int> released{0};
    std::thread first([&] {
        // The exception surfaces in runPending on the pumping thread, yet runSynchronously still
        // returns here.
        queue.runSynchronously([] { throw std::string("stop"); });
        ++released;
    });
    while (released == 0) {
        try {
            queue.runPending(std::chrono::milliseconds(10));
        } catch (const std::string& text) {
            EXPECT_EQ(text, "stop");
        }
    }
    first.join();
    // Tasks posted after the throwing one still run, in the order they were posted.
    queue.post([&] { ran.push_back(1); });
    queue.post([&] { ran.push_back(2); });
    EXPECT_TRUE(queue.runPending(std::chrono::milliseconds(0)));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // A wake alone ends the wait early and reports it.
    std::thread waker([&] { queue.wake(); });
    // With no task queued, the wake ends the five-second wait early and runPending reports true.
    EXPECT_TRUE(queue.runPending(std::chrono::seconds(5)));
    waker.join();
    EXPECT_FALSE(queue.runPending(std::chrono::milliseconds(0)));
}

// A run record's times are local, with the offset that makes them unambiguous.
TEST(RunRecorder, TimesAreLocalWithTheirOffsetFromUtc) {
    const char* zone = std::getenv("TZ");
    const std::string saved = zone ? zone : "";
    // In a POSIX TZ string the sign is reversed, so "-1:30" is 1h30 ahead of UTC and the result
    // ends in +0130.
    setenv("TZ", "XYZ-1:30", 1);
    tzset();
    EXPECT_EQ("2026-02-03T05:36:09+0130",
              app::isoLocalTime(std::chrono::system_clock::from_time_t(1770091569)));
    // Restores the caller's zone, or removes TZ if it was not set before.
    zone ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();
}

// A dialog that goes while its run is under way stops the run instead of finishing it.
TEST(ThreadedDialogEnd, ADialogThatGoesDuringARunAbortsIt) {
    // A view that only keeps the log text; every other call is ignored.
    struct LogView : DialogView {
        std::string log;
        void showReceivers(const std::vector<std::string>&) override {}
        void showSelection(const std::vector<bool>&) override {}
        void appendLog(const std::string& text) override { log += text; }
        void setRunEnabled(bool) override {}
        void setAbortEnabled(bool) override {}
        void startTimer(std::chrono::milliseconds) override {}
        void stopTimer() override {}
        void showAbout(const CAboutDlg&) override {}
        void endDialog() override {}
        void showRestartNotice(const std::string&, const std::string&) override {}
        void hideRestartNotice() override {}
    } view;
    testsupport::TempDir dir;
    // The dialog reads its configuration as RcvrChar.dat from the working directory, which is
    // switched to the temporary folder.
    std::filesystem::copy_file(testsupport::sampleConfiguration(), dir / "RcvrChar.dat");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    sim::SimulatedAnalyzer simulator(sim::Scenario::fromJson("{}"), dir / "sim");
    simulator.registerAsBackend();
    platform::DrivePathMap paths(dir.path());
    // Drive C: is served from the simulator's drive root.
    paths.mapDrive('C', simulator.driveRoot());
    sim::SimProcessRunner processes(simulator, paths);
    platform::ScriptedOperatorUi operatorUi;
    // Every operator question is answered Yes, so the run never waits on a prompt.
    operatorUi.answerAll(platform::Answer::Yes);
    sim::SimulatedBench bench(operatorUi, simulator);
    platform::VirtualClock clock;
    platform::RunSignals signals;
    DialogServices services{bench, clock, paths, processes, signals, dir.path()};
    UiTaskQueue queue;
    {
        CTarvexDlg dialog(view, services, queue);
        dialog.initialize();
        dialog.onClearAll();
        dialog.setSelected(0, true);
        dialog.onRun();
        EXPECT_TRUE(dialog.workerRunning()) << view.log;
    }
    std::filesystem::current_path(previous);
    // The log must show the abort and must not show the completion message.
    EXPECT_NE(view.log.find("Characterization Aborted"), std::string::npos) << view.log;
    EXPECT_EQ(view.log.find("Cal Complete"), std::string::npos) << view.log;
}

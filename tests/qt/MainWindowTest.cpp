
#include <gtest/gtest.h>

#include "app/CTarvexApp.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <array>

#include "QtTestApplication.h"
#include "TextCount.h"
#include "WindowBench.h"
#include "WindowOperator.h"
#include "app/UiTaskQueue.h"
#include "frontends/qt/CharacterizationWindow.h"
#include "frontends/qt/ControlIds.h"
#include "frontends/qt/DialogUnits.h"
#include "frontends/qt/OperatorGuide.h"
#include "frontends/qt/TarvexWindow.h"

namespace {

using qtui::TarvexWindow;

template <typename T>
T* control(const TarvexWindow& window, int id) {
    auto* widget = qobject_cast<T*>(qtui::controlById(window, id));
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
}

QString logOf(const TarvexWindow& window) {
    return control<QPlainTextEdit>(window, 1004)->toPlainText();
}

bool idle(const TarvexWindow& window) {
    return window.isVisible() && window.controller() != nullptr && window.controller()->idle();
}

void click(const TarvexWindow& window, int id) {
    control<QPushButton>(window, id)->click();
}

// Toggles a list item the way the operator does: a click on it.
void clickReceiver(const TarvexWindow& window, const QString& name) {
    auto* list = control<QListWidget>(window, 1005);
    const auto items = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    const QRect rect = list->visualItemRect(items.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Clears the selection, picks these receivers and starts the run.
void runOnly(const TarvexWindow& window, const std::vector<QString>& receivers) {
    click(window, 1003);
    for (const auto& name : receivers) {
        clickReceiver(window, name);
    }
    click(window, 1000);
}

void whenIdle(qttest::WindowOperator& op, const TarvexWindow& w, std::function<void()> act) {
    op.then(
        "the idle dialog", [&w] { return idle(w); }, std::move(act));
}

// Runs the window with these operator steps; it must end with the status and every step done.
void runWindow(qttest::WindowBench& bench, qttest::WindowOperator& op,
               const std::function<void(qtui::QtFrontEndParts&, TarvexWindow&)>& steps,
               int expectedStatus = 0) {
    const int status = bench.run([&](qtui::QtFrontEndParts& parts) {
        steps(parts, parts.window);
        op.start();
    });
    EXPECT_EQ(status, expectedStatus);
    EXPECT_TRUE(op.allStepsDone());
}

TEST(QtMainWindow, ControlsFollowTheTemplateAndEscapeClosesWithoutARun) {
    qttest::WindowBench bench;
    qttest::WindowOperator op;
    // A calibration name from the configuration file is UTF-8 and listed as written.
    std::string text = testsupport::readFile(bench.workDir() / "RcvrChar.dat");
    for (const std::string from : {",D,\"Port 4,", "Rec-D\r", ",D,NA,", ",C,D\""}) {
        text.insert(text.find(from) + from.find('D') + 1, "\u00e9");
    }
    testsupport::writeFile(bench.workDir() / "RcvrChar.dat", text);
    runWindow(bench, op, [&](qtui::QtFrontEndParts&, TarvexWindow& w) {
        whenIdle(op, w, [&] {
            const qtui::DialogUnits du(w.font());
            EXPECT_EQ(w.size(), QSize(1100, 720));  // room for the log and charts from the start
            EXPECT_EQ(w.templatePanel().size(), du.size(319, 144));
            QWidget* tab = control<QWidget>(w, 1);  // Tab walks the controls in template order
            for (const int id : {1000, 1001, 1002, 1003, 1004, 1005, 1022}) {
                do {
                    tab = tab->nextInFocusChain();
                } while (!(tab->focusPolicy() & Qt::TabFocus));
                EXPECT_EQ(tab, qtui::controlById(w, id)) << id;
            }
            auto* log = control<QPlainTextEdit>(w, 1004);
            EXPECT_TRUE(log->isReadOnly());
            EXPECT_EQ(log->lineWrapMode(), QPlainTextEdit::NoWrap);

            auto* list = control<QListWidget>(w, 1005);
            EXPECT_EQ(list->findItems(QString::fromUtf8(u8"D\u00e9"), Qt::MatchExactly).size(), 1);
            EXPECT_EQ(w.findChild<QProgressBar*>()->pos(), QPoint(0, 0));  // status area flush
            const QWidget* above = nullptr;  // and its parts stacked, none over another
            for (auto* part : w.findChild<QProgressBar*>()->parentWidget()->findChildren<QWidget*>(
                     Qt::FindDirectChildrenOnly)) {
                EXPECT_TRUE(!above || part->y() > above->geometry().bottom()) << part->y();
                above = part;
            }
            // The system menu opens at the window's corner from Alt+Space, where the pointer is
            // from a right click.
            w.move(40, 30);
            QTest::keyClick(&w, Qt::Key_Space, Qt::AltModifier);
            EXPECT_EQ(w.windowMenu().pos(), w.mapToGlobal(QPoint(0, 0)));
            QContextMenuEvent click(QContextMenuEvent::Mouse, {9, 9}, w.mapToGlobal(QPoint(9, 9)));
            QApplication::sendEvent(&w, &click);
            EXPECT_EQ(w.windowMenu().pos(), w.mapToGlobal(QPoint(9, 9)));
            EXPECT_TRUE(w.guarded([] {}));      // a handler that runs through is no failure
            static_cast<QDialog&>(w).reject();  // as Escape does
        });
    });
    // Escape without a run closes as Exit does: no question and no restart; and nothing is left
    // reporting to the closed window.
    EXPECT_TRUE(op.seen().empty());
    EXPECT_FALSE(bench.signals.restartRequested || bench.signals.onStep || bench.signals.onLevel);
    QTextBrowser guide;  // a program far from any guide says where it looked, a place a line
    EXPECT_FALSE(qtui::loadOperatorGuide(guide, "/nowhere/bin"));
    EXPECT_EQ(guide.toPlainText().section('\n', 1),
              "/nowhere/share/doc/rcvrchar/operator-guide.md\n/docs/operator-guide.md");
}

// Before its controller is set a window closes at once, whatever its memory held before.
TEST(QtMainWindow, AWindowWithoutAControllerClosesAtOnce) {
    qttest::qtApplication();
    app::UiTaskQueue queue;
    alignas(TarvexWindow) std::array<std::byte, sizeof(TarvexWindow)> storage;
    storage.fill(std::byte{0xA5});
    auto* window = new (storage.data()) TarvexWindow(queue);
    EXPECT_TRUE(window->close());
    window->~TarvexWindow();
}

// Abort stays usable while the worker's box is open, and so does closing the window in a
// second run: both wait for that box, and the dialog ends only after the worker has stopped.
TEST(QtMainWindow, AbortAndCloseDuringAWorkerBoxStopTheWorkerFirst) {
    qttest::WindowBench bench;
    qttest::WindowOperator op;
    op.answerBoxesByDefault();  // "Abort now?" is confirmed by its default Yes
    op.hold("Connections");
    bool workerRunningAtEnd = true;
    QString finalLog;
    const auto held = [&op] { return op.heldBox() != nullptr; };
    runWindow(
        bench, op,
        [&](qtui::QtFrontEndParts&, TarvexWindow& w) {
            QObject::connect(&w, &TarvexWindow::dialogEnded, [&] {
                workerRunningAtEnd = w.controller()->workerRunning();
                finalLog = logOf(w);
            });
            whenIdle(op, w, [&] { runOnly(w, {"R1"}); });
            op.then("the worker's Connections box", held, [&] {
                auto* abort = control<QPushButton>(w, 1001);
                EXPECT_TRUE(abort->isEnabled());
                EXPECT_FALSE(op.heldBox()->frameGeometry().intersects(
                    QRect(abort->mapToGlobal(QPoint(0, 0)), abort->size())));
                click(w, 1001);
            });
            op.then(
                "the abort request", [&] { return logOf(w).contains("Abort Requested\n"); },
                [&] {
                    EXPECT_FALSE(logOf(w).contains("Characterization Aborted"));
                    EXPECT_FALSE(control<QPushButton>(w, 1001)->isEnabled());
                    EXPECT_TRUE(w.controller()->workerRunning());
                    op.release();
                });
            whenIdle(op, w, [&] {
                op.hold("Connections");
                runOnly(w, {"R1"});
            });
            op.then("the second run's Connections box", held, [&] { w.close(); });
            op.then(
                "the close request",
                [&] { return logOf(w).contains("Aborting Characterization\n"); },
                [&] {
                    EXPECT_TRUE(w.isVisible());
                    EXPECT_FALSE(w.ended());
                    EXPECT_TRUE(w.controller()->workerRunning());
                    op.release();
                });
        },
        app::CTarvexApp::exitRunFailed);
    EXPECT_TRUE(
        testsupport::inOrder(op.captions(), {"[Connections]", "[Abort now?]", "[Connections]"}))
        << op.captions();
    EXPECT_FALSE(workerRunningAtEnd);
    EXPECT_TRUE(finalLog.contains("Aborting Characterization\nCharacterization Aborted\n"))
        << finalLog.toStdString();
}

// The traced example through the window, A's data judged bad and kept as default: the
// boxes come in order (the worker's without an owner), the status follows the run, each
// receiver is plotted, and the layout grows around Abort.
TEST(QtMainWindow, ARunShowsItsBoxesStatusAndPlotsAndTheLayoutGrowsAroundAbort) {
    qttest::WindowBench bench(R"("faults": {"bad_data": {"A": 1}})");
    qttest::WindowOperator op;
    op.answerBoxesByDefault();
    runWindow(bench, op, [&](qtui::QtFrontEndParts& parts, TarvexWindow& w) {
        whenIdle(op, w, [&] { runOnly(w, {"R1", "A"}); });
        op.then(
            "the completion notice",
            [&] {
                return idle(w) &&
                       logOf(w).contains("All requested cals complete, click Exit to apply.");
            },
            [&] {
                EXPECT_EQ(parts.plots.receivers(), (QStringList{"R1", "A"}));
                EXPECT_FALSE(w.runTimer().isActive());

                // Two sizes: the template keeps its size, the log takes the growth, and
                // nothing covers Abort.
                auto* logView = control<QPlainTextEdit>(w, 1004);
                auto* abort = control<QPushButton>(w, 1001);
                std::vector<QSize> logSizes;
                for (const QSize size : {w.minimumSizeHint(), QSize(1500, 980)}) {
                    w.resize(size);
                    QApplication::processEvents();
                    EXPECT_EQ(w.size(), size);
                    logSizes.push_back(logView->size());
                    const QRect abortRect(abort->mapTo(&w, QPoint(0, 0)), abort->size());
                    EXPECT_TRUE(w.rect().contains(abortRect)) << size.width();
                    EXPECT_EQ(w.childAt(abortRect.center()), abort) << size.width();
                    const QRect logRect(logView->mapTo(&w, QPoint(0, 0)), logView->size());
                    EXPECT_FALSE(logRect.intersects(abortRect));
                    EXPECT_TRUE(w.rect().contains(logRect)) << size.width();
                }
                EXPECT_GT(logSizes[1].height(), logSizes[0].height() + 300);
                EXPECT_GT(logSizes[1].width(), logSizes[0].width());
                click(w, 1);
            });
    });
    for (const auto& box : op.seen()) {
        if (box.caption == "Connections") {
            EXPECT_TRUE(box.fromWorker) << box.text.toStdString();
        }
        if (box.caption == "Reload TVA cals and continue now?") {
            EXPECT_FALSE(box.fromWorker);
        }
    }
}
}  // namespace

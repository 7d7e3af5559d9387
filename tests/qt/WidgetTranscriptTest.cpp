// The desktop window as the operator sees it. "start [SCENARIO MEMBERS]" opens the window on
// the simulated analyzer; each later step acts on it ("select NAME...", "click BUTTON",
// "answer TITLE: BUTTON", "about", "guide", "export", "close"), waits until it settles (a box
// waits for the operator, the dialog is idle or has ended) and shows every visible window as
// a tree of what it shows. The log shows only its lines new since the step before, times
// M:SS, the working folder $WORK. Chart lines count the points of the data they draw: what is
// drawn at once is reduced to the plot's width, which follows the fonts of the machine.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>
#include <condition_variable>
#include <iostream>
#include <regex>
#include <thread>

#include "QtTestApplication.h"
#include "Transcript.h"
#include "WindowBench.h"
#include "app/CTarvexDlg.h"
#include "frontends/qt/ModelChart.h"
#include "frontends/qt/QtRestartDialog.h"
#include "frontends/qt/TarvexWindow.h"

namespace {

QString quoted(const QString& text) {
    return '"' + QString(text).replace('\n', "\\n") + '"';
}

std::size_t modelCount(const qtui::ModelChart& chart, std::size_t k) {
    const auto& m = chart.model();
    const std::size_t main = m.main.series.size();
    const std::size_t more = m.difference ? m.difference->series.size() : 0;
    return k < main          ? m.main.series[k].points.size()
           : k < main + more ? m.difference->series[k - main].points.size()
                             : m.marks.size();
}

struct Dump {
    QString out;
    int logLines = 0;

    void line(int depth, const QString& text) {
        out += QString(2 * depth, ' ') + text.trimmed() + '\n';
    }

    void chart(int depth, const QChart& c) {
        line(depth, "chart " + quoted(c.title()));
        for (const QAbstractAxis* a : c.axes()) {
            const auto* v = qobject_cast<const QValueAxis*>(a);
            if (v && a->isVisible() &&
                (a->labelsVisible() || !a->titleText().trimmed().isEmpty())) {
                line(depth + 1, QString("axis %1 %2 to %3")
                                    .arg(quoted(a->titleText()))
                                    .arg(v->min(), 0, 'g', 4)
                                    .arg(v->max(), 0, 'g', 4));
            }
        }
        const auto* model = qobject_cast<const qtui::ModelChart*>(&c);
        const auto series = c.series();
        for (qsizetype k = 0; k < series.size(); ++k) {
            const auto* xy = qobject_cast<const QXYSeries*>(series[k]);
            if (xy && xy->isVisible()) {
                line(depth + 1, QString("series %1, %2 points")
                                    .arg(quoted(xy->name()))
                                    .arg(model ? modelCount(*model, static_cast<std::size_t>(k))
                                               : static_cast<std::size_t>(xy->count())));
            }
        }
    }

    void widget(int depth, const QWidget& w) {
        const QString name = w.objectName().startsWith("qt_") ? "" : w.objectName();
        // Boxes and dialogs owned by a window stand as windows of their own.
        if (!w.isVisible() || qobject_cast<const QTabBar*>(&w) || (depth > 0 && w.isWindow())) {
            return;
        }
        QStringList shown{QString(w.metaObject()->className()) +
                          (name.isEmpty() ? "" : " " + name)};
        const auto* list = qobject_cast<const QListWidget*>(&w);
        const auto* table = qobject_cast<const QTableWidget*>(&w);
        const auto* log = qobject_cast<const QPlainTextEdit*>(&w);
        const auto* view = qobject_cast<const QChartView*>(&w);
        bool leaf = list || table || log || view;
        if (w.isWindow()) {
            shown << quoted(w.windowTitle());
        }
        if (const auto* label = qobject_cast<const QLabel*>(&w)) {
            shown << (label->pixmap().isNull() ? quoted(label->text()) : "(picture)");
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
            shown << quoted(button->text());
            const auto* push = qobject_cast<const QPushButton*>(&w);
            shown << (push && push->isDefault() ? "default" : "");
            shown << (button->isCheckable() ? (button->isChecked() ? "checked" : "unchecked") : "");
        } else if (list) {
            for (int i = 0; i < list->count(); ++i) {
                shown << (list->item(i)->isSelected() ? "[x] " : "[ ] ") + list->item(i)->text();
            }
        } else if (const auto* box = qobject_cast<const QComboBox*>(&w)) {
            for (int i = 0; i < box->count(); ++i) {
                shown << (i == box->currentIndex() ? "[" + box->itemText(i) + "]"
                                                   : box->itemText(i));
            }
            leaf = true;
        } else if (const auto* bar = qobject_cast<const QProgressBar*>(&w)) {
            shown << bar->text();
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(&w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                shown << (i == tabs->currentIndex() ? "[" + tabs->tabText(i) + "]"
                                                    : tabs->tabText(i));
            }
        } else if (const auto* browser = qobject_cast<const QTextBrowser*>(&w)) {
            shown << quoted(browser->toPlainText().section('\n', 0, 0));
            leaf = true;
        } else if (const auto* menus = qobject_cast<const QMenuBar*>(&w)) {
            for (const QAction* menu : menus->actions()) {
                QStringList entries;
                for (const QAction* entry : menu->menu()->actions()) {
                    entries << (entry->isSeparator() ? "-" : entry->text());
                }
                shown << menu->text() + " [" + entries.join(", ") + "]";
            }
            leaf = true;
        } else if (name.isEmpty() && !w.isWindow() &&
                   !QString(w.metaObject()->className()).startsWith("qtui::") && !leaf) {
            shown.clear();  // layout only: its children stand at its depth
        }
        if (!w.isEnabled() && !w.isWindow()) {
            shown << "disabled";
        }
        if (!w.toolTip().isEmpty()) {
            shown << "tip " + quoted(w.toolTip());
        }
        shown.removeAll("");
        if (!shown.isEmpty()) {
            line(depth++, shown.join(" "));
        }
        if (table) {
            for (int r = -1; r < table->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columnCount(); ++c) {
                    const auto* item = r < 0 ? table->horizontalHeaderItem(c) : table->item(r, c);
                    cells << (item ? item->text() : "");
                }
                line(depth, cells.join(" | "));
            }
        } else if (log) {
            const QStringList lines = log->toPlainText().split('\n');
            for (; logLines < lines.size() - 1; ++logLines) {
                line(depth, "| " + lines[logLines]);
            }
        } else if (view) {
            chart(depth, *view->chart());
        }
        for (const QObject* child : w.children()) {
            if (child->isWidgetType() && !leaf) {
                widget(depth, *static_cast<const QWidget*>(child));
            }
        }
    }

    // The main window first, then the others by kind and title.
    std::string all(const std::string& work) {
        out.clear();
        auto windows = QApplication::topLevelWidgets();
        windows.removeIf([](QWidget* w) {
            return !w->isVisible() || qobject_cast<qtui::QtRestartDialog*>(w) != nullptr;
        });
        std::sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
            const auto key = [](QWidget* w) {
                return std::pair(qobject_cast<qtui::TarvexWindow*>(w) == nullptr,
                                 QString(w->metaObject()->className()) + w->windowTitle());
            };
            return key(a) < key(b);
        });
        for (const QWidget* w : windows) {
            widget(0, *w);
        }
        static const std::regex clock("(Elapsed|about) [0-9]+:[0-9]{2}");
        return std::regex_replace(
            testsupport::untimed(testsupport::replacedAll(out.toStdString(), work, "$WORK")), clock,
            "$1 M:SS");
    }
};

// Hands the transcript's steps from its own thread to the window's, and the dumps back.
class Steps {
  public:
    testsupport::TranscriptOutput run(const std::string& command) {
        std::unique_lock lock(m_mutex);
        m_step = command;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_reply.has_value(); });
        return *std::exchange(m_reply, std::nullopt);
    }
    void finish() {
        const std::lock_guard lock(m_mutex);
        m_finished = true;
        m_changed.notify_all();
    }
    bool finished() {
        const std::lock_guard lock(m_mutex);
        return m_finished;
    }
    // The next step, if one is waiting; with wait, until one is or the transcript is done.
    std::optional<std::string> next(bool wait) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return !wait || m_step || m_finished; });
        return std::exchange(m_step, std::nullopt);
    }
    void reply(testsupport::TranscriptOutput output) {
        const std::lock_guard lock(m_mutex);
        m_reply = std::move(output);
        m_changed.notify_all();
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<std::string> m_step;
    std::optional<testsupport::TranscriptOutput> m_reply;
    bool m_finished = false;
};

// A box or dialog waits for the operator, or the dialog is idle and no action is still under
// way (one that opened a modal box goes on once the box is answered).
bool settled(const qtui::TarvexWindow& w, bool actionsDone) {
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top != &w && top->isVisible() && qobject_cast<const QDialog*>(top) &&
            !qobject_cast<const qtui::QtRestartDialog*>(top)) {
            return true;
        }
    }
    return actionsDone && w.isVisible() && w.controller() && w.controller()->idle();
}

QAbstractButton* buttonIn(const QWidget& window, const QString& text) {
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && QString(button->text()).remove('&') == text) {
            return button;
        }
    }
    return nullptr;
}

std::function<void()> action(const std::string& step, qtui::TarvexWindow& w) {
    const QString verb = QString::fromStdString(step).section(' ', 0, 0);
    const QString rest = QString::fromStdString(step).section(' ', 1);
    QAbstractButton* button = verb == "click"    ? buttonIn(w, rest)
                              : verb == "export" ? buttonIn(w, "")
                                                 : nullptr;
    // The operator cannot reach the window past a modal box.
    if (const auto* modal = QApplication::activeModalWidget(); modal && verb != "answer") {
        return nullptr;
    }
    if (const auto* box = qttest::visibleWindow<QDialog>(rest.section(": ", 0, -2));
        verb == "answer" && box) {
        button = buttonIn(*box, rest.section(": ", -1));
    }
    if (button) {
        return [button = QPointer(button)] { button->click(); };
    }
    if (verb == "select") {
        return [&w, names = rest.split(' ')] {
            buttonIn(w, "Clear All")->click();
            for (const QString& name : names) {
                for (auto* item : w.findChild<QListWidget*>("control1005")->findItems(name, {})) {
                    item->setSelected(true);
                }
            }
        };
    }
    QAction* menu = verb == "about"   ? &w.aboutAction()
                    : verb == "guide" ? &w.guideAction()
                                      : nullptr;
    if (menu || verb == "close") {
        return [&w, menu] { menu ? menu->trigger() : static_cast<void>(w.close()); };
    }
    return nullptr;
}

[[noreturn]] void giveUp(const std::string& why, Dump& dump) {
    // A hung window cannot be unwound from here; end the test program with what it shows.
    std::cerr << why << "\n" << dump.all("") << std::flush;
    std::_Exit(3);
}

// One start of the window, with the steps up to its end.
void runWindow(const std::string& members, Steps& steps) {
    qttest::WindowBench bench(members);
    const std::string work = std::filesystem::canonical(bench.workDir()).string();
    Dump dump;
    QTimer poll;
    bool waiting = true;
    bool posted = false;  // an action waits to run
    int running = 0, calm = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const int status = bench.run([&](qtui::QtFrontEndParts& parts) {
        qtui::TarvexWindow& w = parts.window;
        QObject::connect(&poll, &QTimer::timeout, &w, [&] {
            if (waiting && std::chrono::steady_clock::now() > deadline) {
                giveUp("The window did not settle", dump);
            }
            // Settled for a few polls: the window's inbox, served on a timer as this is,
            // has handed over the notices that the last action posted.
            calm = waiting && !posted && !w.ended() && settled(w, running == 0) ? calm + 1 : 0;
            if (waiting && calm < 3) {
                return;
            }
            if (waiting) {
                steps.reply({dump.all(work)});
                waiting = false;
            }
            if (auto step = steps.next(false)) {
                auto act = action(*step, w);
                if (!act) {
                    return steps.reply({"no such control or box, or a modal box is open\n"});
                }
                waiting = true;
                posted = true;
                deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                QTimer::singleShot(0, &w, [&, act] {
                    posted = false;
                    ++running;
                    act();
                    --running;
                });
            } else if (steps.finished()) {
                giveUp("The transcript leaves the window open", dump);
            }
        });
        poll.start(5);
    });
    if (waiting) {
        const std::string left = dump.all(work);
        steps.reply({left.empty() ? "(no window)\n" : left, status});
    }
}

class WindowTranscript : public ::testing::TestWithParam<std::string> {};

TEST_P(WindowTranscript, ShowsWhatItsTranscriptHolds) {
    qttest::qtApplication();
    const auto file = std::filesystem::path(RCVRCHAR_SOURCE_DIR) / "tests" / "transcripts" / "qt" /
                      (GetParam() + ".t");
    Steps steps;
    std::thread transcript([&] {
        testsupport::checkTranscript(file,
                                     [&](const std::string& step) { return steps.run(step); });
        steps.finish();
    });
    while (const auto step = steps.next(true)) {
        if (step->starts_with("start")) {
            runWindow(QString::fromStdString(step->substr(5)).trimmed().toStdString(), steps);
        } else {
            steps.reply({"no window is open\n"});
        }
    }
    transcript.join();
}

INSTANTIATE_TEST_SUITE_P(Qt, WindowTranscript,
                         ::testing::ValuesIn(testsupport::transcriptsIn("qt")),
                         testsupport::TranscriptName{});

}  // namespace

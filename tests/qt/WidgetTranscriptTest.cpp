// The desktop window as the operator sees it. "start [SCENARIO MEMBERS]" opens the window on
// the simulated analyzer; each later step acts on it ("select NAME...", "click BUTTON or TAB",
// "answer TITLE: BUTTON", "about", "guide", "export", "close"), waits until it settles (a box
// waits for the operator, or the dialog is idle or has ended) and shows every visible window
// as a tree of what it shows. The log shows only its lines new since the step before. Chart
// lines count the points of their data: what is drawn is reduced to the plot's width, which
// follows the machine's fonts.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>
#include <deque>
#include <iostream>
#include <regex>
#include <sstream>

#include "QtTestApplication.h"
#include "Transcript.h"
#include "WindowBench.h"
#include "app/CTarvexDlg.h"
#include "frontends/qt/DialogUnits.h"
#include "frontends/qt/ModelChart.h"
#include "frontends/qt/QtRestartDialog.h"
#include "frontends/qt/TarvexWindow.h"

namespace {

QString quoted(const QString& text) {
    return '"' + QString(text).replace('\n', "\\n") + '"';
}

struct Dump {
    QString out;
    qsizetype logLines = 0;

    void line(int depth, const QString& text) {
        out += QString(2 * depth, ' ') + text.trimmed() + '\n';
    }

    void chart(int depth, const QChart& c) {
        line(depth, "chart " + quoted(c.title()));
        for (const QAbstractAxis* axis : c.axes()) {
            const auto* v = qobject_cast<const QValueAxis*>(axis);
            if (v && v->isVisible() && v->labelsVisible()) {
                const QString edge =
                    QMetaEnum::fromType<Qt::Alignment>().valueToKey(v->alignment());
                line(depth + 1, QString("axis %1 %2 %3 to %4")
                                    .arg(edge.mid(5).toLower(), quoted(v->titleText()))
                                    .arg(v->min(), 0, 'g', 4)
                                    .arg(v->max(), 0, 'g', 4));
            }
        }
        std::vector<std::size_t> counts;  // of a model chart: its lines, then its marks
        if (const auto* model = qobject_cast<const qtui::ModelChart*>(&c)) {
            for (const auto& panel :
                 {model->model().main, model->model().difference.value_or(charts::ChartPanel{})}) {
                for (const auto& series : panel.series) {
                    counts.push_back(series.points.size());
                }
            }
            counts.push_back(model->model().marks.size());
        }
        const auto series = c.series();
        for (qsizetype k = 0; k < series.size(); ++k) {
            if (const auto* xy = qobject_cast<const QXYSeries*>(series[k]); xy && xy->isVisible()) {
                line(depth + 1, QString("series %1, %2 points, %3")
                                    .arg(quoted(xy->name()))
                                    .arg(counts.empty() ? xy->count() : counts[std::size_t(k)])
                                    .arg(xy->pen().color().name()));
            }
        }
        for (const QGraphicsItem* item : c.childItems()) {  // a model chart's band edges
            if (const auto* edge = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item)) {
                line(depth + 1,
                     "edge " + quoted(edge->text()) + " " + edge->brush().color().name());
            }
        }
    }

    // Controls placed by hand in our windows, and their fixed sizes, in dialog units where exact
    // (pixels follow the fonts); an icon in pixels; a button widened to its text has no units.
    static QString placed(const QWidget& w) {
        const QWidget* parent = w.isWindow() ? nullptr : w.parentWidget();
        if (!(parent ? !parent->layout() && (parent->isWindow() ||
                                             parent->metaObject() == &QWidget::staticMetaObject)
                     : w.minimumSize() == w.maximumSize()) ||
            !QString(w.window()->metaObject()->className()).startsWith("qtui::")) {
            return {};
        }
        const auto back = [du = qtui::DialogUnits(w.window()->font())](int pixels, bool across) {
            const auto to = [&](int u) { return across ? du.x(u) : du.y(u); };
            int u = 0;
            while (to(u) < pixels) {
                ++u;
            }
            return to(u) == pixels && to(u + 1) > pixels ? QString::number(u) : "";
        };
        const QString x = back(w.x(), true), y = back(w.y(), false);
        const QString width = back(w.width(), true), height = back(w.height(), false);
        const QString at = parent && !x.isEmpty() && !y.isEmpty() ? "at " + x + ',' + y + ' ' : "";
        const auto* label = qobject_cast<const QLabel*>(&w);
        if (label && !label->pixmap().isNull()) {
            return at + QString("icon %1x%2").arg(w.width()).arg(w.height());
        }
        const bool fitted =
            qobject_cast<const QPushButton*>(&w) && w.width() == w.sizeHint().width();
        return (width.isEmpty() || height.isEmpty() || fitted ? at
                                                              : at + "size " + width + 'x' + height)
            .trimmed();
    }

    void widget(int depth, const QWidget& w) {
        // Boxes and dialogs owned by a window stand as windows of their own.
        // The file dialog's navigation buttons follow a history Qt fills as the folder loads.
        if (!w.isVisible() || qobject_cast<const QTabBar*>(&w) || (depth > 0 && w.isWindow()) ||
            (qobject_cast<const QToolButton*>(&w) &&
             qobject_cast<const QFileDialog*>(w.window()))) {
            return;
        }
        const QString kind = w.metaObject()->className();
        QStringList shown{kind, w.objectName().startsWith("qt_") ? "" : w.objectName()};
        // A window by its title and background; the widgets in it by their text.
        for (const char* property : w.isWindow() ? QList<const char*>{"windowTitle"}
                                                 : QList<const char*>{"text", "currentText"}) {
            if (const QString value = w.property(property).toString(); !value.isEmpty()) {
                shown << quoted(value);
            }
        }
        const auto* list = qobject_cast<const QListWidget*>(&w);
        const auto* table = qobject_cast<const QTableWidget*>(&w);
        const auto* log = qobject_cast<const QPlainTextEdit*>(&w);
        const auto* view = qobject_cast<const QChartView*>(&w);
        const auto* tabs = qobject_cast<const QTabWidget*>(&w);
        for (int i = 0; list && i < list->count(); ++i) {
            shown << (list->item(i)->isSelected() ? "[x] " : "[ ] ") + list->item(i)->text();
        }
        if (const auto* browser = qobject_cast<const QTextBrowser*>(&w)) {
            shown << quoted(browser->toPlainText().section('\n', 0, 0));
        }
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            shown << (i == tabs->currentIndex() ? "[" + tabs->tabText(i) + "]" : tabs->tabText(i));
        }
        for (const QAction* menu :
             qobject_cast<const QMenuBar*>(&w) ? w.actions() : QList<QAction*>()) {
            QStringList entries;
            for (const QAction* entry : menu->menu()->actions()) {
                entries << (entry->isSeparator() ? "-" : entry->text());
            }
            shown << menu->text() + " [" + entries.join(", ") + "]";
        }
        const QString place = placed(w);
        if (shown.size() > 2 || !shown[1].isEmpty() || !place.isEmpty() ||
            kind.startsWith("qtui::") || table || log || view ||
            qobject_cast<const QStatusBar*>(&w)) {
            shown << (w.isWindow() && w.isModal() ? "modal" : "") << place
                  << (w.isWindow() ? w.palette().window().color().name() : "")
                  << (!w.property("default").toBool()           ? ""
                      : w.property("defaultOnOpening").toBool() ? "default"
                                                                : "default once focused")
                  << (w.property("checkable").toBool()
                          ? (w.property("checked").toBool() ? "on" : "off")
                          : "")
                  << (w.isEnabled() ? "" : "disabled")
                  << (w.toolTip().isEmpty() ? "" : "tip " + quoted(w.toolTip()));
            shown.removeAll("");
            line(depth++, shown.join(' '));
        }  // else layout only: its children stand at its depth
        // A row's colour, when it has one other than white, follows its cells.
        for (int r = -1; table && r < table->rowCount(); ++r) {
            QStringList cells;
            QString colour;
            for (int c = 0; c < table->columnCount(); ++c) {
                const auto* item = r < 0 ? table->horizontalHeaderItem(c) : table->item(r, c);
                cells << (item ? item->text() : "");
                const QBrush brush = item ? item->background() : QBrush();
                colour = brush.style() == Qt::NoBrush || brush.color() == Qt::white
                             ? colour
                             : brush.color().name();
            }
            line(depth, cells.join(" | ") + (colour.isEmpty() ? "" : " " + colour));
        }
        const QStringList lines = log ? log->toPlainText().split('\n') : QStringList();
        for (; logLines < lines.size() - 1; ++logLines) {
            line(depth, "| " + lines[logLines]);
        }
        if (view) {
            chart(depth, *view->chart());
        }
        const bool leaf =
            list || table || log || view || qobject_cast<const QAbstractScrollArea*>(&w);
        for (const QObject* child : leaf ? QObjectList() : w.children()) {
            if (child->isWidgetType()) {
                widget(depth, *static_cast<const QWidget*>(child));
            }
        }
    }

    // The main window first, then the others by kind and title; times of the run as M:SS,
    // the working folder as $WORK.
    std::string all(const std::string& work) {
        out.clear();
        auto windows = QApplication::topLevelWidgets();
        windows.removeIf([](QWidget* w) { return !w->isVisible(); });
        const auto key = [](QWidget* w) {
            return std::pair(!qobject_cast<qtui::TarvexWindow*>(w),
                             QString(w->metaObject()->className()) + w->windowTitle());
        };
        std::sort(windows.begin(), windows.end(),
                  [&](QWidget* a, QWidget* b) { return key(a) < key(b); });
        for (const QWidget* w : windows) {
            widget(0, *w);
        }
        // A run here takes seconds: an elapsed time of ten minutes or more is a wrong clock.
        static const std::regex clock("(Elapsed(?= [0-9]:)|about) [0-9]+:[0-5][0-9]");
        static const std::regex version("[0-9]+(\\.[0-9]+){3}");  // changes with each release
        const std::string text = std::regex_replace(
            std::regex_replace(testsupport::masked(out.toStdString(), work), clock, "$1 M:SS"),
            version, "VERSION");
        return text.empty() ? "(no window)\n" : text;
    }
};

// A box or dialog waits for the operator, or the dialog is idle and no action is still under
// way (one that opened a modal box goes on once the box is answered).
bool settled(const qtui::TarvexWindow& w, bool actionsDone) {
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top != &w && top->isVisible() && qobject_cast<const QDialog*>(top)) {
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

// A box may be gone by the time the click comes.
std::function<void()> clicking(QAbstractButton* button) {
    return [button = QPointer(button)] {
        if (button) {
            button->click();
        }
    };
}

// What the step does, or nothing where the operator could not do it.
std::function<void()> action(const std::string& step, qtui::TarvexWindow& w) {
    const QString verb = QString::fromStdString(step).section(' ', 0, 0);
    const QString rest = QString::fromStdString(step).section(' ', 1);
    const auto* box = qttest::visibleWindow<QDialog>(rest.section(": ", 0, -2));
    if (verb == "answer") {
        auto* button = box ? buttonIn(*box, rest.section(": ", -1)) : nullptr;
        return button ? clicking(button) : std::function<void()>();
    }
    if (QApplication::activeModalWidget()) {
        return {};
    }
    if (auto* button = verb == "click" || verb == "export" ? buttonIn(w, rest) : nullptr) {
        return clicking(button);
    }
    for (auto* tabs : verb == "click" ? w.findChildren<QTabWidget*>() : QList<QTabWidget*>()) {
        for (int i = 0; tabs->isVisible() && i < tabs->count(); ++i) {
            if (tabs->tabText(i) == rest) {
                return [tabs, i] { tabs->setCurrentIndex(i); };
            }
        }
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
    return {};
}

// A hung window cannot be unwound from here: the transcript is checked as far as it got, and
// the test program ends with what the window shows.
[[noreturn]] void giveUp(const std::string& why, Dump& dump, const std::function<void()>& check) {
    check();
    std::cerr << why << ":\n" << dump.all("") << std::flush;
    std::_Exit(3);
}

template <typename T>
T next(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

// Windows as they open: the restart notice stands only while the restart runs, after the
// window has ended; a button may be the default only once the window has the focus.
struct Openings : QObject, Dump {
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        for (auto* button : window ? window->findChildren<QPushButton*>() : QList<QPushButton*>()) {
            button->setProperty("defaultOnOpening", button->isDefault());
        }
        if (qobject_cast<qtui::QtRestartDialog*>(window)) {
            widget(0, *window);
        }
        return false;
    }
};

// One start of the window: its steps up to its end, each with what it showed.
void runWindow(const std::string& members, std::deque<std::string>& steps,
               std::deque<testsupport::TranscriptOutput>& shown,
               const std::function<void()>& check) {
    qttest::WindowBench bench(members);
    const std::string work = std::filesystem::canonical(bench.workDir()).string();
    Dump dump;
    Openings openings;
    qApp->installEventFilter(&openings);
    QTimer poll;
    bool posted = false;  // an action waits to run
    int running = 0, calm = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const int status = bench.run([&](qtui::QtFrontEndParts& parts) {
        qtui::TarvexWindow& w = parts.window;
        QObject::connect(&poll, &QTimer::timeout, &w, [&] {
            if (std::chrono::steady_clock::now() > deadline) {
                giveUp("The window did not settle", dump, check);
            }
            // Settled for a few polls: the window's inbox, served on a timer as this is, has
            // handed over what the last action posted.
            calm = !posted && !w.ended() && settled(w, running == 0) ? calm + 1 : 0;
            if (calm < 3) {
                return;
            }
            shown.push_back({dump.all(work)});
            std::function<void()> act;
            while (!act) {
                if (steps.empty()) {
                    giveUp("The transcript leaves the window open", dump, check);
                }
                if (!(act = action(next(steps), w))) {
                    shown.push_back({"no such control or box, or a modal box is open\n"});
                }
            }
            posted = true;
            calm = 0;
            deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            QTimer::singleShot(0, &w, [&, act] {
                posted = false;
                ++running;
                act();
                --running;
            });
        });
        poll.start(5);
    });
    shown.push_back({openings.out.toStdString() + dump.all(work), status});
}

class WindowTranscript : public ::testing::TestWithParam<std::string> {};

TEST_P(WindowTranscript, ShowsWhatItsTranscriptHolds) {
    qttest::qtApplication();
    const auto file = std::filesystem::path(RCVRCHAR_SOURCE_DIR) / "tests" / "transcripts" / "qt" /
                      (GetParam() + ".t");
    std::deque<std::string> steps;
    std::istringstream in(testsupport::readFile(file));
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("  $ ")) {
            steps.push_back(line.substr(4));
        }
    }
    std::deque<testsupport::TranscriptOutput> shown;
    const auto check = [&] {
        testsupport::checkTranscript(file, [&](const std::string&) {
            return shown.empty() ? testsupport::TranscriptOutput{"(not reached)\n"} : next(shown);
        });
    };
    while (!steps.empty()) {
        const std::string step = next(steps);
        if (step.starts_with("start")) {
            runWindow(QString::fromStdString(step.substr(5)).trimmed().toStdString(), steps, shown,
                      check);
        } else {
            shown.push_back({"no window is open\n"});
        }
    }
    check();
}

INSTANTIATE_TEST_SUITE_P(Qt, WindowTranscript,
                         ::testing::ValuesIn(testsupport::transcriptsIn("qt")),
                         testsupport::TranscriptName{});

}  // namespace

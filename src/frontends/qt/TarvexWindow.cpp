/*
 * Builds the receiver-characterization dialog and connects it to its CTarvexDlg controller, which
 * must be set with setController before the window is used. Each control, timer tick and close
 * request is passed to the controller through guarded, which ends the dialog on the first
 * exception and keeps its error text or stop status. A 5 ms pump timer drains the UI task queue,
 * where the worker's notices arrive, and the show* methods forward run events to the status area,
 * the live chart and the chart pages. The flags m_ended, m_showingSelection and m_newPlots are
 * shared by the handlers to stop work after the end, to suppress echoed selection changes and to
 * choose the page shown when a run ends.
 */
#include "frontends/qt/TarvexWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/CTarvexDlg.h"
#include "app/DialogServices.h"
#include "app/UiTaskQueue.h"
#include "frontends/qt/CharacterizationWindow.h"
#include "frontends/qt/ControlIds.h"
#include "frontends/qt/DialogUnits.h"
#include "frontends/qt/OperatorGuide.h"
#include "frontends/qt/Palette.h"
#include "frontends/qt/ProgramIcon.h"
#include "frontends/qt/QtAboutDialog.h"
#include "frontends/qt/QtRestartDialog.h"
#include "frontends/qt/RunStatusArea.h"
#include "platform/ErrorText.h"

namespace qtui {

namespace {

// Queued tasks from the worker wait at most about this long between Qt events before they are run.
constexpr int kPumpIntervalMs = 5;
// Room for the status, the log and the charts at start-up; the window grows from there.
constexpr QSize kStartSize(1100, 720);

// Positions are given in dialog units and converted with du; auto-default is off, so pressing
// Enter always triggers the explicit default button (Exit) rather than whichever button has focus.
QPushButton* makeButton(QWidget& parent, const DialogUnits& du, int id, const QString& label,
                        QRect units) {
    auto* button = new QPushButton(label, &parent);
    setControlId(*button, id);
    button->setGeometry(du.rect(units.x(), units.y(), units.width(), units.height()));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Controls must be built before the layout, because buildLayout places m_panel and m_log and
// reuses m_aboutAction.
TarvexWindow::TarvexWindow(app::UiTaskQueue& queue, QWidget* parent)
    : QDialog(parent), m_queue(queue) {
    setWindowTitle(app::CTarvexDlg::kTitle);
    setWindowIcon(programIcon());
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    applyDialogBackground(*this);
    buildControls();
    buildLayout();

    m_timer.setTimerType(Qt::CoarseTimer);
    // Until a controller is set, guarded returns without calling it, so an early tick does
    // nothing.
    connect(&m_timer, &QTimer::timeout, this,
            [this] { guarded([this] { m_controller->onTimer(); }); });
    m_pump.setInterval(kPumpIntervalMs);
    // Once m_ended is set, guarded would skip the step, so the queue is drained directly; anything
    // thrown then is dropped, since the dialog has already ended and keeps its first failure.
    connect(&m_pump, &QTimer::timeout, this, [this] {
        if (!m_ended) {
            guarded([this] { m_queue.runPending(std::chrono::milliseconds(0)); });
            return;
        }
        // After the end the worker may still hand in notices until it has stopped.
        try {
            m_queue.runPending(std::chrono::milliseconds(0));
        } catch (...) {
        }
    });
    // The pump runs from construction, but before a controller is set guarded skips the drain, so
    // queued tasks stay in the queue until then.
    m_pump.start();
}

TarvexWindow::~TarvexWindow() = default;

void TarvexWindow::buildControls() {
    const DialogUnits du(font());
    // The template above its log, which grows below with the window.
    m_panel = new QWidget(this);
    m_panel->setObjectName("templatePanel");
    // The template panel keeps a fixed size; all button and list rectangles below are in dialog
    // units inside it.
    m_panel->setFixedSize(du.size(319, 144));
    QWidget& panel = *m_panel;

    m_exit = makeButton(panel, du, 1, "E&xit", QRect(216, 113, 96, 26));
    m_exit->setDefault(true);
    m_run = makeButton(panel, du, 1000, "&Run Characterization", QRect(8, 113, 96, 26));
    m_abort = makeButton(panel, du, 1001, "&Abort Cal", QRect(112, 113, 96, 26));
    // Abort starts disabled; the controller enables it through setAbortEnabled.
    m_abort->setEnabled(false);
    m_selectAll = makeButton(panel, du, 1002, "&Select All", QRect(216, 50, 96, 26));
    m_clearAll = makeButton(panel, du, 1003, "C&lear All", QRect(216, 81, 96, 26));
    // The unlabeled button exports the stored characterizations.
    m_export = makeButton(panel, du, 1022, "", QRect(199, 7, 7, 16));
    m_export->setToolTip("Export the stored characterizations to text files");

    // The log is created with the dialog as parent rather than the panel, because buildLayout
    // moves it into the splitter beside the chart pages.
    m_log = new QPlainTextEdit(this);
    setControlId(*m_log, 1004);
    m_log->setMinimumSize(du.size(305, 48));
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_log->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_log->setFrameShape(QFrame::Box);

    m_list = new QListWidget(&panel);
    setControlId(*m_list, 1005);
    m_list->setGeometry(du.rect(7, 22, 198, 86));
    // Multi-selection: each click toggles one item without clearing the others.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setFrameShape(QFrame::Box);

    auto* prompt = new QLabel("Please select the receivers to characterize  ", &panel);
    prompt->setObjectName("selectPrompt");
    prompt->setGeometry(du.rect(12, 9, 176, 8));

    // Tab order follows the template.
    setTabOrder(m_exit, m_run);
    setTabOrder(m_run, m_abort);
    setTabOrder(m_abort, m_selectAll);
    setTabOrder(m_selectAll, m_clearAll);
    setTabOrder(m_clearAll, m_log);
    setTabOrder(m_log, m_list);
    setTabOrder(m_list, m_export);

    // Every button goes through guarded, so an exception from a handler ends the dialog instead of
    // escaping into the Qt event loop.
    connect(m_exit, &QPushButton::clicked, this,
            [this] { guarded([this] { m_controller->onExit(); }); });
    connect(m_run, &QPushButton::clicked, this,
            [this] { guarded([this] { m_controller->onRun(); }); });
    connect(m_abort, &QPushButton::clicked, this,
            [this] { guarded([this] { m_controller->onAbort(); }); });
    connect(m_selectAll, &QPushButton::clicked, this,
            [this] { guarded([this] { m_controller->onSelectAll(); }); });
    connect(m_clearAll, &QPushButton::clicked, this,
            [this] { guarded([this] { m_controller->onClearAll(); }); });
    connect(m_export, &QPushButton::clicked, this,
            [this] { guarded([this] { m_controller->onExport(); }); });
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            &TarvexWindow::onListSelectionChanged);

    // The system menu: a separator, then the About entry. Desktops without a system menu
    // open it with Alt+Space or a right click on the dialog.
    m_windowMenu = new QMenu(this);
    m_windowMenu->addAction("&Minimize", this, &QWidget::showMinimized);
    m_windowMenu->addAction("&Close", this, &QWidget::close);
    m_windowMenu->addSeparator();
    m_aboutAction = m_windowMenu->addAction("&About Receiver Characterization...");
    connect(m_aboutAction, &QAction::triggered, this,
            [this] { guarded([this] { m_controller->onAbout(); }); });
    // Alt+Space opens the same menu at the dialog's top-left corner.
    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { m_windowMenu->popup(mapToGlobal(QPoint(0, 0))); });
}

void TarvexWindow::buildLayout() {
    m_status = new RunStatusArea(this);
    m_live = new LiveSweepChart(this);
    m_plots = new CharacterizationWindow(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName("pages");
    m_pages->addTab(m_live, "Live sweep");
    m_pages->addTab(m_plots, "Characterization charts");
    m_split = new QSplitter(Qt::Horizontal, this);
    m_split->setChildrenCollapsible(false);
    m_split->addWidget(m_log);
    m_split->addWidget(m_pages);
    m_split->setStretchFactor(0, 2);
    m_split->setStretchFactor(1, 3);
    // Start in the same proportion, so that a wider window widens both.
    m_split->setSizes({400, 600});
    // A chart shown during a run only sets m_newPlots, and showRunEnded switches pages later; when
    // idle (or without a controller) the charts page is shown at once.
    connect(m_plots, &CharacterizationWindow::characterizationShown, this, [this] {
        m_newPlots = true;
        if (m_controller == nullptr || m_controller->idle()) {
            m_pages->setCurrentWidget(m_plots);
        }
    });

    m_menus = new QMenuBar(this);
    QMenu* help = m_menus->addMenu("&Help");
    m_guideAction = help->addAction("&Operator Guide", this, &TarvexWindow::showGuide);
    m_guideAction->setShortcut(QKeySequence::HelpContents);
    help->addSeparator();
    // The About action is shared with the window menu, so both entries call the same handler.
    help->addAction(m_aboutAction);

    auto* statusBar = new QStatusBar(this);
    m_identity = new QLabel(this);
    m_identity->setObjectName("identity");
    statusBar->addWidget(m_identity, 1);
    statusBar->setSizeGripEnabled(true);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 8, 0);
    top->addWidget(m_panel, 0, Qt::AlignTop);
    top->addWidget(m_status, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->setMenuBar(m_menus);
    layout->addLayout(top);
    layout->addWidget(m_split, 1);
    layout->addWidget(statusBar);
    // Caps the status area at the panel's height so the top row does not grow taller than the
    // template.
    m_status->setMaximumHeight(m_panel->height());
    resize(kStartSize);
}

// With at least four comma fields the reply is rewritten, e.g. "Maker,Model,1234,1.0,2" becomes
// "Maker Model, serial 1234, firmware 1.0,2" (fields from the fourth on are rejoined); otherwise
// the whole trimmed reply is shown, and an empty one reads "not identified".
void TarvexWindow::setIdentity(const std::string& idn, const std::string& analyzer) {
    const QStringList fields = QString::fromStdString(idn).split(',');
    QString instrument = QString::fromStdString(idn).trimmed();
    if (fields.size() >= 4) {
        instrument = QString("%1 %2, serial %3, firmware %4")
                         .arg(fields[0].trimmed(), fields[1].trimmed(), fields[2].trimmed(),
                              fields.mid(3).join(',').trimmed());
    }
    m_identity->setText(QString("Instrument: %1    Analyzer: %2")
                            .arg(instrument.isEmpty() ? QString("not identified") : instrument,
                                 QString::fromStdString(analyzer)));
}

void TarvexWindow::showStep(const platform::RunStep& step) {
    m_status->progress().onStep(step, app::RunProgress::Clock::now());
    m_status->refresh();
}

void TarvexWindow::showLevel(const LiveSweepChart::Level& level) {
    m_live->addLevel(level);
}

// There is no refresh here; the choice appears at the next refresh from a step, a notice or the
// one-second clock.
void TarvexWindow::showBadDataChoice(platform::BadDataChoice choice) {
    m_status->progress().onBadDataChoice(choice);
}

// The guide page is created and loaded once; later calls only switch to it.
void TarvexWindow::showGuide() {
    if (m_guide == nullptr) {
        m_guide = new QTextBrowser(this);
        m_guide->setObjectName("operatorGuide");
        m_guide->setOpenExternalLinks(true);
        loadOperatorGuide(*m_guide, QCoreApplication::applicationDirPath());
        m_pages->addTab(m_guide, "Operator guide");
    }
    m_pages->setCurrentWidget(m_guide);
}

void TarvexWindow::showRunStarted(const std::vector<std::string>& receivers,
                                  const std::vector<std::string>& later) {
    m_status->progress().start(receivers, later, app::RunProgress::Clock::now());
    m_status->refresh();
    // Clearing the flag means only charts shown during this run decide the page chosen at its end.
    m_newPlots = false;
    m_pages->setCurrentWidget(m_live);
}

void TarvexWindow::showErased(const std::vector<std::string>& receivers,
                              const std::string& folder) {
    m_status->progress().erased(receivers, folder);
    m_status->refresh();
}

void TarvexWindow::showRunEnded(bool completed) {
    m_status->progress().finish(completed, app::RunProgress::Clock::now());
    m_status->refresh();
    if (m_newPlots) {
        m_pages->setCurrentWidget(m_plots);
    }
}

// The first failure ends the dialog; after that m_ended makes every later call return true without
// running, so m_failure and m_stopStatus keep that first outcome. currentErrorText is called
// inside the catch block, where the exception is still current.
bool TarvexWindow::guarded(const std::function<void()>& step) {
    if (m_controller == nullptr || m_ended) {
        return true;
    }
    try {
        step();
        return true;
    } catch (const app::ProgramStop& stopRequest) {
        m_stopStatus = stopRequest.status;
    } catch (...) {
        m_failure = platform::currentErrorText();
    }
    stop();
    return false;
}

// Runs once: it stops the controller's timer, hides the window and emits dialogEnded; the pump
// keeps running so the worker's late notices are still drained.
void TarvexWindow::stop() {
    if (m_ended) {
        return;
    }
    m_ended = true;
    m_timer.stop();
    hide();
    Q_EMIT dialogEnded();
}

// m_showingSelection is set while the view itself changes the list, so those changes are not sent
// back to the controller. Only items whose state differs from the controller's are passed on, and
// items beyond the controller's selection are ignored.
void TarvexWindow::onListSelectionChanged() {
    if (m_showingSelection || m_controller == nullptr) {
        return;
    }
    guarded([this] {
        const auto& shown = m_controller->selection();
        for (int i = 0; i < m_list->count(); ++i) {
            const bool selected = m_list->item(i)->isSelected();
            const auto index = static_cast<std::size_t>(i);
            if (index < shown.size() && shown[index] != selected) {
                m_controller->setSelected(index, selected);
            }
        }
    });
}

void TarvexWindow::showReceivers(const std::vector<std::string>& names) {
    m_showingSelection = true;
    m_list->clear();
    for (const auto& name : names) {
        m_list->addItem(QString::fromStdString(name));
    }
    m_showingSelection = false;
}

void TarvexWindow::showSelection(const std::vector<bool>& selected) {
    m_showingSelection = true;
    for (int i = 0; i < m_list->count(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Items without an entry in selected are deselected.
        m_list->item(i)->setSelected(index < selected.size() && selected[index]);
    }
    m_showingSelection = false;
}

void TarvexWindow::appendLog(const std::string& text) {
    QString line = QString::fromStdString(text);
    // Carriage returns are removed only from the displayed text; onNotice below still receives the
    // text unchanged.
    line.remove('\r');
    QTextCursor cursor = m_log->textCursor();
    cursor.clearSelection();
    // Moving the cursor to the end first means a click inside the log cannot make new text land in
    // the middle of it.
    cursor.movePosition(QTextCursor::End);
    // insertPlainText keeps the text as given; appendPlainText would add a paragraph.
    m_log->setTextCursor(cursor);
    m_log->insertPlainText(line);
    m_log->ensureCursorVisible();
    const auto done = m_status->progress().onNotice(text);
    m_status->refresh();
    if (done) {
        // Emitted after the refresh, so the table already shows the new state when listeners
        // react.
        Q_EMIT receiverCompleted(QString::fromStdString(*done));
    }
}

void TarvexWindow::setRunEnabled(bool enabled) {
    m_run->setEnabled(enabled);
}

void TarvexWindow::setAbortEnabled(bool enabled) {
    m_abort->setEnabled(enabled);
}

void TarvexWindow::startTimer(std::chrono::milliseconds period) {
    // The period is handed to QTimer as an int count of milliseconds.
    m_timer.start(static_cast<int>(period.count()));
}

void TarvexWindow::stopTimer() {
    m_timer.stop();
}

void TarvexWindow::showAbout(const app::CAboutDlg& about) {
    QtAboutDialog dialog(about, this);
    dialog.exec();
}

void TarvexWindow::endDialog() {
    stop();
}

void TarvexWindow::showRestartNotice(const std::string& title, const std::string& text) {
    // Assigning a new notice destroys any notice still shown.
    m_restartNotice = std::make_unique<QtRestartDialog>(QString::fromStdString(title),
                                                        QString::fromStdString(text));
    m_restartNotice->show();
    // Processing events here lets the notice be painted before control returns to the caller.
    QCoreApplication::processEvents();
}

void TarvexWindow::hideRestartNotice() {
    m_restartNotice.reset();
}

void TarvexWindow::closeEvent(QCloseEvent* event) {
    if (m_ended || m_controller == nullptr) {
        event->accept();
        return;
    }
    // The controller decides: idle ends the dialog, a run is aborted first.
    event->ignore();
    guarded([this] { m_controller->onClose(); });
}

// Escape is routed to the controller like a close request; only after the end, or without a
// controller, does the dialog reject itself.
void TarvexWindow::reject() {
    if (m_ended || m_controller == nullptr) {
        QDialog::reject();
        return;
    }
    guarded([this] { m_controller->onClose(); });
}

void TarvexWindow::contextMenuEvent(QContextMenuEvent* event) {
    // A right click anywhere not handled by a child widget opens the window menu at the pointer.
    m_windowMenu->popup(event->globalPos());
}

}  // namespace qtui

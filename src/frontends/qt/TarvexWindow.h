#pragma once

// The "Receiver Characterization" dialog as a Qt window: the controls of its template at
// their positions (dialog units scaled to the font), showing a CTarvexDlg and handing the
// operator's actions to it. Around them: the run's status beside the controls, and below,
// growing with the window, the log beside pages for the live sweep, the characterization
// charts and the operator guide; a Help menu; the instrument and the analyzer in the status
// bar. Handlers run guarded: an error text that escapes one ends the dialog and is kept for
// the caller to show.

#include <QDialog>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "app/DialogView.h"
#include "frontends/qt/LiveSweepChart.h"
#include "platform/OperatorUi.h"

class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;

namespace app {
class CTarvexDlg;
class UiTaskQueue;
}  // namespace app

namespace qtui {

class CharacterizationWindow;
class QtRestartDialog;
class RunStatusArea;

class TarvexWindow : public QDialog, public app::DialogView {
    Q_OBJECT
  public:
    // queue is the UI thread's inbox; the window serves it from the Qt event loop.
    explicit TarvexWindow(app::UiTaskQueue& queue, QWidget* parent = nullptr);
    ~TarvexWindow() override;

    // The controller whose handlers the controls call; set before the window is shown.
    void setController(app::CTarvexDlg* controller) { m_controller = controller; }
    app::CTarvexDlg* controller() const { return m_controller; }

    // Runs one controller step; an error text (or a front end's stop) that escapes ends the
    // dialog and is kept. Returns false when the step failed.
    bool guarded(const std::function<void()>& step);
    // The error text that ended the dialog, if one did.
    const std::optional<std::string>& failure() const { return m_failure; }
    // The status of a front end's stop request, if one ended the dialog.
    const std::optional<int>& stopStatus() const { return m_stopStatus; }
    bool ended() const { return m_ended; }

    // The window menu (system menu) with its About entry.
    QMenu& windowMenu() const { return *m_windowMenu; }
    QAction& aboutAction() const { return *m_aboutAction; }
    QTimer& runTimer() { return m_timer; }

    // What is added around the template.
    QMenuBar& menus() const { return *m_menus; }
    QAction& guideAction() const { return *m_guideAction; }
    // The template's controls, at their dialog-unit positions.
    QWidget& templatePanel() const { return *m_panel; }
    RunStatusArea& status() const { return *m_status; }
    CharacterizationWindow& plots() const { return *m_plots; }
    QTabWidget& pages() const { return *m_pages; }
    QLabel& identity() const { return *m_identity; }
    // The guide's page once opened, else null.
    QTextBrowser* guide() const { return m_guide; }

    // The connected instrument's *IDN? reply and the analyzer (sim, or a resource string).
    void setIdentity(const std::string& idn, const std::string& analyzer);
    // The run's reports, handed over from the worker.
    void showStep(const platform::RunStep& step);
    void showLevel(const LiveSweepChart::Level& level);
    void showBadDataChoice(platform::BadDataChoice choice);
    // Opens the operator guide in a page of the window.
    void showGuide();

    // DialogView.
    void showReceivers(const std::vector<std::string>& names) override;
    void showSelection(const std::vector<bool>& selected) override;
    void appendLog(const std::string& text) override;
    void setRunEnabled(bool enabled) override;
    void setAbortEnabled(bool enabled) override;
    void startTimer(std::chrono::milliseconds period) override;
    void stopTimer() override;
    void showAbout(const app::CAboutDlg& about) override;
    void endDialog() override;
    void showRestartNotice(const std::string& title, const std::string& text) override;
    void hideRestartNotice() override;
    void showRunStarted(const std::vector<std::string>& receivers,
                        const std::vector<std::string>& later) override;
    void showErased(const std::vector<std::string>& receivers, const std::string& folder) override;
    void showRunEnded(bool completed) override;

  Q_SIGNALS:
    // A receiver's characterization has been stored ("Cal Complete").
    void receiverCompleted(const QString& receiver);
    // The modal run of the dialog has ended.
    void dialogEnded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Escape is a close request, as on the dialog platform.
    void reject() override;

  private:
    void buildControls();
    void buildLayout();
    void onListSelectionChanged();
    void stop();

    app::UiTaskQueue& m_queue;
    app::CTarvexDlg* m_controller = nullptr;

    QPushButton* m_exit;
    QPushButton* m_run;
    QPushButton* m_abort;
    QPushButton* m_selectAll;
    QPushButton* m_clearAll;
    QPushButton* m_export;
    QPlainTextEdit* m_log;
    QListWidget* m_list;
    QMenu* m_windowMenu;
    QAction* m_aboutAction;
    QMenuBar* m_menus;
    QAction* m_guideAction;
    QWidget* m_panel;
    RunStatusArea* m_status;
    LiveSweepChart* m_live;
    CharacterizationWindow* m_plots;
    QTabWidget* m_pages;
    QSplitter* m_split;
    QLabel* m_identity;
    QTextBrowser* m_guide = nullptr;

    QTimer m_timer;
    // Serves the UI thread's inbox (the worker's notices) between Qt events.
    QTimer m_pump;
    std::unique_ptr<QtRestartDialog> m_restartNotice;
    // A characterization was added during the run: its page is shown at the end.
    bool m_newPlots = false;
    bool m_showingSelection = false;
    bool m_ended = false;
    std::optional<std::string> m_failure;
    std::optional<int> m_stopStatus;
};

}  // namespace qtui

#pragma once

// Under the dialog's controls: a progress bar for the run with the time elapsed and an
// estimate of the time left, where the worker is (receiver, segment, power level), and a
// table of the run's receivers with their states.

#include <QTimer>
#include <QWidget>

#include "app/RunProgress.h"

class QLabel;
class QProgressBar;
class QTableWidget;

namespace qtui {

class RunStatusArea : public QWidget {
    Q_OBJECT
  public:
    explicit RunStatusArea(QWidget* parent = nullptr);

    // The run's events; each refreshes what is shown. UI thread.
    app::RunProgress& progress() { return m_progress; }
    const app::RunProgress& progress() const { return m_progress; }
    void refresh();

    QTableWidget& table() const { return *m_table; }

  private:
    app::RunProgress m_progress;
    QProgressBar* m_bar;
    QLabel* m_timing;
    QLabel* m_where;
    QTableWidget* m_table;
    // Keeps the elapsed time moving between the worker's steps.
    QTimer m_clock;
};

}  // namespace qtui

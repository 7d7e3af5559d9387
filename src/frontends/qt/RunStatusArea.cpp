/*
 * Shows the state of a characterization run as a progress bar, two text lines and a per-receiver
 * table. All figures come from the RunProgress this widget owns: callers feed events into
 * progress() and then call refresh(), which rebuilds every label, the bar and the table from it in
 * one pass. A one-second QTimer also calls refresh() while a run is going, so the elapsed time
 * keeps moving between events. refresh() starts that timer itself when it finds a run in progress
 * and stops it otherwise.
 */
#include "frontends/qt/RunStatusArea.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qtui {

namespace {

// The bar runs from 0 to this rather than 0 to 100, so its value has finer steps than whole
// percents.
constexpr int kBarSteps = 1000;
constexpr int kClockMs = 1000;

// Formats a duration as minutes and zero-padded seconds, e.g. 125 s gives "2:05"; minutes are not
// wrapped into hours, so 3725 s gives "62:05".
QString clockText(std::chrono::steady_clock::duration duration) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

// Row background per receiver state; Waiting falls through to white, as does any state not listed
// in the switch.
QColor stateColour(app::ReceiverState state) {
    switch (state) {
        case app::ReceiverState::Measuring:
            return QColor(255, 236, 150);
        case app::ReceiverState::Stored:
            return QColor(190, 235, 190);
        case app::ReceiverState::Defaulted:
            return QColor(255, 205, 140);
        case app::ReceiverState::Failed:
            return QColor(245, 170, 170);
        case app::ReceiverState::Erased:
            return QColor(205, 215, 245);
        case app::ReceiverState::Waiting:
            break;
    }
    return QColor(Qt::white);
}

}  // namespace

RunStatusArea::RunStatusArea(QWidget* parent)
    : QWidget(parent),
      m_bar(new QProgressBar(this)),
      m_timing(new QLabel(this)),
      m_where(new QLabel(this)),
      m_table(new QTableWidget(0, 3, this)) {
    // Refreshing here makes the labels reflect the fresh RunProgress before any event arrives.
    setObjectName("runStatus");
    m_bar->setRange(0, kBarSteps);
    m_bar->setValue(0);
    m_bar->setFormat("%p%");
    m_table->setHorizontalHeaderLabels({"Receiver", "State", "Detail"});
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    layout->addWidget(m_timing);
    layout->addWidget(m_where);
    layout->addWidget(m_table, 1);

    m_clock.setInterval(kClockMs);
    connect(&m_clock, &QTimer::timeout, this, &RunStatusArea::refresh);
    refresh();
}

// The timer is only (re)started when it is not already active, so a refresh caused by an event
// does not push the next one-second tick further away.
void RunStatusArea::refresh() {
    const auto now = app::RunProgress::Clock::now();
    const bool running = m_progress.running();
    if (running && !m_clock.isActive()) {
        m_clock.start();
    } else if (!running) {
        m_clock.stop();
    }
    // Rounds to the nearest bar step: a fraction of 0.4567 gives 456.7 + 0.5 = 457.2, truncated to
    // 457.
    m_bar->setValue(static_cast<int>(m_progress.fraction() * kBarSteps + 0.5));

    // A run that has ended still counts as started while it has receivers, so its final time and
    // table stay on screen after the clock stops.
    const bool started = running || !m_progress.receivers().empty();
    QString timing;
    if (started) {
        timing = "Elapsed " + clockText(m_progress.elapsed(now));
        if (const auto left = m_progress.remaining()) {
            timing += ", about " + clockText(*left) + " left";
        } else if (running) {
            timing += ", estimating the time left";
        } else {
            timing += m_progress.completed() ? ", run complete" : ", run stopped";
        }
    }
    // With no run and no receivers the timing line reads "No run yet".
    m_timing->setText(started ? timing : "No run yet");

    const auto& step = m_progress.current();
    // The position line is blank unless a run is going and the progress has a current step.
    m_where->setText(running && step ? QString("%1: segment %2 of %3, power level %4 of %5")
                                           .arg(QString::fromStdString(step->receiver))
                                           .arg(step->segment)
                                           .arg(step->segments)
                                           .arg(step->level)
                                           .arg(step->levels)
                                     : QString());

    const auto& rows = m_progress.receivers();
    // Resizing the row count drops surplus rows; the cells of surviving rows are reused below and
    // only missing ones are created.
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const auto& row = rows[static_cast<std::size_t>(i)];
        const QStringList cells = {QString::fromStdString(row.name), app::stateName(row.state),
                                   QString::fromStdString(row.detail)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = m_table->item(i, c);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                m_table->setItem(i, c, item);
            }
            item->setText(cells[c]);
            // Every cell of a row gets the state's colour, so the whole row changes colour with
            // the state.
            item->setBackground(stateColour(row.state));
        }
    }
}

}  // namespace qtui

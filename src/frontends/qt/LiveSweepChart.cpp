/*
 * Shows the live sweep on one QChart with kLines line series sharing a power axis and a ratio
 * axis. sample, callable from any thread, copies up to kLines evenly spaced frequencies and ratios
 * of one level's readings into a fixed-size Level; addLevel, on the UI thread, appends one point
 * per line and clears the lines when the receiver or segment changes. Within a segment the x and y
 * ranges only widen, starting from a one-unit power range and a ratio range from -kLeastSpanDb to
 * a quarter of it above zero.
 */
#include "frontends/qt/LiveSweepChart.h"

#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

namespace qtui {

namespace {

constexpr double kHzPerGHz = 1e9;
// Ratio span shown at least, so that reading noise does not fill the chart.
constexpr double kLeastSpanDb = 0.2;

}  // namespace

LiveSweepChart::LiveSweepChart(QWidget* parent)
    // The view is given its chart from the start: a view made without one makes a default
    // chart that a later setChart releases but never deletes.
    : QWidget(parent),
      m_view(new QChartView(new QChart, this)),
      m_x(new QValueAxis),
      m_y(new QValueAxis) {
    QChart* chart = m_view->chart();
    chart->setTitle("Divided ratio during the sweep");
    chart->legend()->setAlignment(Qt::AlignRight);
    m_x->setTitleText("Source power (dBm)");
    m_y->setTitleText("Ratio (dB)");
    chart->addAxis(m_x, Qt::AlignBottom);
    chart->addAxis(m_y, Qt::AlignLeft);
    // All series are made up front and hidden; addLevel shows only as many as a level has lines.
    for (auto*& series : m_series) {
        series = new QLineSeries;
        series->setPointsVisible(true);
        chart->addSeries(series);
        series->attachAxis(m_x);
        series->attachAxis(m_y);
        series->setVisible(false);
    }
    m_view->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_x->setRange(-30, 0);
    m_y->setRange(-kLeastSpanDb, kLeastSpanDb / 4);
}

QChart& LiveSweepChart::chart() const {
    return *m_view->chart();
}

LiveSweepChart::Level LiveSweepChart::sample(const platform::LevelReadings& readings) {
    Level level;
    level.receiver = QString::fromStdString(readings.step.receiver);
    level.segment = readings.step.segment;
    level.segments = readings.step.segments;
    level.power = readings.power;
    // Arrays of different lengths are cut to the shorter; fewer than kLines points give one line
    // per point, and none gives a level with no lines.
    const std::size_t n = std::min(readings.frequencies.size(), readings.ratio.size());
    level.lines = std::min(n, kLines);
    for (std::size_t k = 0; k < level.lines; ++k) {
        // Evenly over the segment, both ends included.
        const std::size_t i = level.lines == 1 ? 0 : k * (n - 1) / (level.lines - 1);
        level.frequencies[k] = readings.frequencies[i];
        level.ratio[k] = readings.ratio[i];
    }
    return level;
}

void LiveSweepChart::addLevel(const Level& level) {
    const bool restart =
        level.receiver != m_receiver || level.segment != m_segment || m_series[0]->count() == 0;
    if (restart) {
        m_receiver = level.receiver;
        m_segment = level.segment;
        chart().setTitle(QString("Divided ratio during the sweep: %1, segment %2 of %3")
                             .arg(level.receiver)
                             .arg(level.segment)
                             .arg(level.segments));
        for (std::size_t k = 0; k < kLines; ++k) {
            m_series[k]->clear();
            m_series[k]->setVisible(k < level.lines);
            if (k < level.lines) {
                m_series[k]->setName(QString::number(level.frequencies[k] / kHzPerGHz, 'g', 4) +
                                     " GHz");
            }
        }
        // The x range starts one unit wide from the first level's power and afterwards only grows
        // to take in each new power.
        m_x->setRange(level.power, level.power + 1);
        m_yMin = -kLeastSpanDb;
        m_yMax = kLeastSpanDb / 4;
    }
    for (std::size_t k = 0; k < level.lines; ++k) {
        const double ratio = level.ratio[k];
        // A non-finite ratio adds no point and does not move the y range.
        if (!std::isfinite(ratio)) {
            continue;
        }
        m_series[k]->append(level.power, ratio);
        // A 0.02 dB margin keeps points off the frame; the range only widens until the next
        // restart.
        m_yMin = std::min(m_yMin, ratio - 0.02);
        m_yMax = std::max(m_yMax, ratio + 0.02);
    }
    m_x->setRange(std::min(m_x->min(), level.power), std::max(m_x->max(), level.power));
    m_y->setRange(m_yMin, m_yMax);
}

}  // namespace qtui

#pragma once

// The sweep as it happens: the divided ratio against source power at a few frequencies
// spread over the segment being measured, one line each, growing by a point per power
// level, so that the operator sees the receiver compress. A new segment or receiver
// starts the chart over.

#include <QWidget>
#include <array>
#include <span>

#include "platform/RunSignals.h"

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace qtui {

class LiveSweepChart : public QWidget {
    Q_OBJECT
  public:
    static constexpr std::size_t kLines = 5;

    // One level's readings at the chart's frequencies, copied off the worker's buffers.
    struct Level {
        QString receiver;
        int segment = 0;
        int segments = 0;
        double power = 0;
        std::size_t lines = 0;
        std::array<double, kLines> frequencies{};
        std::array<float, kLines> ratio{};
    };

    explicit LiveSweepChart(QWidget* parent = nullptr);

    // Picks the chart's frequencies from the readings; any thread, no allocation.
    static Level sample(const platform::LevelReadings& readings);
    // UI thread: adds one level.
    void addLevel(const Level& level);

    QChart& chart() const;

  private:
    QChartView* m_view;
    QValueAxis* m_x;
    QValueAxis* m_y;
    std::array<QLineSeries*, kLines> m_series{};
    QString m_receiver;
    int m_segment = 0;
    double m_yMin = 0;
    double m_yMax = 0;
};

}  // namespace qtui

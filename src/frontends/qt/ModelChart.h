#pragma once

// A QChart that draws a chart model and keeps drawing it right as it is zoomed or panned:
// each line is reduced from the full data to the plot's width for the x range shown, the
// ticks stay round, and the band-edge labels and failure marks follow their frequencies.

#include <QtCharts/QChart>
#include <vector>

#include "charts/ChartModel.h"
#include "charts/Decimation.h"

class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace qtui {

class ModelChart : public QChart {
    Q_OBJECT
  public:
    explicit ModelChart(charts::ChartModel model);

    const charts::ChartModel& model() const { return m_model; }
    QValueAxis& xAxis() const { return *m_xAxis; }
    QValueAxis& yAxis() const { return *m_yAxis; }
    // The labels shown above the plot, as laid out now.
    QStringList visibleEdgeLabels() const;
    // Back to the whole data.
    void showAll();

  private:
    void redraw();

    charts::ChartModel m_model;
    QValueAxis* m_xAxis;
    QValueAxis* m_yAxis;
    QValueAxis* m_differenceAxis = nullptr;
    // Each line with the full data it is reduced from.
    std::vector<std::pair<QLineSeries*, const charts::ChartSeries*>> m_lines;
    QScatterSeries* m_marks = nullptr;
    std::vector<QGraphicsLineItem*> m_edgeLines;
    std::vector<QGraphicsSimpleTextItem*> m_edgeTexts;
    charts::MinMaxDecimator m_decimator;
    std::vector<charts::Point> m_reduced;
    bool m_redrawing = false;
};

}  // namespace qtui

#pragma once

// A chart view an engineer can read values off: drag a rectangle to zoom in, the wheel to
// zoom about the cursor, the right or middle button to pan, a double click to see all again;
// the cursor's frequency and value are told as it moves, and the view saves as SVG or PNG.

#include <QtCharts/QChartView>
#include <filesystem>
#include <memory>

#include "frontends/qt/ModelChart.h"

namespace qtui {

class ChartCanvas : public QChartView {
    Q_OBJECT
  public:
    explicit ChartCanvas(QWidget* parent = nullptr);

    // Takes the chart; the previous one is deleted. nullptr with a message shows the message.
    void showChart(std::unique_ptr<ModelChart> chart, const QString& message = {});
    ModelChart* modelChart() const { return m_chart; }
    // What is shown now, at the view's size; .svg or .png chooses the format. Raises an error
    // text naming the file when it cannot be written or the extension is neither.
    void save(const std::filesystem::path& file);
    // "x = 12.5 GHz, y = -10.25 dBm" for a point in the view's coordinates; empty outside the
    // plot.
    QString readoutAt(const QPointF& viewPoint) const;

  Q_SIGNALS:
    void cursorReadout(const QString& text);

  protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    ModelChart* m_chart = nullptr;
    bool m_panning = false;
    QPointF m_lastPan;
};

}  // namespace qtui

/*
 * Extends QChartView with wheel zoom about the cursor, right or middle button panning, a
 * double-click reset, a cursor readout signal and saving to SVG or PNG. The canvas owns the chart
 * it shows: showChart deletes the previous one and keeps m_chart pointing at the ModelChart, or
 * null when only a message is shown, and the zoom, pan and readout handlers check m_chart first.
 * Rubber-band zooming is left to QChartView.
 */
#include "frontends/qt/ChartCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>
#include <QWheelEvent>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cctype>

#include "platform/WholeFile.h"

namespace qtui {

namespace {

// Each wheel notch scales the visible area by this: 1.25 shows 80% of the width and height, and a
// notch the other way shows 125%.
constexpr double kWheelZoomPerStep = 1.25;

// "Compression power (dBm)" -> "dBm"
QString unitOf(const QString& title) {
    // lastIndexOf takes the final parenthesis pair, so "Gain (A) (dB)" gives "dB"; a title with no
    // closing parenthesis after the opening one gives an empty unit.
    const qsizetype open = title.lastIndexOf('(');
    const qsizetype close = title.lastIndexOf(')');
    return open >= 0 && close > open ? title.mid(open + 1, close - open - 1) : QString();
}

}  // namespace

ChartCanvas::ChartCanvas(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    setMouseTracking(true);
}

void ChartCanvas::showChart(std::unique_ptr<ModelChart> chart, const QString& message) {
    // QChartView::setChart only releases the old chart, so it is held here and deleted on return,
    // after the view has the new one.
    std::unique_ptr<QChart> previous(this->chart());
    if (chart) {
        m_chart = chart.release();
        setChart(m_chart);
        return;
    }
    m_chart = nullptr;
    auto* empty = new QChart;
    // Escaped because chart titles render rich text.
    empty->setTitle(message.toHtmlEscaped());
    setChart(empty);
}

QString ChartCanvas::readoutAt(const QPointF& viewPoint) const {
    if (!m_chart) {
        return {};
    }
    // View point to scene to chart coordinates, since plotArea and mapToValue work in the chart
    // item's own coordinates.
    const QPointF scenePoint = mapToScene(viewPoint.toPoint());
    const QPointF chartPoint = m_chart->mapFromScene(scenePoint);
    if (!m_chart->plotArea().contains(chartPoint)) {
        return {};
    }
    const QPointF value = m_chart->mapToValue(chartPoint);
    const QString xUnit = unitOf(m_chart->xAxis().titleText());
    const QString yUnit = unitOf(m_chart->yAxis().titleText());
    // Four decimals for x and two for y, as in "x = 12.5000 GHz, y = -10.25 dBm".
    return QString("x = %1 %2, y = %3 %4")
        .arg(value.x(), 0, 'f', 4)
        .arg(xUnit)
        .arg(value.y(), 0, 'f', 2)
        .arg(yUnit);
}

void ChartCanvas::save(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The extension is compared in lower case, so "chart.SVG" is saved as SVG.
    if (ext != ".svg" && ext != ".png") {
        throw std::string("Chart file " + file.string() +
                          " must end in .svg or .png to choose the format");
    }
    // Drawn beside the file and renamed over it, so that a failed save leaves an earlier one.
    const auto partial = platform::WholeFile::partialPath(file);
    const QString partialName = QString::fromStdString(partial.string());
    // Stays false when the painter cannot begin on the SVG generator or the PNG grab fails to
    // save.
    bool written = false;
    if (ext == ".png") {
        written = grab().save(partialName, "PNG");
    } else {
        QSvgGenerator generator;
        generator.setFileName(partialName);
        generator.setSize(size());
        generator.setViewBox(rect());
        QPainter painter;
        if (painter.begin(&generator)) {
            render(&painter);
            written = painter.end();
        }
    }
    std::error_code ec;
    if (written) {
        // The rename happens only after a complete write; on any failure the partial file is
        // removed, ignoring errors from that removal, and a std::string naming the file is thrown.
        std::filesystem::rename(partial, file, ec);
    }
    if (!written || ec) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw std::string("Cannot write chart file " + file.string() +
                          (ec ? ": " + ec.message() : std::string()));
    }
}

void ChartCanvas::wheelEvent(QWheelEvent* event) {
    if (!m_chart || event->angleDelta().y() == 0) {
        return;
    }
    // A positive delta zooms in. With factor 1.25, a plot area from x 100 to 500 and the cursor at
    // 300, the new area starts at 300 - 200/1.25 = 140 and is 320 wide, so the cursor stays
    // halfway across.
    const double factor = event->angleDelta().y() > 0 ? kWheelZoomPerStep : 1 / kWheelZoomPerStep;
    const QPointF at = m_chart->mapFromScene(mapToScene(event->position().toPoint()));
    QRectF area = m_chart->plotArea();
    const double width = area.width() / factor;
    const double height = area.height() / factor;
    // The point under the cursor stays where it is.
    QRectF zoomed(at.x() - (at.x() - area.left()) / factor, at.y() - (at.y() - area.top()) / factor,
                  width, height);
    m_chart->zoomIn(zoomed);
    event->accept();
}

void ChartCanvas::mousePressEvent(QMouseEvent* event) {
    // Right and middle presses start a pan only while a model chart is shown; other presses go to
    // QChartView for rubber-band zoom.
    if (m_chart && (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton)) {
        m_panning = true;
        m_lastPan = event->position();
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (m_panning && m_chart) {
        const QPointF delta = event->position() - m_lastPan;
        m_lastPan = event->position();
        // x is negated and y not because screen y grows downwards while values grow upwards, so in
        // both directions the data follows the mouse.
        m_chart->scroll(-delta.x(), delta.y());
        event->accept();
    }
    // The readout is sent on every move, empty outside the plot, and the event still reaches
    // QChartView so rubber-band dragging works.
    Q_EMIT cursorReadout(readoutAt(event->position()));
    QChartView::mouseMoveEvent(event);
}

void ChartCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // Only the release of a panning button ends a pan; other releases go on to QChartView.
    if (m_panning && (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton)) {
        m_panning = false;
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void ChartCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // The double click is taken even with no chart, so QChartView never acts on it.
    if (m_chart) {
        m_chart->showAll();
    }
    event->accept();
}

}  // namespace qtui

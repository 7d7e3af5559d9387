/*
 * Draws a charts::ChartModel as a QChart: the main panel on the left axis, an optional difference
 * panel dotted on a right axis, a triangle series of marks and dashed band-edge lines with labels.
 * The model is kept, and redraw refills each line series from it for the visible x range and the
 * plot's pixel width, places the marks and edge labels and picks round ticks. redraw runs on every
 * axis range or plot area change; m_redrawing stops it while it runs or while showAll resets the
 * ranges.
 */
#include "frontends/qt/ModelChart.h"

#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <cmath>

#include "charts/AxisTicks.h"
#include "charts/EdgeLabels.h"

namespace qtui {

namespace {

constexpr double kPixelsPerXTick = 90;
constexpr double kPixelsPerYTick = 36;
const QColor kEdgeColour(160, 40, 40);

// Asks for one tick per pixelsPerTick, at least 2: a 450-pixel x axis at 90 pixels per tick asks
// charts::roundTicks for 5. An empty or inverted range is left alone.
void roundTicksOn(QValueAxis& axis, double pixels, double pixelsPerTick) {
    if (!(axis.max() > axis.min())) {
        return;
    }
    const auto ticks = charts::roundTicks(axis.min(), axis.max(),
                                          std::max(2, static_cast<int>(pixels / pixelsPerTick)));
    axis.setTickType(QValueAxis::TicksDynamic);
    // Ticks are anchored at the first round value, or the axis minimum when roundTicks gives none.
    axis.setTickAnchor(ticks.values.empty() ? axis.min() : ticks.values.front());
    axis.setTickInterval(ticks.step);
    axis.setLabelFormat(QString("%.%1f").arg(ticks.decimals));
}

}  // namespace

ModelChart::ModelChart(charts::ChartModel model)
    : m_model(std::move(model)), m_xAxis(new QValueAxis(this)), m_yAxis(new QValueAxis(this)) {
    QStringList header;
    // Header lines are escaped and joined with <br> because the title is rich text, and the first
    // one is made bold.
    for (const auto& line : m_model.header) {
        header << QString::fromStdString(line).toHtmlEscaped();
    }
    if (!header.isEmpty()) {
        header.front() = "<b>" + header.front() + "</b>";
    }
    setTitle(header.join("<br>"));
    m_xAxis->setTitleText(QString::fromStdString(m_model.xTitle));
    m_yAxis->setTitleText(QString::fromStdString(m_model.main.yTitle));
    addAxis(m_xAxis, Qt::AlignBottom);
    addAxis(m_yAxis, Qt::AlignLeft);
    const auto addLines = [this](const charts::ChartPanel& panel, QValueAxis* yAxis,
                                 Qt::PenStyle style) {
        for (const auto& series : panel.series) {
            auto* line = new QLineSeries(this);
            line->setName(QString::fromStdString(series.name));
            QPen pen(QColor(charts::paletteColour(series.colour)));
            pen.setWidthF(1.5);
            pen.setStyle(series.dashed ? Qt::DashLine : style);
            line->setPen(pen);
            addSeries(line);
            line->attachAxis(m_xAxis);
            line->attachAxis(yAxis);
            // Each line keeps a pointer to its model series, whose points redraw refills it from;
            // they point into m_model, held for the chart's lifetime.
            m_lines.push_back({line, &series});
        }
    };
    addLines(m_model.main, m_yAxis, Qt::SolidLine);
    // The difference shares the frequency axis; its own scale is on the right, its lines dotted.
    if (m_model.difference) {
        m_differenceAxis = new QValueAxis(this);
        m_differenceAxis->setTitleText(QString::fromStdString(m_model.difference->yTitle));
        addAxis(m_differenceAxis, Qt::AlignRight);
        addLines(*m_model.difference, m_differenceAxis, Qt::DotLine);
    }
    if (!m_model.marks.empty()) {
        // The marks get their y values in redraw, since they follow the y range.
        m_marks = new QScatterSeries(this);
        m_marks->setName(QString::fromStdString(m_model.marksName));
        m_marks->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
        m_marks->setMarkerSize(9);
        m_marks->setColor(QColor(charts::kMarkColour));
        m_marks->setBorderColor(QColor(charts::kMarkColour));
        addSeries(m_marks);
        m_marks->attachAxis(m_xAxis);
        m_marks->attachAxis(m_yAxis);
    }
    // One line and one label item per band edge, index-aligned with m_model.edges and
    // m_model.edgeLabels; redraw sets their positions and visibility.
    for (std::size_t i = 0; i < m_model.edges.size(); ++i) {
        auto* line = new QGraphicsLineItem(this);
        QPen pen(kEdgeColour);
        pen.setStyle(Qt::DashLine);
        line->setPen(pen);
        line->setZValue(5);
        m_edgeLines.push_back(line);
        auto* text =
            new QGraphicsSimpleTextItem(QString::fromStdString(m_model.edgeLabels[i]), this);
        text->setBrush(kEdgeColour);
        text->setZValue(5);
        m_edgeTexts.push_back(text);
    }
    legend()->setAlignment(Qt::AlignBottom);
    // Room between the title and the plot for two rows of band-edge labels: an empty axis
    // along the top whose blank title is as tall as the two rows.
    if (!m_model.edges.empty()) {
        auto* room = new QValueAxis(this);
        room->setLabelsVisible(false);
        room->setLineVisible(false);
        room->setGridLineVisible(false);
        room->setTitleText(" ");
        QFont tall = font();
        // The blank title font is two text lines tall, giving room for the label rows redraw
        // places above the plot area.
        tall.setPixelSize(static_cast<int>(2 * QFontMetricsF(font()).height()));
        room->setTitleFont(tall);
        addAxis(room, Qt::AlignTop);
    }
    showAll();
    connect(m_xAxis, &QValueAxis::rangeChanged, this, [this] { redraw(); });
    connect(m_yAxis, &QValueAxis::rangeChanged, this, [this] { redraw(); });
    if (m_differenceAxis) {
        connect(m_differenceAxis, &QValueAxis::rangeChanged, this, [this] { redraw(); });
    }
    connect(this, &QChart::plotAreaChanged, this, [this] { redraw(); });
}

void ModelChart::showAll() {
    double low = m_model.xLow();
    double high = m_model.xHigh();
    // A zero or inverted span, as with a single frequency, is widened by 0.5 on each side.
    if (!(high > low)) {
        low -= 0.5;
        high += 0.5;
    }
    // When charts::yRange gives no range, -1 to 1 is padded and used instead.
    const auto range = charts::yRange(m_model.main, 1, 0);
    const auto [yLow, yHigh] = charts::paddedRange(range ? *range : std::make_pair(-1.0, 1.0));
    // Set so that the rangeChanged signals from the setRange calls below do not redraw
    // half-updated axes; one redraw follows at the end.
    m_redrawing = true;
    // A zoomed-in tick interval over the whole range would lay out thousands of ticks.
    m_xAxis->setTickType(QValueAxis::TicksFixed);
    m_yAxis->setTickType(QValueAxis::TicksFixed);
    m_xAxis->setRange(low, high);
    m_yAxis->setRange(yLow, yHigh);
    if (m_differenceAxis) {
        const auto difference = charts::yRange(*m_model.difference, 1, 0);
        const auto [dLow, dHigh] =
            charts::paddedRange(difference ? *difference : std::make_pair(-1.0, 1.0));
        m_differenceAxis->setTickType(QValueAxis::TicksFixed);
        m_differenceAxis->setRange(dLow, dHigh);
    }
    m_redrawing = false;
    redraw();
}

void ModelChart::redraw() {
    if (m_redrawing) {
        return;
    }
    m_redrawing = true;
    const QRectF area = plotArea();
    // At least one pixel, so the pixel width handed on is positive even before layout.
    const double width = std::max(1.0, area.width());
    const double low = m_xAxis->min();
    const double high = m_xAxis->max();
    for (const auto& [line, series] : m_lines) {
        // m_reduced is one buffer reused for every series and every redraw.
        m_decimator.reduce(series->points, low, high, static_cast<int>(width), m_reduced);
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(m_reduced.size()));
        for (const auto& p : m_reduced) {
            points.append(QPointF(p.x, p.y));
        }
        line->replace(points);
    }
    if (m_marks) {
        QList<QPointF> marks;
        // Just above the bottom of the plot, whatever the zoom.
        const double y = m_yAxis->min() + 0.03 * (m_yAxis->max() - m_yAxis->min());
        for (double x : m_model.marks) {
            marks.append(QPointF(x, y));
        }
        m_marks->replace(marks);
    }
    roundTicksOn(*m_xAxis, width, kPixelsPerXTick);
    roundTicksOn(*m_yAxis, area.height(), kPixelsPerYTick);
    if (m_differenceAxis) {
        roundTicksOn(*m_differenceAxis, area.height(), kPixelsPerYTick);
    }

    const QFontMetricsF metrics(m_edgeTexts.empty() ? font() : m_edgeTexts.front()->font());
    std::vector<charts::EdgeLabel> labels;
    std::vector<std::size_t> inside;
    for (std::size_t i = 0; i < m_model.edges.size(); ++i) {
        const double x = m_model.edges[i];
        // An edge outside the visible range hides its line; every label is hidden first and shown
        // again only if placeEdgeLabels places it.
        const bool visible = x >= low && x <= high && area.width() > 0;
        // With the plot from 100 to 500 px showing 1 to 5 GHz, an edge at 2 GHz lands at 100 +
        // 0.25 * 400 = 200.
        const double px = area.left() + (x - low) / (high - low) * area.width();
        m_edgeLines[i]->setVisible(visible);
        m_edgeTexts[i]->setVisible(false);
        if (visible) {
            m_edgeLines[i]->setLine(px, area.top(), px, area.bottom());
            // Positions and widths go to placeEdgeLabels relative to the plot's left edge; inside
            // maps each entry back to its edge index.
            labels.push_back({px - area.left(), metrics.horizontalAdvance(m_edgeTexts[i]->text())});
            inside.push_back(i);
        }
    }
    for (const auto& placed : charts::placeEdgeLabels(labels, area.width(), 6)) {
        auto* text = m_edgeTexts[inside[placed.index]];
        // Row 0 sits just above the plot area and each further row one text height higher, 2
        // pixels clear of the top.
        text->setPos(area.left() + placed.left,
                     area.top() - (placed.row + 1) * metrics.height() - 2);
        text->setVisible(true);
    }
    m_redrawing = false;
}

// Lists only the labels redraw left visible, so labels hidden by zoom or by placement are left
// out.
QStringList ModelChart::visibleEdgeLabels() const {
    QStringList shown;
    for (const auto* text : m_edgeTexts) {
        if (text->isVisible()) {
            shown << text->text();
        }
    }
    return shown;
}

}  // namespace qtui

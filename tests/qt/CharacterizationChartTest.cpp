#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "QtTestApplication.h"
#include "TempDir.h"
#include "frontends/qt/CharacterizationWindow.h"
#include "frontends/qt/LiveSweepChart.h"

namespace {

// 100,000 frequencies: 1 GHz to 12.8 GHz in 0.2 MHz steps, 12.8 GHz to 13 GHz in 0.5 MHz
// steps and on from 13 GHz in 0.3375 MHz steps, so that two band-edge labels nearly meet;
// failing at 2 GHz.
charts::CharacterizationData manyFrequencies() {
    charts::CharacterizationData data;
    data.receiver = "A";
    data.source = {"T3872A", "MY7", "2026-12-07 10:00", "rcvrCharRaw_A.txt"};
    const auto add = [&data](double f) {
        charts::CharacterizationRecord record{.frequency = f};
        const auto i = static_cast<double>(data.records.size());
        for (std::size_t k = 0; k < charts::kLevelCount; ++k) {
            record.levels[k].power = static_cast<float>(-20 + 2.0 * k + std::sin(i * 0.01));
            record.levels[k].phase = static_cast<float>(k);
        }
        record.failed = f == 2e9;
        data.records.push_back(record);
    };
    for (int i = 0; i < 59000; ++i) {
        add(1e9 + i * 0.2e6);
    }
    for (int i = 0; i < 400; ++i) {
        add(12.8e9 + i * 0.5e6);
    }
    for (int i = 0; i < 40600; ++i) {
        add(13e9 + i * 0.3375e6);
    }
    return data;
}

bool isRoundStep(double step) {
    const double mantissa = step / std::pow(10, std::floor(std::log10(step)));
    return std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
           std::fabs(mantissa - 5) < 1e-9;
}

TEST(CharacterizationChart, TheWindowDrawsRoundTicksRedrawsWhenZoomedAndSaysWhyNothingIsDrawn) {
    qttest::qtApplication();
    qtui::CharacterizationWindow window;
    window.resize(1000, 640);
    const auto data = manyFrequencies();
    window.showCharacterization("A", data, data);
    auto& canvas = window.powerView();
    auto* chart = canvas.modelChart();
    ASSERT_NE(chart, nullptr);
    const double plotWidth = chart->plotArea().width();

    const auto lines = chart->series();
    ASSERT_EQ(lines.size(), 5);  // four levels and the failure marks
    auto* marks = qobject_cast<QScatterSeries*>(lines[4]);
    ASSERT_TRUE(marks != nullptr && marks->count() == 1);
    // Filled triangles in the colour of their edge.
    EXPECT_TRUE(marks->markerShape() == QScatterSeries::MarkerShapeTriangle &&
                marks->markerSize() == 9 && marks->color() == marks->borderColor());
    const QValueAxis& y = chart->yAxis();
    EXPECT_LT(marks->at(0).y() - y.min(), 0.1 * (y.max() - y.min()));  // just above the bottom
    auto* first = qobject_cast<QLineSeries*>(lines[0]);
    EXPECT_LE(first->count(), 2 * plotWidth + 2);
    // The mark sits at its frequency on the axis the lines use.
    EXPECT_DOUBLE_EQ(chart->mapToPosition(marks->at(0), marks).x(),
                     chart->mapToPosition(marks->at(0), first).x());

    auto& x = chart->xAxis();
    EXPECT_EQ(x.tickType(), QValueAxis::TicksDynamic);
    EXPECT_TRUE(isRoundStep(x.tickInterval())) << x.tickInterval();
    EXPECT_TRUE(isRoundStep(chart->yAxis().tickInterval())) << chart->yAxis().tickInterval();
    // The edge labels at 12.8 and 13 GHz both show, one above the other.
    EXPECT_TRUE(chart->visibleEdgeLabels().contains("12.8 GHz"));
    EXPECT_TRUE(chart->visibleEdgeLabels().contains("13 GHz"));
    // Each inside the plot area, wherever that begins in the chart, and below the title.
    double titleBottom = 0;
    for (auto* item : chart->scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            text && text->toPlainText().startsWith("Receiver A: compression power")) {
            titleBottom = text->mapRectToItem(chart, text->boundingRect()).bottom();
        }
    }
    ASSERT_GT(titleBottom, 0);
    int placed = 0;
    for (auto* item : chart->childItems()) {
        auto* label = dynamic_cast<QGraphicsSimpleTextItem*>(item);
        if (label && label->isVisible() && label->text().endsWith(" GHz")) {
            const QRectF box = label->mapRectToParent(label->boundingRect());
            EXPECT_GE(box.left(), chart->plotArea().left() - 1) << label->text().toStdString();
            EXPECT_LE(box.right(), chart->plotArea().right() + 1) << label->text().toStdString();
            EXPECT_GE(box.top(), titleBottom) << label->text().toStdString();
            ++placed;
        }
    }
    EXPECT_EQ(placed, chart->visibleEdgeLabels().size());

    // Zoomed to 100 MHz: every 0.2 MHz point there is drawn again, not the reduced overview.
    x.setRange(5.0, 5.1);
    int inside = 0;
    for (const QPointF& p : first->points()) {
        inside += p.x() >= 5.0 && p.x() <= 5.1;
    }
    EXPECT_EQ(inside, 501);
    EXPECT_TRUE(isRoundStep(x.tickInterval()) && x.tickInterval() <= 0.02) << x.tickInterval();
    chart->showAll();
    EXPECT_NEAR(x.min(), 1.0, 1e-9);

    const QPointF centre = canvas.mapFromScene(chart->mapToScene(chart->plotArea().center()));
    EXPECT_TRUE(canvas.readoutAt(centre).contains(" GHz, y = "))
        << canvas.readoutAt(centre).toStdString();
    EXPECT_TRUE(canvas.readoutAt(QPointF(1, 1)).isEmpty());

    // A wheel step up zooms in by 1.25 about the cursor, a step down out again; a drag with
    // the right or middle button pans with the mouse until its release; a double click shows all.
    const auto mouse = [&canvas](QEvent::Type type, QPointF at, Qt::MouseButton button) {
        QMouseEvent event(type, at, at, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas.viewport(), &event);
    };
    const QString atCentre = canvas.readoutAt(centre);
    const double span = x.max() - x.min();
    // A sideways step zooms neither way.
    for (const QPoint delta : {QPoint(0, 120), QPoint(0, -120), QPoint(120, 0)}) {
        // Moving with no button held pans nothing.
        mouse(QEvent::MouseMove, centre + QPointF(50, 25), Qt::NoButton);
        QWheelEvent wheel(centre, centre, {}, delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas.viewport(), &wheel);
        EXPECT_NEAR((x.max() - x.min()) * (delta.y() > 0 ? 1.25 : 1), span, span * 1e-6);
        EXPECT_EQ(canvas.readoutAt(centre), atCentre);
    }
    const double left = x.min(), bottom = chart->yAxis().min();
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        mouse(QEvent::MouseButtonPress, centre, button);
        mouse(QEvent::MouseMove, centre + QPointF(50, 25), Qt::NoButton);
        mouse(QEvent::MouseButtonRelease, centre, button);
    }
    mouse(QEvent::MouseMove, centre, Qt::NoButton);
    EXPECT_NEAR(x.min(), left - span * 100 / chart->plotArea().width(), span * 1e-3);
    EXPECT_GT(chart->yAxis().min(), bottom);
    mouse(QEvent::MouseButtonDblClick, centre, Qt::LeftButton);
    EXPECT_NEAR(x.min(), 1.0, 1e-9);

    testsupport::TempDir dir;
    canvas.save(dir / "power.png");
    canvas.save(dir / "power.svg");
    EXPECT_EQ(QImage(QString::fromStdString((dir / "power.png").string())).size(), canvas.size());
    EXPECT_NE(testsupport::readFile(dir / "power.svg").find("<svg"), std::string::npos);
    EXPECT_THROW(canvas.save(dir / "power.jpg"), std::string);

    // Data with nothing to draw shows why instead of an empty chart.
    charts::CharacterizationData empty;
    empty.records.resize(3);
    window.showCharacterization("A", empty);
    EXPECT_EQ(window.powerView().modelChart(), nullptr);
    EXPECT_TRUE(window.powerView().chart()->title().contains("no compression data to plot"));
}

// A narrower segment after a wider one shows only as many lines as it has frequencies.
TEST(LiveSweepChart, ShowsOneLinePerFrequencyOfTheSegmentOnAUsablePowerAxis) {
    qttest::qtApplication();
    qtui::LiveSweepChart chart;
    const std::vector<double> frequencies{1e9, 2e9, 3e9, 4e9, 5e9, 6e9};
    const std::vector<float> ratio(6, -0.01f);
    chart.addLevel(qtui::LiveSweepChart::sample({{"R1", 1, 2, 1, 16}, -30, frequencies, ratio}));
    const platform::RunStep step{"R1", 2, 2, 1, 16};
    chart.addLevel(qtui::LiveSweepChart::sample(
        {step, -30, std::span(frequencies).first(2), std::span(ratio).first(2)}));
    const auto series = chart.chart().series();
    EXPECT_EQ(std::count_if(series.begin(), series.end(), [](auto* s) { return s->isVisible(); }),
              2);
    // A lone level still gets a power axis wide enough to draw on.
    const auto* power = static_cast<QValueAxis*>(chart.chart().axes(Qt::Horizontal).front());
    EXPECT_EQ(power->max() - power->min(), 1);
}

}  // namespace

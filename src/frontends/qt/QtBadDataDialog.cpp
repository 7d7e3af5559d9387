/*
 * Builds the bad-data dialog. A fixed-size panel is laid out in dialog units after the template,
 * with three buttons that each pass a choice to the RcvrCharBadDlg model and then end the dialog.
 * When the report lists failing frequencies, a side column is added with the reason text and a
 * scatter plot. The plot has one series per compression level, thinned to about kMostPlotted
 * frequencies. A press runs the model inside a BoxOwnerScope so that boxes it opens are parented
 * to this dialog, and accept() follows only once the model has returned.
 */
#include "frontends/qt/QtBadDataDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <array>

#include "frontends/qt/BoxOwnerScope.h"
#include "frontends/qt/ControlIds.h"
#include "frontends/qt/DialogUnits.h"
#include "frontends/qt/Palette.h"
#include "frontends/qt/ProgramIcon.h"

namespace qtui {

namespace {

constexpr double kHzPerGHz = 1e9;
// Enough markers to show where the data fails; more only slow the plot down.
constexpr std::size_t kMostPlotted = 2000;

// The template's place, or wider and centred in the panel when the text needs it.
void placeButton(QPushButton& button, const DialogUnits& du, QRect units, int panelWidth) {
    // Dialog units are turned into pixels first; only the width and left edge can change. For
    // example, a 50-unit button whose text needs 120 px in a 400 px panel becomes 120 px wide at x
    // = 140.
    QRect place = du.rect(units.x(), units.y(), units.width(), units.height());
    const int needed = button.sizeHint().width();
    if (needed > place.width()) {
        place.setWidth(needed);
        place.moveLeft((panelWidth - needed) / 2);
    }
    button.setGeometry(place);
}

std::unique_ptr<QChart> failingDataChart(const platform::BadDataReport& report) {
    // A name's index k is also the index into each frequency's points; a frequency adds to level k
    // only when its reached count is above k.
    static constexpr std::array<const char*, 4> kLevelNames = {"0.05 dB", "0.1 dB", "0.2 dB",
                                                               "0.5 dB"};
    auto chart = std::make_unique<QChart>();
    chart->setTitle("Compression points at the failing frequencies");
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    x->setTitleText("Frequency (GHz)");
    y->setTitleText("Compression power (dBm)");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    const auto& failed = report.frequencies;
    // Every stride-th frequency is plotted. With 5000 failures the stride is 2, giving 2500 points
    // per series; 2000 or fewer are all drawn. Because the division truncates, 3999 still gives
    // stride 1, so just under twice kMostPlotted points can appear.
    const std::size_t stride = std::max<std::size_t>(1, failed.size() / kMostPlotted);
    // The bounds start at the first plotted point of any series; any tracks whether one has been
    // seen yet, across all four levels.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool any = false;
    for (std::size_t k = 0; k < kLevelNames.size(); ++k) {
        auto* series = new QScatterSeries;
        series->setName(kLevelNames[k]);
        series->setMarkerSize(7);
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(failed.size() / stride + 1));
        for (std::size_t i = 0; i < failed.size(); i += stride) {
            // Levels at or past reached are skipped, so points[k] is read only for levels the
            // frequency reached.
            if (static_cast<int>(k) >= failed[i].reached) {
                continue;
            }
            const QPointF point(failed[i].frequency / kHzPerGHz, failed[i].points[k].power);
            xMin = any ? std::min(xMin, point.x()) : point.x();
            xMax = any ? std::max(xMax, point.x()) : point.x();
            yMin = any ? std::min(yMin, point.y()) : point.y();
            yMax = any ? std::max(yMax, point.y()) : point.y();
            any = true;
            points.append(point);
        }
        series->replace(points);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    // Half a GHz and 1 dB of margin keep edge markers off the axes; with no point plotted, the
    // ranges are centred on zero.
    x->setRange(xMin - 0.5, xMax + 0.5);
    y->setRange(yMin - 1, yMax + 1);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

}  // namespace

QtBadDataDialog::QtBadDataDialog(app::RcvrCharBadDlg& model, platform::OperatorUi& ui,
                                 QWidget* parent)
    : QDialog(parent), m_model(model), m_ui(ui) {
    setWindowTitle(app::RcvrCharBadDlg::kTitle);
    setWindowIcon(programIcon());
    applyDialogBackground(*this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The template panel stays at the top left at its fixed size, and the side column takes the
    // spare width through its stretch of 1.
    layout->addWidget(makeTemplatePanel(), 0, Qt::AlignTop);
    // Without failing frequencies there is no side column, and reason() and plot() stay null.
    if (!m_model.report().frequencies.empty()) {
        auto* side = new QVBoxLayout;
        side->setContentsMargins(0, 8, 8, 8);
        m_reason = new QLabel(QString::fromStdString(m_model.reasonText()), this);
        m_reason->setObjectName("badDataReason");
        m_reason->setWordWrap(true);
        m_reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Made with its chart: a later setChart would release the default chart undeleted.
        m_plot = new QChartView(failingDataChart(m_model.report()).release(), this);
        m_plot->setRenderHint(QPainter::Antialiasing);
        m_plot->setMinimumSize(480, 300);
        side->addWidget(m_reason);
        side->addWidget(m_plot, 1);
        layout->addLayout(side, 1);
    }
    // Keeps the window no smaller than the panel plus the plot's minimum size.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}

QWidget* QtBadDataDialog::makeTemplatePanel() {
    auto* panel = new QWidget(this);
    // Measured from the dialog's font, so the template's units scale with it.
    const DialogUnits du(font());
    auto* retest = new QPushButton(QString::fromStdString(m_model.retestLabel()), panel);
    auto* dontRetest = new QPushButton(app::RcvrCharBadDlg::kDontRetestLabel, panel);
    auto* quit = new QPushButton(app::RcvrCharBadDlg::kQuitLabel, panel);
    const QSize templateSize = du.size(188, 116);
    // The template's size, or wider so that each of the two long buttons fits with the template's
    // 15-unit margin on both sides; Quit is not measured.
    const int width = std::max({templateSize.width(), retest->sizeHint().width() + 2 * du.x(15),
                                dontRetest->sizeHint().width() + 2 * du.x(15)});
    panel->setFixedSize(width, templateSize.height());

    auto* prompt = new QLabel(QString::fromStdString(m_model.promptText()), panel);
    // Tagged with the template's ids, which controlById looks up.
    setControlId(*prompt, 1019);
    prompt->setWordWrap(true);
    // The template's box is two lines high; a longer receiver name may need a third.
    prompt->setGeometry(du.rect(7, 15, 166, 25));
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    setControlId(*retest, 1011);
    placeButton(*retest, du, QRect(33, 44, 113, 14), width);
    // Retest is the default, so Enter chooses it; the other two are not auto-default, so gaining
    // focus does not make them take Enter.
    retest->setDefault(true);
    retest->setAutoDefault(true);

    setControlId(*dontRetest, 1010);
    placeButton(*dontRetest, du, QRect(15, 62, 158, 14), width);
    dontRetest->setAutoDefault(false);

    setControlId(*quit, 1016);
    placeButton(*quit, du, QRect(63, 82, 50, 14), width);
    quit->setAutoDefault(false);

    connect(retest, &QPushButton::clicked, this,
            [this] { press(platform::BadDataChoice::Retest); });
    connect(dontRetest, &QPushButton::clicked, this,
            [this] { press(platform::BadDataChoice::Continue); });
    connect(quit, &QPushButton::clicked, this, [this] { press(platform::BadDataChoice::Quit); });
    retest->setFocus();
    return panel;
}

void QtBadDataDialog::press(platform::BadDataChoice button) {
    // While the model acts, the scope names this dialog as the owner for boxes it opens, such as
    // the retest note; the dialog ends only after press has returned.
    const BoxOwnerScope ownBoxes(this);
    m_model.press(button, m_ui);
    accept();
}

}  // namespace qtui

/*
 * Keeps each receiver's characterization, and the earlier one when given, in a map keyed by
 * receiver name, with the names in a combo box. A change of the combo's text, including one made
 * by showCharacterization, rebuilds all three tab canvases from the stored data through select.
 * Cursor readouts from any canvas go to the label under the tabs, and the save button writes the
 * canvas of the tab shown to a file the user picks.
 */
#include "frontends/qt/CharacterizationWindow.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "frontends/qt/ProgramIcon.h"
#include "platform/ErrorText.h"

namespace qtui {

namespace {

// Any exception from building the model, a thrown std::string included, leaves the canvas with an
// empty chart titled by platform::currentErrorText, so one failing tab does not stop the others
// from showing.
void showIn(ChartCanvas& canvas, const std::function<charts::ChartModel()>& model) {
    try {
        canvas.showChart(std::make_unique<ModelChart>(model()));
    } catch (...) {
        canvas.showChart(nullptr, QString::fromStdString(platform::currentErrorText()));
    }
}

}  // namespace

// With no parent the widget is a top-level window, with one an ordinary child;
// showCharacterization tells the two apart through isWindow.
CharacterizationWindow::CharacterizationWindow(QWidget* parent)
    : QWidget(parent, parent == nullptr ? Qt::Window : Qt::Widget),
      m_receivers(new QComboBox(this)),
      m_tabs(new QTabWidget(this)),
      m_power(new ChartCanvas(m_tabs)),
      m_phase(new ChartCanvas(m_tabs)),
      m_overlay(new ChartCanvas(m_tabs)),
      m_readout(new QLabel(this)),
      m_save(new QPushButton("Save chart...", this)) {
    setWindowTitle("Receiver Characterization - Plots");
    setWindowIcon(programIcon());
    resize(900, 600);
    m_tabs->addTab(m_power, "Compression power");
    m_tabs->addTab(m_phase, "Compression phase");
    m_tabs->addTab(m_overlay, "Against the earlier");

    auto* chooser = new QHBoxLayout;
    chooser->addWidget(new QLabel("Receiver:", this));
    chooser->addWidget(m_receivers);
    chooser->addStretch();
    chooser->addWidget(m_save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addWidget(m_tabs);
    m_readout->setText("Drag to zoom, wheel to zoom, right button to pan, double click for all");
    layout->addWidget(m_readout);

    connect(m_receivers, &QComboBox::currentTextChanged, this,
            [this](const QString& receiver) { select(receiver); });
    for (ChartCanvas* canvas : {m_power, m_phase, m_overlay}) {
        connect(canvas, &ChartCanvas::cursorReadout, this, [this](const QString& text) {
            // Empty readouts, sent when the cursor leaves the plot or the canvas shows only a
            // message, are skipped so the last value stays readable.
            if (!text.isEmpty()) {
                m_readout->setText(text);
            }
        });
    }
    connect(m_save, &QPushButton::clicked, this, [this] { saveShownChart(); });
}

void CharacterizationWindow::showCharacterization(
    const std::string& receiver, const CharacterizationData& data,
    const std::optional<CharacterizationData>& earlier) {
    const QString name = QString::fromStdString(receiver);
    // The data is stored before the combo box is touched, because adding the first item or
    // changing the current text emits currentTextChanged, whose handler calls select and must find
    // it.
    m_data[name] = {data, earlier};
    if (m_receivers->findText(name) < 0) {
        m_receivers->addItem(name);
    }
    // Setting the text already current emits no change, so select is called directly to redraw
    // replaced data; otherwise the signal's handler does it.
    if (m_receivers->currentText() == name) {
        select(name);
    } else {
        m_receivers->setCurrentText(name);
    }
    // Only a top-level window is shown and raised; as a page, the host acts on
    // characterizationShown.
    if (isWindow()) {
        show();
        raise();
    }
    Q_EMIT characterizationShown(name);
}

QStringList CharacterizationWindow::receivers() const {
    QStringList names;
    for (int i = 0; i < m_receivers->count(); ++i) {
        names << m_receivers->itemText(i);
    }
    return names;
}

QString CharacterizationWindow::currentReceiver() const {
    return m_receivers->currentText();
}

void CharacterizationWindow::saveShownChart() {
    // Every tab holds a ChartCanvas, so the static cast holds; any canvas other than the power or
    // phase one is taken as the comparison tab.
    auto* canvas = static_cast<ChartCanvas*>(m_tabs->currentWidget());
    const QString view = canvas == m_power   ? "power"
                         : canvas == m_phase ? "phase"
                                             : "against-earlier";
    // For receiver R1 on the first tab this suggests "RcvrChar_R1_power.svg".
    const QString suggested = "RcvrChar_" + currentReceiver() + "_" + view + ".svg";
    const QString file = QFileDialog::getSaveFileName(this, "Save chart", suggested,
                                                      "SVG picture (*.svg);;PNG picture (*.png)");
    // An empty name means the dialog was cancelled.
    if (file.isEmpty()) {
        return;
    }
    try {
        // save throws a std::string for a wrong extension or a failed write; it is shown in a
        // warning instead of leaving the click handler.
        canvas->save(file.toStdString());
    } catch (...) {
        QMessageBox::warning(this, "Save chart",
                             QString::fromStdString(platform::currentErrorText()));
    }
}

void CharacterizationWindow::select(const QString& receiver) {
    auto it = m_data.find(receiver);
    // A name with no stored data leaves the canvases as they are.
    if (it == m_data.end()) {
        return;
    }
    const Shown& shown = it->second;
    // The lambdas capture shown and receiver by reference; showIn calls each at once, while the
    // map entry is still in place.
    showIn(*m_power,
           [&] { return charts::characterizationChart(shown.data, ChartView::CompressionPower); });
    showIn(*m_phase,
           [&] { return charts::characterizationChart(shown.data, ChartView::CompressionPhase); });
    showIn(*m_overlay, [&] {
        // The thrown text becomes the comparison tab's message through showIn.
        if (!shown.earlier) {
            throw std::string("No backup holds an earlier characterization of receiver " +
                              receiver.toStdString());
        }
        return charts::comparisonChart(shown.data, *shown.earlier, ChartView::CompressionPower);
    });
}

}  // namespace qtui

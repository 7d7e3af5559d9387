#pragma once

// The plots of the characterized receivers: one entry per receiver, with a view of the
// compression power, one of the compression phase and one of the power over the
// characterization it replaced, a readout of the value under the cursor and a button that
// saves the chart shown. A window of its own without a parent, a page of the main window with
// one.

#include <QWidget>
#include <map>
#include <optional>
#include <string>

#include "frontends/qt/CharacterizationChart.h"
#include "frontends/qt/ChartCanvas.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qtui {

class CharacterizationWindow : public QWidget {
    Q_OBJECT
  public:
    explicit CharacterizationWindow(QWidget* parent = nullptr);

    // Adds (or replaces) the receiver's characterization and shows it; earlier: the one it
    // replaced, when a backup holds it.
    void showCharacterization(const std::string& receiver, const CharacterizationData& data,
                              const std::optional<CharacterizationData>& earlier = std::nullopt);

    QStringList receivers() const;
    QString currentReceiver() const;
    ChartCanvas& powerView() const { return *m_power; }
    ChartCanvas& phaseView() const { return *m_phase; }
    ChartCanvas& overlayView() const { return *m_overlay; }
    QTabWidget& tabs() const { return *m_tabs; }
    QLabel& readout() const { return *m_readout; }
    // Asks for a file name and saves the chart of the tab shown.
    void saveShownChart();

  Q_SIGNALS:
    // A receiver's characterization has just been added: a host shows the page.
    void characterizationShown(const QString& receiver);

  private:
    void select(const QString& receiver);

    QComboBox* m_receivers;
    QTabWidget* m_tabs;
    ChartCanvas* m_power;
    ChartCanvas* m_phase;
    ChartCanvas* m_overlay;
    QLabel* m_readout;
    QPushButton* m_save;
    struct Shown {
        CharacterizationData data;
        std::optional<CharacterizationData> earlier;
    };
    std::map<QString, Shown> m_data;
};

}  // namespace qtui

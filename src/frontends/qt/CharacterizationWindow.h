#pragma once

// The plots of the characterized receivers: one entry per receiver, with a view of the
// compression power and one of the compression phase. A window of its own without a
// parent, a page of the main window with one.

#include <QWidget>
#include <map>
#include <string>

#include "frontends/qt/CharacterizationData.h"

class QComboBox;
class QTabWidget;
class QChartView;

namespace qtui {

class CharacterizationWindow : public QWidget {
    Q_OBJECT
  public:
    explicit CharacterizationWindow(QWidget* parent = nullptr);

    // Adds (or replaces) the receiver's characterization and shows it.
    void showCharacterization(const std::string& receiver, const CharacterizationData& data);

    QStringList receivers() const;
    QString currentReceiver() const;
    QChartView& powerView() const { return *m_power; }
    QChartView& phaseView() const { return *m_phase; }
    QTabWidget& tabs() const { return *m_tabs; }

  Q_SIGNALS:
    // A receiver's characterization has just been added: a host shows the page.
    void characterizationShown(const QString& receiver);

  private:
    void select(const QString& receiver);

    QComboBox* m_receivers;
    QTabWidget* m_tabs;
    QChartView* m_power;
    QChartView* m_phase;
    std::map<QString, CharacterizationData> m_data;
};

}  // namespace qtui

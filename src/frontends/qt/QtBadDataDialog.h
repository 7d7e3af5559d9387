#pragma once

// The bad-data dialog as a window: the prompt and the retest button are relabelled for the
// receiver; the retest button shows its "Please Note" box, owned by this dialog, before the
// dialog ends. Closing the window counts as "Don't retest". The template's controls keep
// their places, each button widened and centred where its text needs more room; beside
// them, when the judgement said why, the failed criteria by frequency and a plot of the
// compression points found at the failing frequencies.

#include <QDialog>

#include "app/RcvrCharBadDlg.h"
#include "platform/OperatorUi.h"

class QChartView;
class QLabel;
class QPushButton;

namespace qtui {

class QtBadDataDialog : public QDialog {
    Q_OBJECT
  public:
    QtBadDataDialog(app::RcvrCharBadDlg& model, platform::OperatorUi& ui,
                    QWidget* parent = nullptr);

    platform::BadDataChoice choice() const { return m_model.choice(); }
    // The reasons and the plot; null without a report.
    QLabel* reason() const { return m_reason; }
    QChartView* plot() const { return m_plot; }

  private:
    QWidget* makeTemplatePanel();
    void press(platform::BadDataChoice button);

    app::RcvrCharBadDlg& m_model;
    platform::OperatorUi& m_ui;
    QLabel* m_reason = nullptr;
    QChartView* m_plot = nullptr;
};

}  // namespace qtui

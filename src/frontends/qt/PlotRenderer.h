#pragma once

// Draws a chart's SVG into a PNG without a display, so that both formats show the same chart.

#include <QSize>
#include <filesystem>
#include <memory>

#include "charts/ChartModel.h"
#include "frontends/qt/CharacterizationChart.h"

class QApplication;

namespace qtui {

// Makes sure a QApplication exists for the lifetime of the scope. When none exists it
// creates one on the offscreen platform, so charts render on machines without a display, and
// keeps Qt's own warnings (a missing XDG_RUNTIME_DIR, fonts) from the user's terminal.
class OffscreenApplicationScope {
  public:
    OffscreenApplicationScope();
    ~OffscreenApplicationScope();
    OffscreenApplicationScope(const OffscreenApplicationScope&) = delete;
    OffscreenApplicationScope& operator=(const OffscreenApplicationScope&) = delete;

  private:
    std::unique_ptr<QApplication> m_app;
};

inline constexpr QSize kDefaultPlotSize{1000, 600};

// Needs a QApplication (OffscreenApplicationScope). Raises an error text naming the file when
// it cannot be written; an earlier file of that name is then left as it was.
void writeChartPng(const charts::ChartModel& model, const std::filesystem::path& output,
                   QSize size);

}  // namespace qtui

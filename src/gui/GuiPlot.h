#pragma once

// rcvrchar-gui plot: a characterization chart drawn into a file without a display.

#include "cli/PlotOptions.h"

namespace gui {

int plot(const cli::PlotOptions& options);

}  // namespace gui

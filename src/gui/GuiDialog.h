#pragma once

// The "Receiver Characterization" dialog in a desktop window.

#include "cli/AnalyzerOptions.h"

namespace gui {

// Exit status as the dialog's: 0 Exit or Close, 1 an error ended it, or no display (the
// reason on standard error).
int runGuiDialog(const cli::AnalyzerOptions& options);

}  // namespace gui

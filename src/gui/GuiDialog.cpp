#include "gui/GuiDialog.h"

#include <iostream>
#include <memory>

#include "frontends/qt/QtDialogFrontEnd.h"
#include "platform/RunSignals.h"
#include "sim/SimulatedAnalyzer.h"

namespace gui {

int runGuiDialog(const cli::AnalyzerOptions& options) {
    // Refuse before the analyzer session changes anything when no window can be opened.
    if (auto reason = qtui::missingDisplay()) {
        std::cerr << "rcvrchar --gui: " << *reason
                  << "; run rcvrchar without --gui for the console front end\n";
        return 1;
    }
    cli::AnalyzerSession session(options);
    // The dialog reads "RcvrChar.dat" and writes its files in the current directory.
    std::filesystem::current_path(session.workingDirectory());
    platform::RunSignals signals;
    qtui::QtSetup setup{
        .clock = session.clock(),
        .paths = session.paths(),
        .processes = session.processes(),
        .signals = signals,
        .workingDirectory = std::filesystem::current_path(),
        .wrapUi = [&session](platform::OperatorUi& frontEnd) { return session.wrapUi(frontEnd); },
        .onWindow = nullptr,
        .instrument = session.identification(),
        .analyzer = options.analyzer};
    return qtui::runQtDialog(setup);
}

}  // namespace gui

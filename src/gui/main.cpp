// rcvrchar-gui: the dialog in a desktop window (what `rcvrchar --gui` runs) and `plot`.

#include <QtGlobal>
#include <iostream>

#include "cli/GuiCommandLine.h"
#include "cli/UsageError.h"
#include "cli/VersionText.h"
#include "cli/WorkFolderLock.h"
#include "gui/GuiDialog.h"
#include "gui/GuiPlot.h"
#include "platform/ErrorText.h"

int main(int argc, char** argv) {
    CLI::App app;
    app.name("rcvrchar-gui");
    app.set_version_flag(
        "--version",
        cli::versionText("rcvrchar-gui",
                         std::string("  Qt " QT_VERSION_STR " (running ") + qVersion() + ")\n"));
    cli::GuiCommandLine line;
    cli::defineGuiCommandLine(app, line);
    try {
        app.parse(argc, argv);
        // It runs inside this try so that a parse error it throws is reported by exitOnParseError
        // like any other bad command line.
        cli::refuseDialogOptionsBeforeCommand(app);
    } catch (const CLI::ParseError& e) {
        return cli::exitOnParseError(app, e, "rcvrchar-gui");
    }
    try {
        // Only the dialog takes the work folder locks; a plot never does, and the locks are held
        // until runGuiDialog returns.
        if (line.plotCommand->parsed()) {
            return gui::plot(line.plot);
        }
        const cli::WorkFolderLocks locks(line.analyzer, "the dialog");
        return gui::runGuiDialog(line.analyzer);
    } catch (...) {
        std::cerr << platform::currentErrorText() << "\n";
        return 1;
    }
}

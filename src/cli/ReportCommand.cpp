// rcvrchar report [--workdir DIR] [--run HISTORY_FOLDER] -o report.html: one self-contained page
// of what a dialog run did, from its run.json.

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "cli/CommandFiles.h"
#include "cli/CommandRegistry.h"
#include "platform/WholeFile.h"
#include "report/RunReport.h"

namespace {

// CLI11 fills these fields while parsing. Only the action reads them: workdir defaults to the
// current folder, and run stays empty unless --run is given.
struct ReportOptions {
    std::string workdir = ".";
    std::string run;
    std::string output;
};

cli::CommandRegistration registration("report", [](CLI::App& app) -> std::function<int()> {
    app.description(
        "Write one self-contained HTML page of a dialog run (its run.json): the instrument, the "
        "receivers' outcomes, compression points, charts, overlays with what was replaced, "
        "warnings");
    // Held through a shared_ptr because CLI11 writes these fields during parsing, after this setup
    // lambda has returned, and the action reads them later still.
    auto options = std::make_shared<ReportOptions>();
    app.add_option("--workdir", options->workdir,
                   "The working folder of the run (raw files, backups/); default: here");
    app.add_option("--run", options->run,
                   "A history folder (history/<date>-<time>) whose run.json to report; default: "
                   "the working folder's run.json, the latest run");
    app.add_option("-o,--output", options->output, "The page to write, e.g. report.html")
        ->required();
    return [options]() -> int {
        const std::filesystem::path workdir = options->workdir;
        // Without --run, run.json is looked for in the working folder itself. With --run, the
        // history folder takes its place, but the working folder is still what the page builder
        // gets below.
        const std::filesystem::path runFolder =
            options->run.empty() ? workdir : std::filesystem::path(options->run);
        const auto recordFile = runFolder / storage::kRunRecordFile;
        cli::requireInputFile(recordFile.string(), "report",
                              "a dialog run writes run.json into its working folder and its "
                              "history folder; give --workdir or --run");
        // An existing folder given as -o is refused before any record is read. A path that does
        // not exist yet passes.
        if (std::filesystem::is_directory(options->output)) {
            throw std::string("report -o: " + options->output +
                              " is a folder; name the page to write, e.g. report.html");
        }
        const auto record = storage::readRunRecord(recordFile);
        platform::writeWholeFile(
            options->output, report::runReportHtml(record, {workdir, recordFile}), "the report");
        std::cout << "Wrote " << options->output << "\n";
        return 0;
    };
});

}  // namespace

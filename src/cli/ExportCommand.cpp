// `rcvrchar export`: reads the analyzer's catalog and writes every stored characterization
// into "RcvrChar_<flash name>_Exported.txt" in the working directory, without asking (the
// command is the consent). Prints the local paths of the files written; a receiver that cannot be
// exported is named with the reason, and the others are still exported.

#include <iostream>
#include <nlohmann/json.hpp>

#include "analyzer/NetworkAnalyzerClass.h"
#include "cli/AnalyzerOptions.h"
#include "cli/CommandRegistry.h"
#include "cli/WorkFolderLock.h"
#include "platform/ScriptedOperatorUi.h"
#include "storage/ExportCals.h"
#include "storage/FlashCatalog.h"
#include "storage/FlashCommandLog.h"

namespace {

// Every receiver an analyzer can hold, in the configuration's order. The low-frequency
// extensions keep their data in the reference receivers' port files on millimetre-wave
// systems, so there they would only repeat R1 to R4.
std::vector<std::string> allReceivers(bool millimetreWave) {
    std::vector<std::string> names = {"R1", "R2", "R3", "R4", "A", "B", "C", "D"};
    if (!millimetreWave) {
        for (const char* r : {"R1", "R2", "R3", "R4"}) {
            names.push_back(std::string(r) + " LOW FREQUENCY EXTENSION");
        }
    }
    return names;
}

struct ExportOptions {
    cli::AnalyzerOptions analyzer;
    bool json = false;
};

int exportStored(const ExportOptions& exportOptions) {
    const cli::AnalyzerOptions& options = exportOptions.analyzer;
    const cli::WorkFolderLocks locks(options, "export");
    cli::AnalyzerSession session(options);
    // No operator: any box the analyzer raises ends the command with its text.
    platform::ScriptedOperatorUi ui;
    CNetworkAnalyzer analyzer("", ui, session.clock());
    if (analyzer.quitRequested()) {
        throw std::string("The analyzer application could not be reached");
    }
    analyzer.readmodel(true);
    storage::FlashCommandLog log(session.paths());
    storage::StorageContext context{analyzer, ui, session.clock(), session.paths(), log};

    const auto receivers = allReceivers(analyzer.ismmwave());
    storage::CatalogFindings findings;
    storage::catalogFlash(context, session.processes(), receivers, findings);
    const auto report = storage::exportEveryStoredCal(context, receivers, findings);
    const int status = report.failures.empty() ? 0 : 1;
    // "DIR/." as DIR.
    auto folder = session.workingDirectory().lexically_normal();
    if (!folder.has_filename()) {
        folder = folder.parent_path();
    }
    if (exportOptions.json) {
        nlohmann::ordered_json files = nlohmann::ordered_json::array();
        for (const auto& file : report.files) {
            files.push_back((folder / file).string());
        }
        nlohmann::ordered_json failures = nlohmann::ordered_json::array();
        for (const auto& failure : report.failures) {
            failures.push_back({{"receiver", failure.receiver}, {"reason", failure.reason}});
        }
        std::cout << nlohmann::ordered_json{{"workdir", folder.string()},
                                            {"files", files},
                                            {"failures", failures},
                                            {"status", status}}
                         .dump()
                  << "\n";
    } else {
        for (const auto& file : report.files) {
            std::cout << "Wrote " << (folder / file).string() << "\n";
        }
    }
    if (report.failures.empty()) {
        if (report.files.empty()) {
            std::cerr << "The analyzer holds no characterization\n";
        }
        return 0;
    }
    std::string failed;
    for (const auto& failure : report.failures) {
        std::cerr << "Receiver " << failure.receiver << " was not exported: " << failure.reason
                  << "\n";
        failed += (failed.empty() ? "" : ", ") + failure.receiver;
    }
    std::cerr << "The export failed for " << failed << " (no file written for "
              << (report.failures.size() == 1 ? "it" : "them") << "); "
              << (report.files.empty() ? std::string("nothing was exported")
                                       : std::to_string(report.files.size()) + " export file" +
                                             (report.files.size() == 1 ? " was" : "s were") +
                                             " written, listed on standard output")
              << "\n";
    return 1;
}

const cli::CommandRegistration registration("export", [](CLI::App& app) {
    app.description(
        "Export every characterization the analyzer holds to text files in the working "
        "directory; prints the path of each file written\n"
        "Exit status: 0 every stored characterization exported (or none stored), 1 some could "
        "not be (named on standard error) or an error, 64 a usage error.");
    auto options = std::make_shared<ExportOptions>();
    cli::addAnalyzerOptions(app, options->analyzer);
    app.add_flag("--json", options->json,
                 "print one JSON object: the working directory, the files written, the "
                 "receivers that failed and why");
    return [options] { return exportStored(*options); };
});

}  // namespace

#include "cli/UsageError.h"

#include <iostream>

namespace cli {

int exitOnParseError(CLI::App& app, const CLI::ParseError& error, const std::string& program) {
    if (dynamic_cast<const CLI::CallForHelp*>(&error) != nullptr ||
        dynamic_cast<const CLI::CallForAllHelp*>(&error) != nullptr ||
        dynamic_cast<const CLI::CallForVersion*>(&error) != nullptr) {
        return app.exit(error);
    }
    constexpr int kUsageStatus = 64;
    std::string command = program;
    for (const CLI::App* sub : app.get_subcommands()) {
        command += " " + sub->get_name();
    }
    std::cerr << program << ": " << error.what() << "\nRun '" << command << " --help' for usage.\n";
    return kUsageStatus;
}

}  // namespace cli

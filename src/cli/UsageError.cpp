/*
 * Decides how a refused command line ends and refuses dialog options given before a subcommand's
 * name. Help and version requests are handed back to CLI11. Any other parse error prints one
 * message with a hint to the --help of the parsed subcommand chain and returns status 64.
 */
#include "cli/UsageError.h"

#include <cstdlib>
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
    // get_subcommands lists the parsed subcommands, so the hint reads, for example, "rcvrchar
    // reprocess --help".
    for (const CLI::App* sub : app.get_subcommands()) {
        command += " " + sub->get_name();
    }
    std::cerr << program << ": " << error.what() << "\nRun '" << command << " --help' for usage.\n";
    return kUsageStatus;
}

void refuseDialogOptionsBeforeCommand(const CLI::App& app) {
    const auto commands = app.get_subcommands();
    if (commands.empty()) {
        return;
    }
    for (const CLI::Option* option : app.get_options()) {
        const std::string& variable = option->get_envname();
        const char* value = variable.empty() ? nullptr : std::getenv(variable.c_str());
        // An option counts as coming from the environment when its single result equals its
        // variable's value. Only such options pass; any other counted top-level option throws once
        // a subcommand was given.
        const bool fromEnvironment =
            value != nullptr && option->results() == std::vector<std::string>{value};
        if (option->count() > 0 && !fromEnvironment) {
            throw CLI::ValidationError(option->get_name(),
                                       "an option of the dialog, not of the command " +
                                           commands.front()->get_name() +
                                           ": give the command's options after its name");
        }
    }
}

}  // namespace cli

/*
 * Entry point of rcvrchar. It builds a CLI11 app from the command registry and parses the command
 * line. It then runs the action of the first parsed subcommand, or else the unnamed entry's
 * action, or else prints help. Parse errors become usage statuses; an exception from an action
 * prints its text and exits with status 1.
 */
#include <iostream>

#include "cli/CommandRegistry.h"
#include "cli/UsageError.h"
#include "cli/VersionText.h"
#include "platform/ErrorText.h"

int main(int argc, char** argv) {
    CLI::App app{"rcvrchar: receiver characterization for TVA network analyzers"};
    app.set_version_flag("--version", cli::versionText("rcvrchar"));
    std::function<int()> mainAction;
    std::vector<std::pair<CLI::App*, std::function<int()>>> subcommands;
    for (auto& entry : cli::commandRegistry()) {
        // An entry with an empty name configures the top-level app itself and supplies the action
        // run when no subcommand was given.
        if (entry.name.empty()) {
            mainAction = entry.setup(app);
        } else {
            subcommands.emplace_back(nullptr, nullptr);
            auto* sub = app.add_subcommand(entry.name);
            subcommands.back() = {sub, entry.setup(*sub)};
        }
    }
    try {
        app.parse(argc, argv);
        cli::refuseDialogOptionsBeforeCommand(app);
    } catch (const CLI::ParseError& e) {
        return cli::exitOnParseError(app, e, "rcvrchar");
    }
    try {
        // The subcommands are checked in registry order, and the first one parsed wins.
        for (auto& [sub, action] : subcommands) {
            if (sub->parsed()) {
                return action();
            }
        }
        if (mainAction) {
            return mainAction();
        }
        std::cout << app.help();
        return 0;
    } catch (...) {
        std::cerr << platform::currentErrorText() << "\n";
        return 1;
    }
}

#include <cstdlib>
#include <iostream>

#include "cli/CommandRegistry.h"
#include "cli/UsageError.h"
#include "cli/VersionText.h"
#include "platform/ErrorText.h"

namespace {

// An option of the dialog given before a command's name would be silently ignored by the
// command. One that only repeats its environment variable changes nothing.
const CLI::Option* dialogOptionGiven(const CLI::App& app) {
    for (const CLI::Option* option : app.get_options()) {
        const std::string& variable = option->get_envname();
        const char* value = variable.empty() ? nullptr : std::getenv(variable.c_str());
        const bool fromEnvironment =
            value != nullptr && option->results() == std::vector<std::string>{value};
        if (option->count() > 0 && !fromEnvironment) {
            return option;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"rcvrchar: receiver characterization for TVA network analyzers"};
    app.set_version_flag("--version", cli::versionText("rcvrchar"));
    std::function<int()> mainAction;
    std::vector<std::pair<CLI::App*, std::function<int()>>> subcommands;
    for (auto& entry : cli::commandRegistry()) {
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
        const auto* given = app.get_subcommands().empty() ? nullptr : dialogOptionGiven(app);
        if (given != nullptr) {
            throw CLI::ValidationError(given->get_name(),
                                       "an option of the dialog, not of the command " +
                                           app.get_subcommands().front()->get_name() +
                                           ": give the command's options after its name");
        }
    } catch (const CLI::ParseError& e) {
        return cli::exitOnParseError(app, e, "rcvrchar");
    }
    try {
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

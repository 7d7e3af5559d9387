/*
 * Collects the subcommands from static CommandRegistration objects. Because the list is a
 * function-local static, it exists before the first one adds to it.
 */
#include "cli/CommandRegistry.h"

namespace cli {

std::vector<CommandEntry>& commandRegistry() {
    static std::vector<CommandEntry> entries;
    return entries;
}

CommandRegistration::CommandRegistration(std::string name, CommandSetup setup) {
    commandRegistry().push_back({std::move(name), std::move(setup)});
}

}  // namespace cli

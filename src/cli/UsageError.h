#pragma once

// How both executables end on a command line CLI11 refused.

#include <CLI/CLI.hpp>
#include <string>

namespace cli {

// Help and version are printed as CLI11 prints them (status 0); any other refusal is a usage
// error: "PROGRAM: WHAT", a hint to the failing command's --help, and EX_USAGE (64).
int exitOnParseError(CLI::App& app, const CLI::ParseError& error, const std::string& program);

// An option of the dialog given before a command's name would be silently ignored by the
// command: it is refused as a usage error. One that only repeats its environment variable
// changes nothing and passes.
void refuseDialogOptionsBeforeCommand(const CLI::App& app);

}  // namespace cli

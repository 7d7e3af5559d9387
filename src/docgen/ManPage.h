#pragma once

// A section 1 manual page made from a command's CLI11 definitions (name, synopsis, commands,
// options, environment) and its hand-written source (description, exit status, files,
// examples).

#include <CLI/CLI.hpp>
#include <map>
#include <string>

#include "docgen/ManSource.h"

namespace docgen {

struct PageOptions {
    std::string page;     // "rcvrchar-serve"
    std::string command;  // "rcvrchar serve"
    std::string version;  // "13.55.06.0"
    // Subcommands that have pages of their own are listed and referred to; the others are
    // described on this page.
    bool subcommandPages = false;
    // The NAME lines of those pages, by command; the command's description otherwise.
    std::map<std::string, std::string> commandSummaries;
};

std::string manPage(const CLI::App& app, const PageOptions& options, const ManSource& source);

// The name a value of the option is written as: PIXELS, TEXT, INT, virtual|real.
std::string valueName(const CLI::Option& option);

// The option's names, long ones first: "--output, -o".
std::string optionNames(const CLI::Option& option);

}  // namespace docgen

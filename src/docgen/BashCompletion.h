#pragma once

// A bash completion function made from a program's CLI11 definitions: its commands, each
// command's options, and for option values the shipped scenarios, receiver names, the choices
// a validator allows, folders or files.

#include <CLI/CLI.hpp>
#include <string>

namespace docgen {

// The script for `program` (complete -F _NAME program).
std::string bashCompletion(const CLI::App& app, const std::string& program);

}  // namespace docgen

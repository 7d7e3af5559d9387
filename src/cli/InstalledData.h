#pragma once

// Where the shipped data (sample configuration, scenarios) lives: under the installation
// prefix beside the executable, or in the source tree for an executable run from its build.

#include <filesystem>
#include <string>

namespace cli {

// The folder holding RcvrChar.dat and scenarios/; raises an error text when neither the
// installed nor the source folder exists.
std::filesystem::path dataFolder();

// The scenario file a "sim:" argument names: a path as given when that file exists, otherwise
// a shipped scenario by name ("default" or "default.json"). Raises an error text listing the
// shipped scenarios when there is no such file.
std::filesystem::path scenarioFile(const std::string& name);

}  // namespace cli

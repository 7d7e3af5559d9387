#pragma once

// What --version prints: the program's version, the checkout it was built from and the
// versions of the libraries built into it.

#include <string>

namespace cli {

// "PROGRAM VERSION (git DESCRIBE)" and a line per library, without a final newline;
// `extraLibraries` (lines such as "  Qt 6.4.2\n") are added by executables that link more.
std::string versionText(const std::string& program, const std::string& extraLibraries = "");

}  // namespace cli

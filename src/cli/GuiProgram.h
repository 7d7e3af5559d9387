#pragma once

// The desktop window and the charts live in their own executable, rcvrchar-gui, so that a
// station without a display needs no Qt. rcvrchar hands --gui and plot over to it.

#include <string>
#include <vector>

namespace cli {

// Replaces this process with rcvrchar-gui and the arguments: the one beside this executable
// (installed or built together), else the one on PATH. Returns only when there is none, after
// telling on standard error to install rcvrchar-gui; the exit status is then 1.
int runGuiProgram(const std::string& what, const std::vector<std::string>& arguments);

}  // namespace cli

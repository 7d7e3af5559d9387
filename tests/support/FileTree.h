#pragma once

// What the end-to-end tests compare after a run, and how they run its shell scripts.

#include <filesystem>
#include <map>
#include <string>

#include "TempDir.h"

namespace testsupport {

// Every regular file under root, by its path relative to root, with its bytes; none when
// root does not exist.
std::map<std::string, std::string> filesUnder(const std::filesystem::path& root);

// The only folder in dir, or an empty path.
std::filesystem::path onlyFolderIn(const std::filesystem::path& dir);

// Runs the shell command inside dir; its exit status, or -1 when it did not exit.
int shellIn(const TempDir& dir, const std::string& command);

}  // namespace testsupport

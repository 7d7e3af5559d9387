#pragma once

// Files an operator names as input (a configuration, a CSV, a data file, a script) and folders
// the tool writes in: what keeps them from being used, in words that give the local path, so
// that the message says where to look whatever relative name was typed.

#include <filesystem>
#include <string>

namespace platform {

// Empty when path is a readable file with at least one byte; otherwise "<local path> does not
// exist", "... is a folder, not a file", "... is empty" or "... cannot be read: <reason>".
std::string inputFileProblem(const std::filesystem::path& path);

// Empty when path is a folder the process can create files in; otherwise "<local path> does
// not exist", "... is not a folder" or "... is not writable: <reason>".
std::string writableFolderProblem(const std::filesystem::path& path);

}  // namespace platform

/*
 * Checks a file the operator names as input, or a folder the tool must write in, and returns an
 * empty string when it can be used or else one sentence that starts with the absolute, normalized
 * path and says what is wrong; each check stops at the first problem found.
 */
#include "platform/PathProblem.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

// Resolves against the current folder and drops "." and ".." parts, so "../in/a.csv" typed in
// /work/run reads "/work/in/a.csv"; when absolute fails, the path is shown as typed.
std::string localPath(const std::filesystem::path& path) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    return (ec ? path : absolute.lexically_normal()).string();
}

}  // namespace

std::string inputFileProblem(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Tested ahead of ec so that a missing path gets its own message whether or not status also
    // set an error.
    if (status.type() == std::filesystem::file_type::not_found) {
        return localPath(path) + " does not exist";
    }
    if (ec) {
        return localPath(path) + " cannot be read: " + ec.message();
    }
    if (status.type() == std::filesystem::file_type::directory) {
        return localPath(path) + " is a folder, not a file";
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return localPath(path) + " cannot be read: " + std::strerror(errno);
    }
    // A pipe or a device has no size worth asking for; one byte tells empty from not.
    if (in.peek() == std::ifstream::traits_type::eof()) {
        return localPath(path) + " is empty";
    }
    return {};
}

std::string writableFolderProblem(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        return localPath(path) + " does not exist";
    }
    if (status.type() != std::filesystem::file_type::directory) {
        return localPath(path) + " is not a folder";
    }
    // Creating files in a folder needs both write and search permission on it.
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
        return localPath(path) + " is not writable: " + std::strerror(errno);
    }
    return {};
}

}  // namespace platform

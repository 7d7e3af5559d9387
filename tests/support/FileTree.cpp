/*
 * Helpers that snapshot a directory tree as relative path to content, find a directory's single
 * entry, and run a shell command in a temporary directory.
 */
#include "FileTree.h"

#include <sys/wait.h>

#include <cstdlib>
#include <vector>

namespace testsupport {

std::map<std::string, std::string> filesUnder(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    if (!std::filesystem::exists(root)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            // Keys relative to root, such as "sub/a.txt", let trees in different places compare
            // equal.
            files[std::filesystem::relative(entry.path(), root).string()] = readFile(entry.path());
        }
    }
    return files;
}

std::filesystem::path onlyFolderIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> folders;
    std::error_code ec;
    // Any entry counts, files too; a missing or unreadable dir sets ec and yields no entries,
    // hence the empty path.
    for (const auto& item : std::filesystem::directory_iterator(dir, ec)) {
        folders.push_back(item.path());
    }
    return folders.size() == 1 ? folders[0] : std::filesystem::path();
}

int shellIn(const TempDir& dir, const std::string& command) {
    const int status = std::system(("cd '" + dir.path().string() + "' && " + command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport

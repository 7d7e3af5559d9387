/*
 * Hands this process over to the rcvrchar-gui executable. runGuiProgram first tries the copy in
 * the folder of the running executable, found through /proc/self/exe, then a PATH search. execute
 * returns only when exec failed, giving back errno. Only ENOENT moves on to the next try or to the
 * install hint; any other error is printed with its text.
 */
#include "cli/GuiProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace cli {
namespace {

constexpr const char* kGuiProgram = "rcvrchar-gui";

int execute(const std::string& program, const std::vector<std::string>& arguments, bool search) {
    std::vector<char*> argv;
    // argv[0] is always "rcvrchar-gui", whichever path is executed.
    argv.push_back(const_cast<char*>(kGuiProgram));
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // exec replaces the process without flushing stdio, so anything still buffered for standard
    // output would be lost.
    std::cout.flush();
    if (search) {
        ::execvp(program.c_str(), argv.data());
    } else {
        ::execv(program.c_str(), argv.data());
    }
    return errno;
}

}  // namespace

int runGuiProgram(const std::string& what, const std::vector<std::string>& arguments) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    int failure = ENOENT;
    if (!error) {
        const auto beside = self.parent_path() / kGuiProgram;
        // A copy that is missing or not executable leaves failure at ENOENT, so the PATH search
        // still runs.
        if (::access(beside.c_str(), X_OK) == 0) {
            failure = execute(beside.string(), arguments, false);
        }
    }
    if (failure == ENOENT) {
        failure = execute(kGuiProgram, arguments, true);
    }
    if (failure == ENOENT) {
        std::cerr << "rcvrchar " << what
                  << ": the desktop window and the charts are in the separate program "
                     "rcvrchar-gui, which is not installed; install the package rcvrchar-gui "
                     "(apt install rcvrchar-gui)\n";
    } else {
        std::cerr << "rcvrchar " << what << ": cannot start " << kGuiProgram << ": "
                  << std::strerror(failure) << "\n";
    }
    return 1;
}

}  // namespace cli

/*
 * Runs the built rcvrchar binary through the shell inside a temporary directory, with standard
 * input from a file there, and collects its exit status, standard output and standard error.
 */
#include "RunRcvrchar.h"

#include <unistd.h>

#include <cstdlib>

namespace clitest {
namespace {

CommandRun runWith(const std::string& launcher, const testsupport::TempDir& dir,
                   const std::string& arguments, const std::string& input) {
    // The file names in dir are fixed: a second run there overwrites the first run's stdin.txt,
    // out.txt and err.txt.
    testsupport::writeFile(dir / "stdin.txt", input);
    // Settings of the developer's own shell never reach the program under test.
    const std::string command = "cd '" + dir.path().string() +
                                "' && env -u RCVRCHAR_ANALYZER -u RCVRCHAR_WORKDIR " + launcher +
                                "'" RCVRCHAR_BINARY_DIR "/bin/rcvrchar' " + arguments +
                                " <stdin.txt >out.txt 2>err.txt";
    // A run ended by a signal reports status -1.
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, testsupport::readFile(dir / "out.txt"),
            testsupport::readFile(dir / "err.txt")};
}

}  // namespace

CommandRun runRcvrchar(const testsupport::TempDir& dir, const std::string& arguments,
                       const std::string& input) {
    return runWith("", dir, arguments, input);
}

// setpriv to user and group 65534 is used only when the effective user is root; other users run
// the binary as themselves.
CommandRun runRcvrcharUnprivileged(const testsupport::TempDir& dir, const std::string& arguments,
                                   const std::string& input) {
    // Root writes through any folder's permissions; user nobody does not.
    return runWith(::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "",
                   dir, arguments, input);
}

}  // namespace clitest

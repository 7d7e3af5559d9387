#pragma once

// Runs the built executable as a user would, from inside a temporary directory.

#include <string>

#include "TempDir.h"

namespace clitest {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// arguments are shell-quoted already; standard input comes from the text given.
CommandRun runRcvrchar(const testsupport::TempDir& dir, const std::string& arguments,
                       const std::string& input = "");

// The same as a user without privileges, so that folder permissions hold.
CommandRun runRcvrcharUnprivileged(const testsupport::TempDir& dir, const std::string& arguments,
                                   const std::string& input = "");

}  // namespace clitest

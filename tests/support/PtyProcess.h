#pragma once

// A program run on a pseudo-terminal, as a person at a terminal runs it: what it writes is
// read as the screen's bytes, keys are typed into it, and Ctrl-C reaches it through the
// terminal's line discipline.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class PtyProcess {
  public:
    // Runs program with arguments in directory, on a 120x40 terminal with TERM=xterm.
    PtyProcess(const std::filesystem::path& directory, const std::string& program,
               const std::vector<std::string>& arguments);
    // Kills the program when it still runs.
    ~PtyProcess();
    PtyProcess(const PtyProcess&) = delete;
    PtyProcess& operator=(const PtyProcess&) = delete;

    void type(const std::string& keys);
    // Reads until text appears after the place the previous wait found its text; false when
    // it does not within timeout (or the program ended first).
    bool waitFor(const std::string& text,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // The exit status once the program has ended within timeout; -1 otherwise.
    int exitStatus(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Every byte the program has written so far.
    const std::string& screen() const { return m_screen; }

  private:
    // Reads what is there within timeout; false at the end of the output.
    bool readSome(std::chrono::milliseconds timeout);

    pid_t m_pid = -1;
    int m_master = -1;
    std::string m_screen;
    std::size_t m_mark = 0;
    int m_status = -1;
};

}  // namespace testsupport

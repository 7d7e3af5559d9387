/*
 * Runs a program on a pseudo-terminal and talks to it through the master side: type writes keys,
 * readSome collects output into the screen, waitFor scans that screen from a moving mark, and
 * exitStatus reaps the child while draining output. The destructor kills and reaps a child whose
 * status was never collected.
 */
#include "PtyProcess.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace testsupport {

PtyProcess::PtyProcess(const std::filesystem::path& directory, const std::string& program,
                       const std::vector<std::string>& arguments) {
    winsize size{};
    size.ws_row = 40;
    size.ws_col = 120;
    // Everything the child needs is prepared before the fork: it only changes directory and
    // executes.
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const std::string folder = directory.string();
    // The child gets the terminal's slave side as its standard streams; the parent keeps the
    // master descriptor.
    m_pid = ::forkpty(&m_master, nullptr, nullptr, &size);
    if (m_pid < 0) {
        throw std::runtime_error("forkpty failed");
    }
    if (m_pid == 0) {
        ::setenv("TERM", "xterm", 1);
        // If chdir fails or execv returns, the child exits with 127 through _exit, so it runs none
        // of the parent's exit handlers.
        if (::chdir(folder.c_str()) == 0) {
            ::execv(argv[0], argv.data());
        }
        ::_exit(127);
    }
}

PtyProcess::~PtyProcess() {
    if (m_status < 0 && m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (m_master >= 0) {
        ::close(m_master);
    }
}

void PtyProcess::type(const std::string& keys) {
    std::size_t done = 0;
    while (done < keys.size()) {
        const ssize_t wrote = ::write(m_master, keys.data() + done, keys.size() - done);
        if (wrote <= 0) {
            return;
        }
        done += static_cast<std::size_t>(wrote);
    }
}

bool PtyProcess::readSome(std::chrono::milliseconds timeout) {
    pollfd request{m_master, POLLIN, 0};
    // A timeout or a poll error counts as no output yet, not as the end.
    if (::poll(&request, 1, static_cast<int>(timeout.count())) <= 0) {
        return true;
    }
    char chunk[4096];
    const ssize_t got = ::read(m_master, chunk, sizeof chunk);
    if (got <= 0) {
        // EIO: the program has closed the terminal.
        return false;
    }
    m_screen.append(chunk, static_cast<std::size_t>(got));
    return true;
}

bool PtyProcess::waitFor(const std::string& text, std::chrono::milliseconds timeout) {
    const auto giveUp = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Searching from m_mark means each wait needs a new occurrence: waiting twice for a prompt
        // needs two prompts on screen.
        if (const auto at = m_screen.find(text, m_mark); at != std::string::npos) {
            m_mark = at + text.size();
            return true;
        }
        if (std::chrono::steady_clock::now() > giveUp || !readSome(std::chrono::milliseconds(50))) {
            return false;
        }
    }
}

int PtyProcess::exitStatus(std::chrono::milliseconds timeout) {
    const auto giveUp = std::chrono::steady_clock::now() + timeout;
    while (m_status < 0 && std::chrono::steady_clock::now() < giveUp) {
        // Draining the output keeps a program that writes from blocking on a full terminal.
        const bool open = readSome(std::chrono::milliseconds(20));
        int raw = 0;
        if (::waitpid(m_pid, &raw, WNOHANG) == m_pid) {
            // Death by a signal reads like a shell status: SIGKILL, signal 9, gives 137.
            m_status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        } else if (!open) {
            // After the output ends, readSome returns at once, so this pause keeps the loop from
            // spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return m_status;
}

}  // namespace testsupport

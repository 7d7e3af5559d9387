#include "frontends/console/TerminalInput.h"

#include <poll.h>
#include <unistd.h>

#include <cstdlib>
// readline.h needs FILE declared first.
#include <readline/history.h>
#include <readline/readline.h>
#include <cstdio>

namespace console {

namespace {
std::deque<std::string>* g_lines = nullptr;
bool* g_eof = nullptr;
}  // namespace

TerminalInput::TerminalInput() {
    g_lines = &m_lines;
    g_eof = &m_eof;
    rl_readline_name = "rcvrchar";
    // Ctrl-C is the front end's: readline must neither catch it nor reset the terminal on it.
    rl_catch_signals = 0;
    rl_catch_sigwinch = 0;
    rl_instream = stdin;
    rl_outstream = stdout;
    // Tab is typed, not a file name completion: nothing here takes file names.
    rl_bind_key('\t', rl_insert);
    rl_callback_handler_install("", &TerminalInput::onLine);
}

TerminalInput::~TerminalInput() {
    rl_callback_handler_remove();
    g_lines = nullptr;
    g_eof = nullptr;
}

void TerminalInput::onLine(char* line) {
    if (line == nullptr) {
        *g_eof = true;
        // Nothing is read after the end; the prompt line is left as it is.
        rl_callback_handler_remove();
        return;
    }
    if (*line != '\0') {
        add_history(line);
    }
    g_lines->emplace_back(line);
    std::free(line);
}

void TerminalInput::connect(ConsoleOutput* output) {
    if (m_output) {
        m_output->attach(nullptr);
    }
    m_output = output;
    if (m_output) {
        m_output->attach(this);
    }
}

std::optional<std::string> TerminalInput::poll(std::chrono::milliseconds timeout) {
    if (m_lines.empty() && !m_eof) {
        pollfd request{STDIN_FILENO, POLLIN, 0};
        // A signal (Ctrl-C) ends the wait early; the loop looks at it then.
        if (::poll(&request, 1, static_cast<int>(timeout.count())) > 0) {
            const auto readKey = [] { rl_callback_read_char(); };
            if (m_output) {
                m_output->locked(readKey);
            } else {
                readKey();
            }
        }
    }
    if (m_lines.empty()) {
        return std::nullopt;
    }
    std::string line = std::move(m_lines.front());
    m_lines.pop_front();
    return line;
}

void TerminalInput::interrupted() {
    const auto drop = [this] {
        if (m_eof) {
            return;
        }
        rl_callback_sigcleanup();
        rl_replace_line("", 0);
        rl_point = 0;
    };
    if (m_output) {
        m_output->locked(drop);
    } else {
        drop();
    }
}

void TerminalInput::hide() {
    if (!m_eof) {
        rl_clear_visible_line();
        std::fflush(rl_outstream);
    }
}

void TerminalInput::show(const std::string& prompt) {
    if (!m_eof) {
        rl_set_prompt(prompt.c_str());
        rl_forced_update_display();
        std::fflush(rl_outstream);
    }
}

}  // namespace console

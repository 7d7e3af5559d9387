/*
 * Serializes all writes to the two terminal streams under one mutex. When a prompt line is
 * attached, each write first hides that line, then writes the text, then draws the line again, so
 * the prompt and the typed text stay at the bottom.
 */
#include "frontends/console/ConsoleOutput.h"

namespace console {

void ConsoleOutput::attach(PromptLine* line) {
    std::lock_guard lock(m_mutex);
    if (m_line) {
        m_line->hide();
    }
    m_line = line;
    if (m_line) {
        m_line->show(m_prompt);
    }
}

// Caller holds the lock. Standard output is flushed before the line is hidden, so its buffered
// text lands above the prompt rather than inside it.
void ConsoleOutput::put(std::ostream& stream, const std::string& text) {
    if (m_line) {
        m_out << std::flush;
        m_line->hide();
    }
    stream << text << std::flush;
    if (m_line) {
        m_line->show(m_prompt);
    }
}

void ConsoleOutput::write(const std::string& text) {
    std::lock_guard lock(m_mutex);
    put(m_out, text);
}

void ConsoleOutput::error(const std::string& text) {
    std::lock_guard lock(m_mutex);
    // Standard output is flushed first, so earlier notices appear before this error when both
    // streams share one terminal.
    m_out << std::flush;
    put(m_err, text);
}

void ConsoleOutput::prompt(const std::string& text, bool written) {
    std::lock_guard lock(m_mutex);
    m_prompt = text;
    if (m_line) {
        m_line->hide();
        m_line->show(m_prompt);
    } else if (written) {
        m_out << text << std::flush;
    }
}

}  // namespace console

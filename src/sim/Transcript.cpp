/*
 * Builds each record as the kind character, a space and the text, shortened past maxLineLength.
 * Each record is written to the optional file and/or kept in memory. All members are touched only
 * under one mutex.
 */
#include "sim/Transcript.h"

namespace sim {

void Transcript::record(char kind, std::string_view text) {
    std::lock_guard lock(m_mutex);
    // A served instrument with no trace file records nothing: no line is made for each message.
    if (!m_keep && !m_file.is_open()) {
        return;
    }
    std::string line;
    line += kind;
    line += ' ';
    // For example, a 5000-character text keeps its first 4000 characters followed by "... [5000
    // characters]".
    if (text.size() > maxLineLength) {
        line.append(text.substr(0, maxLineLength));
        line += "... [" + std::to_string(text.size()) + " characters]";
    } else {
        line += text;
    }
    if (m_file.is_open()) {
        m_file << line << '\n';
        // Flushing each line keeps the file current even if the process ends without closing it.
        m_file.flush();
    }
    if (m_keep) {
        m_lines.push_back(std::move(line));
    }
}

void Transcript::keepLines(bool keep) {
    std::lock_guard lock(m_mutex);
    m_keep = keep;
    if (!keep) {
        m_lines = {};
    }
}

std::vector<std::string> Transcript::lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

void Transcript::clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

void Transcript::setFile(const std::filesystem::path& path) {
    std::lock_guard lock(m_mutex);
    // Any earlier file is closed first; if the new open fails the stream stays closed, so later
    // records reach only the kept lines.
    m_file.close();
    m_file.open(path, std::ios::out | std::ios::trunc);
    if (!m_file) {
        throw std::string("cannot open trace file " + path.string());
    }
}

}  // namespace sim

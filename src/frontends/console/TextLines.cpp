/*
 * Free string helpers for the console front end: splitting text into lines or comma lists,
 * trimming white space, changing letter case and turning "\r\n" into "\n". Each returns a new
 * string or vector and shares no state with the others.
 */
#include "frontends/console/TextLines.h"

#include <algorithm>
#include <cctype>

namespace console {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Empty text gives no lines, and the loop stops once start passes the end, so "a\n" gives just
    // "a" while "a\n\nb" gives "a", "" and "b".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        // Only one carriage return before the line feed is dropped, so "x\r\r\n" keeps "x\r".
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string trim(const std::string& text) {
    // Characters go through unsigned char because std::isspace is undefined for negative values
    // other than EOF.
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    // base() of the reverse iterator is one past the last non-blank character; for all-blank text
    // first is end and last is begin, so the empty string is returned.
    auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // The <= reads the item after the last comma; "A," ends with start equal to the size, gives an
    // empty item that is dropped, and start then passes the end.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        if (std::string item = trim(text.substr(start, end - start)); !item.empty()) {
            items.push_back(std::move(item));
        }
        start = end + 1;
    }
    return items;
}

std::string terminalLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the "\r" of a "\r\n" pair is skipped, so "a\r\nb" becomes "a\nb" while a lone or
        // final "\r" is kept.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace console

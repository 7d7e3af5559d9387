/*
 * Reads the hand-written source of a manual page, a text file divided into "## HEADING" sections,
 * and turns its light markup into troff. readManSource keeps each section's lines raw. troffOf
 * later turns four-space indents into literal blocks, "- " lines into bullets or tagged items, and
 * other lines into paragraphs. troffText escapes backslashes, dashes and leading dots and turns
 * backticks into bold.
 */
#include "docgen/ManSource.h"

#include <fstream>

namespace docgen {
namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

const ManSection* ManSource::find(const std::string& heading) const {
    // Linear search; with a repeated heading the first section is returned.
    for (const auto& section : sections) {
        if (section.heading == heading) {
            return &section;
        }
    }
    return nullptr;
}

ManSource readManSource(const std::string& path) {
    ManSource source;
    // A file that cannot be opened reads as no lines, giving an empty source rather than an error.
    std::ifstream in(path);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (startsWith(line, "## ")) {
            source.sections.push_back({line.substr(3), {}});
        } else if (startsWith(line, "# ")) {
            continue;  // the page's title, for readers of the source
        } else if (!source.sections.empty()) {
            source.sections.back().lines.push_back(line);
        } else if (!line.empty()) {
            throw std::string(path + ":" + std::to_string(number) +
                              ": text before the first \"## HEADING\"");
        }
    }
    return source;
}

std::string troffText(const std::string& text) {
    std::string out;
    bool code = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            // \e is troff's printable backslash.
            out += "\\e";
        } else if (c == '`') {
            out += code ? "\\fR" : "\\fB";
            code = !code;
        } else if (c == '-' && (code || (i + 1 < text.size() && text[i + 1] == '-'))) {
            out += "\\-";
        } else if (c == '-' && i > 0 && text[i - 1] == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // An unclosed backtick is closed here so bold does not run into the following text.
    if (code) {
        out += "\\fR";
    }
    // A line starting with . or ' would be read as a troff request; \& in front keeps it as text.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

std::string troffOf(const ManSection& section) {
    std::string out;
    bool paragraphOpen = false;  // text written since the last paragraph macro
    bool literal = false;
    for (std::size_t i = 0; i < section.lines.size(); ++i) {
        const std::string& line = section.lines[i];
        const bool indented = startsWith(line, "    ");
        // Any non-indented line, blank ones included, ends a literal block, so a blank line inside
        // a code example splits it into two blocks.
        if (literal && !indented) {
            out += ".fi\n.RE\n";
            literal = false;
        }
        if (indented) {
            if (!literal) {
                out += ".PP\n.RS 4\n.nf\n";
                literal = true;
            }
            out += troffText(line.substr(4)) + "\n";
            paragraphOpen = false;
        } else if (line.empty()) {
            // A blank line closes the paragraph, so the next text line opens a new .PP.
            paragraphOpen = false;
        } else if (startsWith(line, "- ")) {
            const auto separator = line.find(" :: ");
            if (separator == std::string::npos) {
                out += ".IP \\(bu 2\n" + troffText(line.substr(2)) + "\n";
            } else {
                // "- name :: text" gives a .TP item whose name is bold through the added
                // backticks; "- text" without " :: " gives a bullet.
                out += ".TP\n" + troffText("`" + std::string(line.substr(2, separator - 2)) + "`") +
                       "\n" + troffText(line.substr(separator + 4)) + "\n";
            }
            paragraphOpen = true;
        } else {
            // Continuation lines of an item are indented by two; others start a paragraph.
            if (!paragraphOpen) {
                out += ".PP\n";
            }
            out += troffText(trimmed(line)) + "\n";
            paragraphOpen = true;
        }
    }
    if (literal) {
        out += ".fi\n.RE\n";
    }
    return out;
}

}  // namespace docgen

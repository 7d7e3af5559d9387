#pragma once

// The hand-written parts of a manual page, docs/man/PAGE.md: "## HEADING" sections in a small
// Markdown subset (paragraphs, "- TERM :: TEXT" items, code indented by four spaces, `code`
// in text).

#include <string>
#include <utility>
#include <vector>

namespace docgen {

struct ManSection {
    std::string heading;
    std::vector<std::string> lines;
};

struct ManSource {
    std::vector<ManSection> sections;

    // The section's lines, or nullptr when the page has none of that heading.
    const ManSection* find(const std::string& heading) const;
};

// An empty source when the file does not exist (a command without a page of its own); raises
// an error text for text outside a section.
ManSource readManSource(const std::string& path);

// The section's body as troff.
std::string troffOf(const ManSection& section);

// Text for a troff line: backslashes, leading dots and quotes, hyphens in options escaped,
// `code` made bold.
std::string troffText(const std::string& text);

}  // namespace docgen

/*
 * Checks golden transcripts: parse splits a file into the commentary before the first step and the
 * steps, each its command lines followed by its expected output and trailing commentary;
 * checkTranscript runs each command, renders its output in the transcript's form, compares it with
 * the expected lines and rebuilds the file text, writing it back only on request. masked rewrites
 * run-dependent text with sed before it is compared.
 */
#include "Transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "TempDir.h"

namespace testsupport {
namespace {

struct Step {
    std::string command;
    std::vector<std::string> lines;  // the step's own lines, as they stand in the file
    // Lines before this index are the $ and > command lines; a command with one continuation gives
    // 2.
    std::size_t expectedFrom = 0;    // where its output starts in `lines`
};

// The transcript as steps; commentary goes with the step it precedes, `tail` after the last.
struct Parsed {
    std::vector<std::string> head;
    std::vector<Step> steps;
};

Parsed parse(const std::string& content) {
    Parsed parsed;
    std::istringstream in(content);
    // Lines before the first step land in head; every later unmatched line goes to the latest
    // step.
    std::vector<std::string>* pending = &parsed.head;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("  $ ")) {
            parsed.steps.push_back({line.substr(4), {line}, 1});
            pending = &parsed.steps.back().lines;
        } else if (line.starts_with("  > ") && !parsed.steps.empty() &&
                   parsed.steps.back().lines.size() == parsed.steps.back().expectedFrom) {
            parsed.steps.back().command += "\n" + line.substr(4);
            parsed.steps.back().lines.push_back(line);
            ++parsed.steps.back().expectedFrom;
        } else {
            pending->push_back(line);
        }
    }
    return parsed;
}

// Output as the transcript holds it: indented, bytes outside printable ASCII as \xNN, a
// missing final line feed marked.
std::vector<std::string> rendered(const TranscriptOutput& output) {
    std::vector<std::string> lines;
    std::string line = "  ";
    for (const char c : output.text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            lines.push_back(line);
            line = "  ";
        } else if ((byte >= 0x20 && byte < 0x7F) || c == '\t') {
            line += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            line += escaped;
        }
    }
    // Text ending in a line feed leaves line at "  ", so no mark: "ab" gives "  ab (no-eol)",
    // "ab\n" gives "  ab".
    if (line != "  ") {
        lines.push_back(line + " (no-eol)");
    }
    if (output.status != 0) {
        lines.push_back("  [" + std::to_string(output.status) + "]");
    }
    return lines;
}

// Lines from index from up to, not including, to, each ended by a line feed.
std::string joined(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        text += lines[i] + "\n";
    }
    return text;
}

// An indented line that no command precedes would never be compared.
void expectNoStrayOutput(const std::filesystem::path& file, const std::vector<std::string>& lines,
                         std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].starts_with("  "))
            << file.filename().string() << ": output with no command: " << lines[i];
    }
}

}  // namespace

std::string masked(const std::string& text, const std::string& work) {
    const TempDir scratch;
    writeFile(scratch / "text", text);
    // The -e and -f expressions run in order on each line: the work path first, then the source
    // path, then untimed.sed; LC_ALL=C lets sed pass any byte.
    const std::string line = "LC_ALL=C sed -i -e 's|" + work +
                             "|$WORK|g' -e 's|" RCVRCHAR_SOURCE_DIR
                             "|$SOURCE|g' -E -f '" RCVRCHAR_SOURCE_DIR
                             "/tests/transcripts/cli/files/untimed.sed' '" +
                             (scratch / "text").string() + "'";
    EXPECT_EQ(std::system(line.c_str()), 0) << line;
    return readFile(scratch / "text");
}

std::vector<std::string> transcriptsIn(const std::string& folder) {
    std::vector<std::string> names;
    const auto dir = std::filesystem::path(RCVRCHAR_SOURCE_DIR) / "tests" / "transcripts" / folder;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".t") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory iteration order is unspecified; sorting keeps the list the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

void checkTranscript(const std::filesystem::path& file,
                     const std::function<TranscriptOutput(const std::string& command)>& run) {
    Parsed parsed = parse(readFile(file));
    // ASSERT returns from this function, so a file with no step is neither compared nor rewritten.
    ASSERT_FALSE(parsed.steps.empty()) << file << " holds no step";
    expectNoStrayOutput(file, parsed.head, 0);
    std::string updated = joined(parsed.head, 0, parsed.head.size());
    for (Step& step : parsed.steps) {
        // Commentary after the output (unindented lines) stays where it is.
        auto end = std::find_if(step.lines.begin() + static_cast<long>(step.expectedFrom),
                                step.lines.end(),
                                [](const std::string& l) { return !l.starts_with("  "); });
        const auto outputEnd = static_cast<std::size_t>(end - step.lines.begin());
        expectNoStrayOutput(file, step.lines, outputEnd);
        const std::string expected = joined(step.lines, step.expectedFrom, outputEnd);
        const std::vector<std::string> actualLines = rendered(run(step.command));
        const std::string actual = joined(actualLines, 0, actualLines.size());
        EXPECT_EQ(expected, actual) << file.filename().string() << ": $ " << step.command;
        // Command lines and commentary are copied as they stand and only the output is replaced,
        // so the update changes nothing else.
        updated += joined(step.lines, 0, step.expectedFrom) + actual +
                   joined(step.lines, outputEnd, step.lines.size());
    }
    // Only the first character is checked, so "1" and "10" both rewrite the file, even when every
    // step matched.
    if (const char* update = std::getenv("RCVRCHAR_TRANSCRIPT_UPDATE"); update && *update == '1') {
        writeFile(file, updated);
    }
}

}  // namespace testsupport

/*
 * Sorts a file's bytes into one of the kinds, so that decode and plot can say what a wrong file is
 * and which command reads it. fileKindOf runs its tests in a fixed order and the first match wins.
 * The two binary signatures and the control-byte test look at the whole buffer. The text
 * signatures look only at the first kHeadBytes, after a three-byte prefix and any leading
 * whitespace are dropped. kindName and whatToUseInstead turn the result into the phrases of that
 * message.
 */
#include "cli/FileKind.h"

#include <algorithm>

namespace cli {
namespace {

// The kind is told from the head; only the test for binary bytes reads the whole file, since a
// text's later lines reach the terminal in parse errors.
constexpr std::size_t kHeadBytes = 64 * 1024;

// substr clamps to the text's length, so a prefix longer than the text compares unequal instead of
// throwing.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// NUL and the control characters that no text file of ours holds.
bool looksBinary(std::string_view bytes) {
    // Tab, line feed, carriage return and form feed pass; any other byte below 0x20 anywhere in
    // the buffer makes it Binary, e.g. a CSV with one stray 0x1B byte deep in its last line.
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f';
    });
}

// Cuts at the first '\n' (or keeps everything when there is none), then trims trailing carriage
// returns, spaces and tabs, so "1\r\n" and "1  \n" both give "1".
std::string_view firstLine(std::string_view text) {
    text = text.substr(0, text.find('\n'));
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

FileKind fileKindOf(std::string_view bytes) {
    // Tested before looksBinary because the NUL in the second byte would otherwise make every
    // characterization data file Binary.
    if (bytes.size() >= 2 && bytes[0] == '\x01' && bytes[1] == '\0') {
        return FileKind::Image;
    }
    // Also ahead of looksBinary, since a PNG holds control bytes and would otherwise be reported
    // as Binary.
    if (startsWith(bytes, "\x89PNG")) {
        return FileKind::Picture;
    }
    if (looksBinary(bytes)) {
        return FileKind::Binary;
    }
    std::string_view head = bytes.substr(0, kHeadBytes);
    if (startsWith(head, "\xEF\xBB\xBF")) {
        head.remove_prefix(3);
    }
    // An all-whitespace head becomes empty, matches no signature and ends as Text.
    const auto start = head.find_first_not_of(" \t\r\n\f");
    head.remove_prefix(start == std::string_view::npos ? head.size() : start);
    // A leading bracket alone decides, before the XML and first-line tests, so any text starting
    // with "[" is taken for JSON.
    if (startsWith(head, "{") || startsWith(head, "[")) {
        return FileKind::Json;
    }
    if (startsWith(head, "<?xml") || startsWith(head, "<svg")) {
        return FileKind::Picture;
    }
    // The first line must be exactly "1": "12" or "1,2" do not match.
    if (firstLine(head) == "1") {
        return FileKind::CharacterizationText;
    }
    if (startsWith(head, "Freq,Rec Pow(")) {
        return FileKind::MeasuredDataCsv;
    }
    // Searched anywhere in the head but only after the first-line test, so an export file that
    // mentions either phrase stays CharacterizationText.
    if (head.find("Required Ports") != std::string_view::npos ||
        head.find("Calibrations / Port") != std::string_view::npos) {
        return FileKind::Configuration;
    }
    return FileKind::Text;
}

std::string kindName(FileKind kind) {
    switch (kind) {
        case FileKind::Image:
            return "a characterization data file";
        case FileKind::CharacterizationText:
            return "an export or raw result file";
        case FileKind::MeasuredDataCsv:
            return "a raw measured-data CSV";
        case FileKind::Configuration:
            return "a configuration file (RcvrChar.dat)";
        case FileKind::Json:
            return "a JSON file (a simulator scenario or a backup manifest)";
        case FileKind::Picture:
            return "a picture (PNG or SVG), such as a plot";
        case FileKind::Text:
            return "text of another kind";
        case FileKind::Binary:
            return "binary data of another kind";
    }
    // Reached only when kind holds a value outside the enumerators.
    return {};
}

std::string whatToUseInstead(FileKind kind) {
    switch (kind) {
        // Empty for the two kinds that decode and plot read themselves; Text and Binary reach the
        // same empty result, meaning there is no advice to give.
        case FileKind::Image:
        case FileKind::CharacterizationText:
            return {};
        case FileKind::MeasuredDataCsv:
            return "use `rcvrchar reprocess --csv FILE ...` to judge it again, which writes an "
                   "image and a raw result file that decode and plot read";
        case FileKind::Configuration:
            return "use `rcvrchar config show --file FILE --model MODEL` to read it";
        case FileKind::Json:
            return "a scenario goes to `--analyzer sim:FILE`; `rcvrchar backups` lists backups";
        case FileKind::Picture:
            return "open it with an image viewer";
        case FileKind::Text:
        case FileKind::Binary:
            break;
    }
    return {};
}

}  // namespace cli

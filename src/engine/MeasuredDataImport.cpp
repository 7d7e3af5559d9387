#include "engine/MeasuredDataImport.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "engine/MeasuredDataStream.h"
#include "platform/FileBytes.h"
#include "platform/FloatFromChars.h"
#include "platform/NumberText.h"
#include "platform/ParallelParts.h"

namespace engine {

namespace {

// Splits at commas into views of line.
void splitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    std::size_t start = 0;
    while (true) {
        const auto comma = line.find(',', start);
        cells.push_back(
            line.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
            return;
        }
        start = comma + 1;
    }
}

// A line as an error message may show it: at most 80 characters, other bytes than
// printable ASCII as \xNN, so that a binary file never reaches the terminal raw.
std::string shown(std::string_view line) {
    std::string text;
    for (char c : line.substr(0, 80)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            text += c;
        } else {
            constexpr char hex[] = "0123456789ABCDEF";
            text += "\\x";
            text += hex[byte >> 4];
            text += hex[byte & 0xF];
        }
    }
    return line.size() > 80 ? text + "..." : text;
}

template <typename T>
bool parseNumber(std::string_view text, T& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Lines as the file holds them: ended by a line feed or by the end of the bytes, one
// carriage return before the line feed dropped.
class Lines {
  public:
    explicit Lines(std::string_view bytes) : m_at(bytes.data()), m_end(m_at + bytes.size()) {}
    bool next(std::string_view& line) {
        if (m_at == m_end) {
            return false;
        }
        const auto* feed = static_cast<const char*>(std::memchr(m_at, '\n', m_end - m_at));
        const char* end = feed ? feed : m_end;
        line = std::string_view(m_at, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        m_at = feed ? feed + 1 : m_end;
        return true;
    }
    const char* position() const { return m_at; }

  private:
    const char* m_at;
    const char* m_end;
};

// What every part of the body reads against, and where it puts the readings.
struct Body {
    const std::string& fileName;
    const std::vector<double>& frequencies;
    std::size_t levels;
    CCompressionData::Table test, ratio, phase;

    std::string at(std::size_t line, const std::string& what) const {
        return fileName + " line " + std::to_string(line) + ": " + what;
    }
};

// A run of whole lines of the body, read by one thread.
struct Part {
    std::string_view bytes;
    std::size_t lines = 0;
    std::size_t rows = 0;  // lines that are not empty
    std::string error;     // the first fault; the rest of the part is not read
};

void countLines(Part& part) {
    Lines lines(part.bytes);
    std::string_view line;
    while (lines.next(line)) {
        ++part.lines;
        part.rows += line.empty() ? 0 : 1;
    }
}

// The usual row, read in one pass without splitting it: the plan's frequency as written, then
// every reading ended by a comma, the last by the end of the line. False for anything else.
bool readRow(Body& body, std::string_view line, std::size_t row) {
    if (row >= body.frequencies.size()) {
        return false;
    }
    char planText[platform::kNumberRoom];
    const auto planSize = static_cast<std::size_t>(
        platform::writeGeneral(planText, body.frequencies[row], 15) - planText);
    if (line.size() < planSize || std::memcmp(line.data(), planText, planSize) != 0) {
        return false;
    }
    const char* at = line.data() + planSize;
    const char* const end = line.data() + line.size();
    for (std::size_t i = 0; i < body.levels; ++i) {
        float values[3];
        for (float& value : values) {
            if (at == end || *at != ',') {
                return false;
            }
            const auto result = platform::floatFromChars(at + 1, end, value);
            if (result.ec != std::errc()) {
                return false;
            }
            at = result.ptr;
        }
        body.test[i][row] = values[0];
        body.ratio[i][row] = values[1];
        body.phase[i][row] = values[2];
    }
    return at == end;
}

// Why readRow refused a line, checked in the order a reader expects to be told.
std::string rowFault(const Body& body, std::string_view line, std::size_t lineNumber,
                     std::size_t row) {
    if (row >= body.frequencies.size()) {
        return body.at(lineNumber, "more frequencies than the " +
                                       std::to_string(body.frequencies.size()) +
                                       " the band plan measures");
    }
    std::vector<std::string_view> cells;
    splitCells(line, cells);
    const std::string planText = platform::generalText(body.frequencies[row], 15);
    if (cells[0] != planText) {
        return body.at(lineNumber, "frequency " + shown(cells[0]) +
                                       " differs from the band plan's " + planText);
    }
    if (cells.size() != 1 + 3 * body.levels) {
        return body.at(lineNumber, "expected " + std::to_string(1 + 3 * body.levels) +
                                       " cells, found " + std::to_string(cells.size()));
    }
    for (std::size_t c = 1; c < cells.size(); ++c) {
        float value;
        if (!parseNumber(cells[c], value)) {
            return body.at(lineNumber, "cell " + std::to_string(c + 1) + " \"" + shown(cells[c]) +
                                           "\" is not a number");
        }
    }
    return body.at(lineNumber, "the line cannot be read: " + shown(line));
}

void readPart(Body& body, Part& part, std::size_t lineNumber, std::size_t row) {
    Lines lines(part.bytes);
    std::string_view line;
    while (lines.next(line)) {
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        if (!readRow(body, line, row)) {
            part.error = rowFault(body, line, lineNumber, row);
            return;
        }
        ++row;
    }
}

// Cuts the body into parts of about equal size at line ends.
std::vector<Part> cutParts(std::string_view body, unsigned count) {
    std::vector<Part> parts(count);
    std::size_t start = 0;
    for (unsigned k = 0; k < count; ++k) {
        std::size_t end = body.size() / count * (k + 1);
        if (k + 1 == count || end <= start) {
            end = k + 1 == count ? body.size() : start;
        } else {
            const auto feed = body.find('\n', end - 1);
            end = feed == std::string_view::npos ? body.size() : feed + 1;
        }
        parts[k].bytes = body.substr(start, end - start);
        start = end;
    }
    return parts;
}

// A part for each core, none smaller; streamed a chunk at a time.
constexpr std::size_t kLeastBytesPerPart = std::size_t{4} << 20;
constexpr std::size_t kChunkBytes = std::size_t{256} << 10;

}  // namespace

std::string measuredDataHeaderFault(std::string_view header, const std::vector<double>& ladder) {
    const std::size_t levels = ladder.size();
    std::vector<std::string_view> cells;
    splitCells(header, cells);
    if (cells[0] != "Freq" || cells.size() != 1 + 3 * levels) {
        return "the header does not name the " + std::to_string(levels) +
               " power levels of the ladder: " + shown(header);
    }
    for (std::size_t i = 0; i < levels; ++i) {
        const std::string expected = "Rec Pow(" + platform::generalText(ladder[i]) + ")";
        if (cells[1 + 3 * i] != expected) {
            return "header column " + std::to_string(2 + 3 * i) + " is \"" +
                   shown(cells[1 + 3 * i]) + "\", the ladder gives \"" + expected + "\"";
        }
    }
    return "";
}

std::optional<std::vector<storage::JudgedBlock>> judgeAllMeasuredData(
    const CCompressionData& store, const std::filesystem::path& file, bool mmwave, bool rawOn) {
    std::error_code unknownSize;
    const auto size = std::filesystem::file_size(file, unknownSize);
    if (unknownSize) {
        return std::nullopt;
    }
    return judgeWhileStreaming(store, file, storage::recordsEnd(store, mmwave), rawOn,
                               platform::partsFor(size, kLeastBytesPerPart), kChunkBytes);
}

void readAllMeasuredData(CCompressionData& store, const std::filesystem::path& file) {
    // Streamed, a file is never held whole; anything unusual in it is read again whole by the
    // careful reader below, which names the fault.
    std::error_code unknownSize;
    const auto size = std::filesystem::file_size(file, unknownSize);
    if (!unknownSize &&
        streamAllMeasuredData(store, file, platform::partsFor(size, kLeastBytesPerPart),
                              kChunkBytes)) {
        return;
    }
    const platform::FileBytes bytes(file, "the measured data file");
    parseAllMeasuredData(store, bytes.view(), file.string(),
                         platform::partsFor(bytes.view().size(), kLeastBytesPerPart));
}

void parseAllMeasuredData(CCompressionData& store, std::string_view bytes,
                          const std::string& fileName, unsigned partCount) {
    partCount = std::max(1u, partCount);
    const auto& ladder = store.getPowerLevels();
    Body body{fileName, store.getFrequencies(), ladder.size(), {}, {}, {}};
    const std::size_t levels = body.levels;

    Lines lines(bytes);
    std::string_view header;
    if (!lines.next(header)) {
        throw body.at(0, "the file is empty");
    }
    const std::string headerFault = measuredDataHeaderFault(header, ladder);
    if (!headerFault.empty()) {
        throw body.at(1, headerFault);
    }

    // First every part counts its lines, so that each knows where its rows go; the tables'
    // levels are filled with zeros meanwhile, shared out by level.
    std::vector<Part> parts = cutParts(bytes.substr(lines.position() - bytes.data()), partCount);
    const std::size_t n = body.frequencies.size();
    body.test.resize(levels);
    body.ratio.resize(levels);
    body.phase.resize(levels);
    platform::runParts(partCount, [&](unsigned k) {
        countLines(parts[k]);
        for (std::size_t i = k; i < levels; i += partCount) {
            body.test[i].resize(n);
            body.ratio[i].resize(n);
            body.phase[i].resize(n);
        }
    });
    platform::runParts(partCount, [&](unsigned k) {
        std::size_t line = 1;
        std::size_t row = 0;
        for (unsigned before = 0; before < k; ++before) {
            line += parts[before].lines;
            row += parts[before].rows;
        }
        readPart(body, parts[k], line, row);
    });
    std::size_t lineCount = 1;
    std::size_t rows = 0;
    for (const Part& part : parts) {
        if (!part.error.empty()) {
            throw part.error;
        }
        lineCount += part.lines;
        rows += part.rows;
    }
    if (rows != n) {
        throw body.at(lineCount, "the file ends after " + std::to_string(rows) +
                                     " frequencies; the band plan measures " + std::to_string(n));
    }
    store.setMeasurements(std::move(body.test), std::move(body.ratio), std::move(body.phase));
}

}  // namespace engine

/*
 * Reads a receiver characterization either from a binary flash image or from export text.
 * `loadCharacterization` reads the whole file, chooses the parser by the first byte, and stamps
 * the source file and its date. The data then gives its measured records (those not all zero) and
 * band edges where the frequency spacing changes. `nameInstrument` and `fileDate` fill in the
 * source description.
 */
#include "charts/CharacterizationData.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "storage/BackupManifest.h"

namespace charts {

namespace {

constexpr std::string_view kFailedLine = "DATA AT ABOVE FREQUENCY FAILED";

// Reads one number at text[pos], skipping blanks; raises when there is none.
double numberAt(const std::string& line, std::size_t& pos, std::size_t lineNumber) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
        ++pos;
    }
    const char* start = line.c_str() + pos;
    char* end = nullptr;
    // `strtod` takes the sign and the exponent too. No characters consumed means there is no
    // number; otherwise `pos` moves past what was read.
    double value = std::strtod(start, &end);
    if (end == start) {
        throw std::string("Export text line " + std::to_string(lineNumber) +
                          ": expected a number at \"" + line.substr(pos) + "\"");
    }
    pos += static_cast<std::size_t>(end - start);
    return value;
}

// Skips blanks, then requires exactly `wanted`; the end of the line also raises.
void expectChar(const std::string& line, std::size_t& pos, char wanted, std::size_t lineNumber) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
        ++pos;
    }
    if (pos >= line.size() || line[pos] != wanted) {
        throw std::string("Export text line " + std::to_string(lineNumber) + ": expected '" +
                          std::string(1, wanted) + "' at \"" +
                          (pos < line.size() ? line.substr(pos) : std::string()) + "\"");
    }
    ++pos;
}

// A line is a frequency followed by exactly `kLevelCount` items of ", (power, value, phase)".
// Fewer triples raise at the missing ',', and anything left over raises below.
CharacterizationRecord parseRecordLine(const std::string& line, std::size_t lineNumber) {
    CharacterizationRecord record;
    std::size_t pos = 0;
    record.frequency = numberAt(line, pos, lineNumber);
    for (auto& point : record.levels) {
        expectChar(line, pos, ',', lineNumber);
        expectChar(line, pos, '(', lineNumber);
        point.power = static_cast<float>(numberAt(line, pos, lineNumber));
        expectChar(line, pos, ',', lineNumber);
        point.value = static_cast<float>(numberAt(line, pos, lineNumber));
        expectChar(line, pos, ',', lineNumber);
        point.phase = static_cast<float>(numberAt(line, pos, lineNumber));
        expectChar(line, pos, ')', lineNumber);
    }
    // Trailing whitespace, including a '\r', is allowed.
    while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos]))) {
        ++pos;
    }
    if (pos != line.size()) {
        throw std::string("Export text line " + std::to_string(lineNumber) + ": more than " +
                          std::to_string(kLevelCount) + " compression triples");
    }
    return record;
}

}  // namespace

// A record whose points are all exactly zero counts as not measured.
bool CharacterizationRecord::empty() const {
    for (const auto& point : levels) {
        if (point.power != 0 || point.value != 0 || point.phase != 0) {
            return false;
        }
    }
    return true;
}

std::vector<const CharacterizationRecord*> CharacterizationData::measuredRecords() const {
    std::vector<const CharacterizationRecord*> result;
    result.reserve(records.size());
    for (const auto& record : records) {
        if (!record.empty()) {
            result.push_back(&record);
        }
    }
    return result;
}

// Edges are the first and last measured frequency, plus each point where the step before differs
// from the step after by more than 1e-6 of the larger step. Example: 1, 2, 3, 5, 7 gives [1, 3,
// 7].
std::vector<double> CharacterizationData::bandEdges() const {
    const auto measured = measuredRecords();
    std::vector<double> edges;
    if (measured.empty()) {
        return edges;
    }
    auto add = [&edges](double f) {
        // Consecutive equal frequencies are not repeated, so a single measured record gives one
        // edge.
        if (edges.empty() || edges.back() != f) {
            edges.push_back(f);
        }
    };
    add(measured.front()->frequency);
    for (std::size_t i = 1; i + 1 < measured.size(); ++i) {
        const double before = measured[i]->frequency - measured[i - 1]->frequency;
        const double after = measured[i + 1]->frequency - measured[i]->frequency;
        const double scale = std::max(std::fabs(before), std::fabs(after));
        if (std::fabs(after - before) > 1e-6 * scale) {
            add(measured[i]->frequency);
        }
    }
    add(measured.back()->frequency);
    return edges;
}

// Only a complete image is accepted. The record count is the one the image announces.
CharacterizationData fromImage(const storage::RcvrCharImage& image) {
    if (image.completeness() != storage::ImageCompleteness::Complete) {
        throw std::string("Characterization image is not complete: " + image.defect());
    }
    CharacterizationData data;
    data.receiver = image.nameCharacters();
    const std::size_t count = image.announcedRecords();
    data.records.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto& record = data.records[i];
        record.frequency = image.frequency(i);
        for (std::size_t level = 0; level < kLevelCount; ++level) {
            record.levels[level] = image.point(i, level);
        }
    }
    return data;
}

CharacterizationData parseExportText(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> header;
    // Up to five header lines are read, with any '\r' stripped.
    while (header.size() < 5 && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        header.push_back(line);
    }
    if (header.size() < 5) {
        throw std::string("Export text has " + std::to_string(header.size()) +
                          " header lines; expected 5 (version, receiver, 25, loss, attenuator)");
    }
    // `atoi` also accepts, for example, "1 " as version 1. Of the header, only the version and the
    // receiver name are used.
    if (std::atoi(header[0].c_str()) != 1) {
        throw std::string("Export text starts with \"" + header[0] + "\"; expected 1");
    }
    CharacterizationData data;
    data.receiver = header[1];
    // Line numbers count the five header lines, so the first data line is 6.
    std::size_t lineNumber = 5;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        // The raw result file follows a failing frequency with one such line per failure.
        if (line.rfind(kFailedLine, 0) == 0) {
            if (data.records.empty()) {
                throw std::string("Export text line " + std::to_string(lineNumber) +
                                  ": a failure line before any frequency");
            }
            // A failure line marks the frequency just before it as failed.
            data.records.back().failed = true;
            continue;
        }
        data.records.push_back(parseRecordLine(line, lineNumber));
    }
    return data;
}

CharacterizationData loadCharacterization(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::string("Cannot open characterization file " + path.string());
    }
    // The file is read whole in binary mode, so the text parser sees any '\r' unchanged.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        throw std::string("Characterization file " + path.string() + " is empty");
    }
    // A binary image starts with the word 1 (bytes 01 00); a text file with the digit '1'.
    CharacterizationData data = bytes[0] == '\x01'
                                    ? fromImage(storage::RcvrCharImage::fromBytes(bytes))
                                    : parseExportText(bytes);
    data.source.file = path.string();
    data.source.date = fileDate(path);
    return data;
}

void nameInstrument(DataSource& source, const std::string& identity) {
    const std::size_t first = identity.find(',');
    if (first != std::string::npos) {
        // Example: "Vendor,M1,S2,F3" gives the model "M1". An identity with no comma leaves the
        // model as it was.
        source.model = identity.substr(first + 1, identity.find(',', first + 1) - first - 1);
    }
    source.serial = storage::serialOf(identity);
}

// Local time as "YYYY-MM-DD HH:MM"; empty when the file's time cannot be read.
std::string fileDate(const std::filesystem::path& path) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    if (ec) {
        return {};
    }
    const auto system = std::chrono::file_clock::to_sys(written);
    const std::time_t time = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace charts

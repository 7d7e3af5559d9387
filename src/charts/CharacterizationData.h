#pragma once

// A stored receiver characterization as the charts read it: from the binary image of a
// per-port data file (11-word header, 28-word records), from an export text file, or from a
// raw result file, whose failing frequencies are marked.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/RcvrCharImage.h"

namespace charts {

inline constexpr std::size_t kLevelCount = storage::kCompressionLevels;
// Compression levels of a record, in record order.
inline constexpr std::array<double, kLevelCount> kCompressionLevelsDb{0.05, 0.1, 0.2, 0.5};

struct CharacterizationRecord {
    double frequency = 0;  // Hz
    storage::RecordPoints levels{};
    // The raw result file says this frequency failed the bad-connection criteria.
    bool failed = false;
    // True when every value is zero: a low-frequency record or a defaulted one.
    bool empty() const;
};

// Where the data came from, for the chart's header; empty fields are not known.
struct DataSource {
    std::string model;
    std::string serial;
    std::string date;  // "YYYY-MM-DD HH:MM" of the file
    std::string file;
};

struct CharacterizationData {
    std::string receiver;
    std::vector<CharacterizationRecord> records;
    DataSource source;

    // Records that carry compression data, in frequency order of the file.
    std::vector<const CharacterizationRecord*> measuredRecords() const;
    // Frequencies where the measured frequency grid starts, ends or changes its step:
    // the edges of the measured bands.
    std::vector<double> bandEdges() const;
};

// Takes the records of a stored image. Raises an error text naming the defect when the
// image is not complete.
CharacterizationData fromImage(const storage::RcvrCharImage& image);
// Parses the text of an export or raw result file.
CharacterizationData parseExportText(const std::string& text);
// Reads any of the three kinds of file; the first byte tells the image from text. The source
// names the file and its modification time.
CharacterizationData loadCharacterization(const std::filesystem::path& path);

// Model and serial from an *IDN? reply (maker,model,serial,firmware).
void nameInstrument(DataSource& source, const std::string& identity);

// "YYYY-MM-DD HH:MM" local time of the file's last change; empty when it cannot be read.
std::string fileDate(const std::filesystem::path& path);

}  // namespace charts

#pragma once

// What a file handed to decode or plot looks like, told from its first bytes, so that a file
// of another kind gets a message saying what it is and which command reads it, never its bytes.

#include <string>
#include <string_view>

namespace cli {

enum class FileKind {
    Image,                 // a characterization data file: 16-bit words, the first one 1
    CharacterizationText,  // an export or raw result file: first line "1"
    MeasuredDataCsv,       // a run's raw CSV: first line "Freq,Rec Pow(..."
    Configuration,         // RcvrChar.dat
    Json,                  // a scenario, a backup manifest
    Picture,               // a PNG or SVG, e.g. an earlier plot
    Text,                  // any other text
    Binary,                // any other bytes
};

FileKind fileKindOf(std::string_view bytes);

// "a raw measured-data CSV", for "it looks like ...".
std::string kindName(FileKind kind);

// The command or step that takes a file of that kind; empty for the kinds decode or plot read
// and for files of no kind the tool knows.
std::string whatToUseInstead(FileKind kind);

}  // namespace cli

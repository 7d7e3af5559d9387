// `rcvrchar decode FILE`: prints a characterization data file in the export text layout.

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/CommandFiles.h"
#include "cli/CommandRegistry.h"
#include "storage/ExportText.h"
#include "storage/RcvrCharImage.h"

namespace {

// Floats by their shortest text, so that 0.1F shows as 0.1, not as its double.
double shortest(float value) {
    // 32 characters are enough for any float's shortest to_chars text. Parsing that text as a
    // double gives the double nearest the short decimal, e.g. 0.1F yields 0.1 rather than
    // 0.100000001490116.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double number = 0;
    std::from_chars(text, end, number);
    return number;
}

// Builds one record per announced record, with levelCount points each. Every float passes through
// shortest. ordered_json keeps keys in insertion order, so the header fields print before the
// records.
nlohmann::ordered_json imageJson(const std::string& file, const storage::RcvrCharImage& image) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (std::size_t r = 0; r < image.announcedRecords(); ++r) {
        nlohmann::ordered_json points = nlohmann::ordered_json::array();
        for (std::size_t level = 0; level < image.levelCount(); ++level) {
            const auto point = image.point(r, level);
            points.push_back({{"power_dbm", shortest(point.power)},
                              {"compression_db", shortest(point.value)},
                              {"phase_deg", shortest(point.phase)}});
        }
        records.push_back({{"frequency_hz", image.frequency(r)}, {"points", points}});
    }
    return {{"file", cli::localPath(file)},
            {"format", image.formatWord()},
            {"receiver", image.nameCharacters()},
            {"reference_constant", shortest(image.referenceConstant())},
            {"narrowband_loss_db", shortest(image.narrowbandLoss())},
            {"attenuator_db", shortest(image.attenuatorDb())},
            {"records", records}};
}

// Checks run from the most general to the most specific: file kind, even byte count, the image's
// own defect report, then the receiver name's characters. Each failure raises a text that names
// the local path.
int decode(const std::string& file, bool json) {
    const std::string bytes =
        cli::readCharacterizationInput(file, cli::CharacterizationReader::Decode);
    // fromBytes is only ever handed an even byte count; a file of 1025 bytes, for example, is
    // refused here.
    if (bytes.size() % 2 != 0) {
        throw std::string(cli::localPath(file) +
                          " is not a characterization data file: it holds an odd number " +
                          "of bytes (" + std::to_string(bytes.size()) + ")");
    }
    auto image = storage::RcvrCharImage::fromBytes(bytes);
    if (auto defect = image.defect(); !defect.empty()) {
        throw std::string(cli::localPath(file) + " is not a characterization data file: " + defect);
    }
    // Words that happen to form a complete image can still be noise; its name would reach the
    // terminal as it is.
    for (char c : image.nameCharacters()) {
        // Only printable ASCII from 0x20 (space) to 0x7E is allowed. The cast to unsigned char
        // makes bytes above 0x7F compare as large values rather than negative ones.
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
            throw std::string(cli::localPath(file) +
                              " is not a characterization data file: its receiver name " +
                              "holds bytes that are not text");
        }
    }
    if (json) {
        std::cout << imageJson(file, image).dump() << "\n";
        return 0;
    }
    storage::writeExportText(std::cout, image);
    // Flushed so that all of the export text is out before the command returns its status.
    std::cout.flush();
    return 0;
}

const cli::CommandRegistration registration("decode", [](CLI::App& app) {
    app.description(
        "Print a characterization data file in the export text layout\n"
        "Exit status: 0 printed, 1 the file is not a characterization data file, 64 a usage "
        "error.");
    auto file = std::make_shared<std::string>();
    auto json = std::make_shared<bool>(false);
    app.add_option("FILE", *file, "Data file such as RcvrCharRef.dat")->required();
    app.add_flag("--json", *json,
                 "print the image as one JSON object: header values and every record's "
                 "compression points");
    // The shared_ptrs keep the option storage alive for this runner after setup returns.
    return [file, json] { return decode(*file, *json); };
});

}  // namespace

// `rcvrchar decode FILE`: prints a characterization data file in the export text layout.

#include <iostream>

#include "cli/CommandFiles.h"
#include "cli/CommandRegistry.h"
#include "storage/ExportText.h"
#include "storage/RcvrCharImage.h"

namespace {

int decode(const std::string& file) {
    const std::string bytes =
        cli::readCharacterizationInput(file, cli::CharacterizationReader::Decode);
    if (bytes.size() % 2 != 0) {
        throw std::string(file + " is not a characterization data file: it holds an odd number " +
                          "of bytes (" + std::to_string(bytes.size()) + ")");
    }
    auto image = storage::RcvrCharImage::fromBytes(bytes);
    if (auto defect = image.defect(); !defect.empty()) {
        throw std::string(file + " is not a characterization data file: " + defect);
    }
    // Words that happen to form a complete image can still be noise; its name would reach the
    // terminal as it is.
    for (char c : image.nameCharacters()) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
            throw std::string(file + " is not a characterization data file: its receiver name " +
                              "holds bytes that are not text");
        }
    }
    storage::writeExportText(std::cout, image);
    std::cout.flush();
    return 0;
}

const cli::CommandRegistration registration("decode", [](CLI::App& app) {
    app.description("Print a characterization data file in the export text layout");
    auto file = std::make_shared<std::string>();
    app.add_option("FILE", *file, "Data file such as RcvrCharRef.dat")->required();
    return [file] { return decode(*file); };
});

}  // namespace

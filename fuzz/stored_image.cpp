// What the tool reads back of a stored characterization: a data file's bytes, the flash
// array reply and a backup's manifest.json. The first byte chooses which; the rest is it.
// Each is written again and read again, and must come back equal.

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "storage/BackupManifest.h"
#include "storage/ExportText.h"
#include "storage/RcvrCharImage.h"

namespace {

using storage::RcvrCharImage;

// Every reader over whatever the image holds; the export text needs a header.
void readAll(const RcvrCharImage& image) {
    // The image must report Complete exactly when its defect text is empty.
    const auto completeness = image.completeness();
    if ((completeness == storage::ImageCompleteness::Complete) != image.defect().empty()) {
        fuzzsupport::mismatch("completeness and defect disagree", image.defect(), "");
    }
    // Without a header no field is read, but every other incomplete state still goes through all
    // the readers.
    if (completeness == storage::ImageCompleteness::NoHeader) {
        return;
    }
    image.formatWord();
    image.announcedRecords();
    image.levelCount();
    image.nameCharacters();
    image.referenceConstant();
    image.narrowbandLoss();
    image.attenuatorDb();
    // Reads the frequency and every compression level of each record the image actually holds.
    for (std::size_t r = 0; r < image.recordsPresent(); ++r) {
        image.frequency(r);
        for (std::size_t level = 0; level < storage::kCompressionLevels; ++level) {
            image.point(r, level);
        }
    }
    std::ostringstream text;
    storage::writeExportText(text, image);
}

void dataFile(std::string_view bytes) {
    const auto image = RcvrCharImage::fromBytes(bytes);
    readAll(image);
    // The image keeps whole 16-bit words, so an odd-length input is compared without its last
    // byte; for example, 7 bytes are compared as their first 6.
    fuzzsupport::expectSame("data file bytes", bytes.substr(0, bytes.size() & ~std::size_t{1}),
                            image.bytes());
}

void flashReply(std::string_view reply) {
    const auto image = RcvrCharImage::fromFlashReply(reply);
    readAll(image);
    // The rewritten reply is an opening quote followed by the decimal words separated by commas,
    // with no closing quote; reading it must give an equal image.
    std::string written = "\"";
    for (std::size_t i = 0; i < image.wordCount(); ++i) {
        written += (i == 0 ? "" : ",") + std::to_string(image.words()[i]);
    }
    if (!(RcvrCharImage::fromFlashReply(written) == image)) {
        fuzzsupport::mismatch("flash array reply written and read", reply, written);
    }
}

void manifest(std::string_view text) {
    // The manifest is read from the scratch folder; the second JSON writing is compared with the
    // first, not with the input text.
    fuzzsupport::writeScratch(storage::kManifestFile, text);
    const auto read = storage::readManifest(fuzzsupport::scratchPath(""));
    const std::string once = storage::manifestJson(read);
    fuzzsupport::writeScratch(storage::kManifestFile, once);
    const auto again = fuzzsupport::mustRead(
        "manifest.json", [] { return storage::readManifest(fuzzsupport::scratchPath("")); });
    fuzzsupport::expectSame("manifest.json written and read", once, storage::manifestJson(again));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzzsupport::refusedClearly([&] {
        // The first byte modulo 3 chooses a data file, a flash reply or a manifest; any refusal is
        // judged by refusedClearly.
        switch (data[0] % 3) {
            case 0:
                return dataFile(input);
            case 1:
                return flashReply(input);
            default:
                return manifest(input);
        }
    });
    return 0;
}

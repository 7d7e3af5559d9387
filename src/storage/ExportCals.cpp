/*
 * Writes readable export text files for the receivers whose catalog findings show stored data.
 * exportCals asks the operator first, then runs exportStoredCals, which stops at the first
 * defective image. exportEveryStoredCal handles each receiver on its own and collects failures
 * instead. Both read the image with readStoredImage, format it with writeExportText and write it
 * to the context's local path.
 */
#include "storage/ExportCals.h"

#include <sstream>

#include "platform/ErrorText.h"
#include "platform/WholeFile.h"
#include "storage/ExportText.h"
#include "storage/StoredImage.h"

namespace storage {
namespace {

std::string exportFileName(const std::string& receiver) {
    return "RcvrChar_" + flashName(receiver) + "_Exported.txt";
}

bool stored(const CatalogFindings& findings, const std::string& receiver) {
    // A receiver missing from findings counts as not stored, the same as one whose state is
    // kCatalogNothing.
    auto state = findings.find(receiver);
    return state != findings.end() && state->second != kCatalogNothing;
}

}  // namespace

void exportCals(const StorageContext& context, const std::vector<std::string>& receivers,
                const CatalogFindings& findings,
                const std::function<void(const std::string& file)>& written) {
    platform::Answer answer = context.ui.messageBox(
        {"Would you like to export your current receiver characterization to text files?",
         "Export calibration?", platform::Buttons::YesNo,
         platform::BoxSystemModal | platform::BoxOwnedByDialog});
    if (answer == platform::Answer::Yes) {
        // The result is dropped here; write errors still propagate as exceptions.
        exportStoredCals(context, receivers, findings, written);
    }
}

ExportResult exportStoredCals(const StorageContext& context,
                              const std::vector<std::string>& receivers,
                              const CatalogFindings& findings,
                              const std::function<void(const std::string& file)>& written) {
    ExportResult result;
    for (const auto& receiver : receivers) {
        if (!stored(findings, receiver)) {
            continue;
        }
        RcvrCharImage image = readStoredImage(context, receiver);
        // An image without a header gets no file; the export stops and records this receiver and
        // the image's defect.
        if (image.completeness() == ImageCompleteness::NoHeader) {
            result.endedAt = receiver;
            result.reason = image.defect();
            break;
        }
        std::string name = exportFileName(receiver);
        std::ostringstream text;
        // complete says whether all announced records were present; the file is written either
        // way.
        const bool complete = writeExportText(text, image);
        platform::writeWholeFile(context.paths.toLocal(name), text.str(),
                                 "the export file " + name);
        result.files.push_back(name);
        // The callback runs only after the file is written and its name recorded.
        if (written) {
            written(name);
        }
        // An incomplete image ends the export after its partial file is written, so the last name
        // in files may be a partial export.
        if (!complete) {
            result.endedAt = receiver;
            result.reason = image.defect();
            break;
        }
    }
    return result;
}

ExportReport exportEveryStoredCal(const StorageContext& context,
                                  const std::vector<std::string>& receivers,
                                  const CatalogFindings& findings) {
    ExportReport report;
    for (const auto& receiver : receivers) {
        if (!stored(findings, receiver)) {
            continue;
        }
        try {
            const RcvrCharImage image = readStoredImage(context, receiver);
            // Any defect at all skips the receiver without writing anything, unlike
            // exportStoredCals, which still writes a partial file.
            if (std::string defect = image.defect(); !defect.empty()) {
                report.failures.push_back({receiver, std::move(defect)});
                continue;
            }
            const std::string name = exportFileName(receiver);
            std::ostringstream text;
            writeExportText(text, image);
            platform::writeWholeFile(context.paths.toLocal(name), text.str(),
                                     "the export file " + name);
            report.files.push_back(name);
        } catch (...) {
            report.failures.push_back({receiver, platform::currentErrorText()});
        }
    }
    return report;
}

}  // namespace storage

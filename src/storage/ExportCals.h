#pragma once

// Writing every stored characterization into a readable text file
// "RcvrChar_" + flash name + "_Exported.txt" in the working directory.

#include <functional>
#include <string>
#include <vector>

#include "storage/CatalogFindings.h"
#include "storage/StorageContext.h"

namespace storage {

// Asks the operator first ("Export calibration?"); anything but Yes writes nothing. written,
// when given, hears the name of each file as soon as it is in place.
void exportCals(const StorageContext& context, const std::vector<std::string>& receivers,
                const CatalogFindings& findings,
                const std::function<void(const std::string& file)>& written = {});

struct ExportResult {
    std::vector<std::string> files;  // names of the files written, in order
    std::string endedAt;             // the receiver whose image ended the export, if one did
    std::string reason;              // what was wrong with that image
};

// Exports, in list order, every receiver whose catalog state is not kCatalogNothing. The first
// image without a header, or without all its announced records, ends the export (the latter
// after its header lines are written). A file that cannot be written raises an error text
// naming it.
ExportResult exportStoredCals(const StorageContext& context,
                              const std::vector<std::string>& receivers,
                              const CatalogFindings& findings,
                              const std::function<void(const std::string& file)>& written = {});

struct ExportFailure {
    std::string receiver;
    std::string reason;
};

struct ExportReport {
    std::vector<std::string> files;  // names of the files written, in order
    std::vector<ExportFailure> failures;
};

// The unattended export: like exportStoredCals, but each receiver stands alone. An image that
// is not complete, a read that fails or a file that cannot be written is that receiver's
// failure: it gets no file (not even a header), and the export goes on with the next.
ExportReport exportEveryStoredCal(const StorageContext& context,
                                  const std::vector<std::string>& receivers,
                                  const CatalogFindings& findings);

}  // namespace storage

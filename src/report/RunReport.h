#pragma once

// One self-contained HTML page of a dialog run, made from its run.json: the instrument, a
// table of receivers and outcomes, the range of compression points per level, a chart per
// receiver (and over the characterization it replaced, where a backup holds one), and the
// run's warnings. Charts are inline SVG; the page loads nothing from anywhere.

#include <filesystem>
#include <string>

#include "storage/RunRecord.h"

namespace report {

struct ReportSources {
    // Holds the raw files named in the record and the backups/ folder.
    std::filesystem::path workingFolder;
    // The run.json the record was read from: a raw file changed after it is a later run's.
    std::filesystem::path recordFile;
};

std::string runReportHtml(const storage::RunRecord& record, const ReportSources& sources);

}  // namespace report

#pragma once

// Turns one receiver's measured data into its characterization image: the compression points
// at 0.05, 0.1, 0.2 and 0.5 dB for every measured frequency, the bad-connection criteria,
// the raw result file, the operator's choice on bad data, and the store into the analyzer.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/OperatorUi.h"
#include "storage/FrequencyJudging.h"
#include "storage/MeasuredResults.h"
#include "storage/RcvrCharImage.h"
#include "storage/StorageContext.h"

namespace storage {

struct Judgement {
    RcvrCharImage image;
    // Every frequency met the criteria (before any operator choice).
    bool passed = true;
    // The frequencies that did not, in order; handed to the operator's choice.
    std::vector<platform::BadDataFrequency> failed;
    // How many frequencies failed, and the lowest of them (0 when none did).
    std::size_t failedFrequencies = 0;
    double firstFailedFrequency = 0;
    // False when the operator chose to retest: the image is not to be stored.
    bool accepted = true;
    // Why the raw result file could not be written; empty when it was, or none was asked for.
    // The earlier file of that name is then unchanged.
    std::string rawFileError;
};

// Steps up to the operator's decision, without an analyzer. mmwave stops the records at the
// first frequency above the measured range. rawFile, when given, receives the raw result
// text. Bad data asks ui.badDataChoice: Quit raises "User aborted characterization due to
// bad data on receiver <name>", Continue shows the "Warning" box and zeroes the measured
// records. Uses the store's search outputs as working state. An accepted image is handed to
// storeAccepted, when given, while the raw file is still being written; what it raises is
// raised once the raw file is in place.
using StoreAccepted = std::function<void(const RcvrCharImage&)>;
Judgement judgeResults(MeasuredResults& store, const std::string& receiver, bool mmwave,
                       const std::optional<std::filesystem::path>& rawFile,
                       platform::OperatorUi& ui, const StoreAccepted& storeAccepted = {});
// The same, the frequencies judged already: blocks from judgeFrequencies holding, in order, every
// frequency before where the records end (recordsEnd), with raw lines when rawFile is given.
Judgement judgeResults(MeasuredResults& store, const std::string& receiver, bool mmwave,
                       const std::optional<std::filesystem::path>& rawFile,
                       platform::OperatorUi& ui, std::vector<JudgedBlock> judged,
                       const StoreAccepted& storeAccepted = {});

// The whole step: judges (raw file ".\rcvrCharRaw_<name>.txt" when rawFile is set), stores the
// accepted image (per-port file on millimetre-wave systems, flash otherwise) and makes the
// analyzer load it. Returns false when the operator chose to retest (nothing stored). A raw
// file that cannot be written goes to context.fileFailures (raised without one); what is
// stored is first saved through context.backups, whose failure stops the step.
// searchMode is not used.
bool processResults(StorageContext& context, MeasuredResults& store, const std::string& receiver,
                    const std::string& searchMode, bool rawFile);

// ".\rcvrCharRaw_" + name + ".txt", as the file is named in the working directory.
std::string rawResultFileName(const std::string& receiver);

}  // namespace storage

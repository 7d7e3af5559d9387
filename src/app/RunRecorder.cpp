/*
 * Wraps the operator UI so that each message box and each bad-data choice of a run is also logged.
 * It then turns that log and the dialog's state into a run record and writes it. The box and
 * choice methods append to lists guarded by m_mutex, which finish also holds while it reads them.
 * finish derives each ran receiver's outcome from its catalog finding and its last bad-data
 * choice. write stores a copy of the record in the history folder and the record itself in the
 * working folder.
 */
#include "app/RunRecorder.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>

#include "analyzer/NetworkAnalyzerClass.h"
#include "app/CTarvexApp.h"
#include "app/CTarvexDlg.h"
#include "engine/CompressionData.h"
#include "platform/ErrorText.h"
#include "platform/FileBytes.h"
#include "platform/Sha256.h"
#include "platform/WholeFile.h"
#include "storage/BackupManifest.h"
#include "storage/PortDataFile.h"
#include "storage/ReceiverNames.h"
#include "storage/ResultProcessing.h"
#include "storage/StoredImage.h"

namespace app {

namespace {

// The choice names written into the record. "?" is for a value outside the enum.
const char* choiceName(platform::BadDataChoice choice) {
    switch (choice) {
        case platform::BadDataChoice::Retest:
            return "Retest";
        case platform::BadDataChoice::Quit:
            return "Quit";
        case platform::BadDataChoice::Continue:
            return "Continue";
    }
    return "?";
}

// The captions of the boxes that say something went wrong: "Error", "Warning", "Check
// Connection", "Characterization data issue!", "Unexpected power ratio reading", ...
bool isWarning(const std::string& caption) {
    std::string lower = caption;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const char* word : {"error", "warning", "issue", "unexpected", "check connection"}) {
        if (lower.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The hex SHA-256 of the whole configuration file, or an empty string when it cannot be read.
std::string fileSha256(const std::filesystem::path& file) {
    try {
        const platform::FileBytes bytes(file, "the configuration file");
        platform::Sha256 hash;
        hash.update(bytes.view());
        return hash.hexDigest();
    } catch (...) {
        // A configuration that cannot be read has no digest; the dialog has said why.
        return {};
    }
}

// lexically_relative works on the path text without touching the disk. It is empty when no
// relative path exists, and then the full path is kept. generic_string uses forward slashes.
std::string relativeTo(const std::filesystem::path& path, const std::filesystem::path& base) {
    const auto relative = path.lexically_relative(base);
    return relative.empty() ? path.string() : relative.generic_string();
}

}  // namespace

// Local time in ISO 8601 form with its UTC offset, where %z gives something like +0100.
// localtime_r is the POSIX reentrant form.
std::string isoLocalTime(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    return text;
}

RunRecorder::RunRecorder(platform::OperatorUi& operatorUi)
    : m_ui(operatorUi), m_started(std::chrono::system_clock::now()) {}

// The box is shown before the lock is taken, so the mutex is never held while the box waits for
// the operator. Entries are therefore in the order the boxes were answered.
platform::Answer RunRecorder::messageBox(const platform::MessageBox& box) {
    const platform::Answer answer = m_ui.messageBox(box);
    std::lock_guard lock(m_mutex);
    m_boxes.push_back({box.caption, box.text, platform::answerName(answer)});
    if (isWarning(box.caption)) {
        m_warnings.push_back(m_boxes.back());
    }
    return answer;
}

platform::BadDataChoice RunRecorder::badDataChoice(const std::string& receiver) {
    return recordBadData(receiver, m_ui.badDataChoice(receiver));
}

// The operator needs the reasons to choose, so they are passed on, not just the receiver.
platform::BadDataChoice RunRecorder::badDataChoice(const platform::BadDataReport& report) {
    return recordBadData(report.receiver, m_ui.badDataChoice(report));
}

// Every choice is kept per receiver in order. finish uses the last one for the outcome and counts
// the Retest choices.
platform::BadDataChoice RunRecorder::recordBadData(const std::string& receiver,
                                                   platform::BadDataChoice choice) {
    std::lock_guard lock(m_mutex);
    m_boxes.push_back(
        {"Characterization data issue!", "Bad data on receiver " + receiver, choiceName(choice)});
    m_badData[receiver].push_back(choice);
    return choice;
}

storage::RunRecord RunRecorder::finish(const CTarvexDlg& dlg, const DialogServices& services,
                                       int status) const {
    // Holding the lock keeps the box and choice lists from changing while they are copied into the
    // record.
    std::lock_guard lock(m_mutex);
    const auto& folder = services.workingDirectory;
    storage::RunRecord record;
    record.identity = services.instrument;
    record.serial = storage::serialOf(services.instrument);
    record.model = dlg.model();
    record.options = dlg.options();
    record.analyzer = services.analyzer;
    record.configurationFile = (folder / "RcvrChar.dat").string();
    record.configurationSha256 = fileSha256(folder / "RcvrChar.dat");
    record.started = isoLocalTime(m_started);
    record.ended = isoLocalTime(std::chrono::system_clock::now());
    record.historyFolder = relativeTo(dlg.historyDirectory(), folder);
    record.boxes = m_boxes;
    for (const auto& box : m_warnings) {
        record.warnings.push_back(box.caption + ": " + box.text);
    }
    // Several receivers can share one backup path, so each path is listed only once.
    const auto backups = dlg.backups().latest();
    for (const auto& [receiver, backup] : backups) {
        const std::string name = relativeTo(backup, folder);
        if (std::find(record.backups.begin(), record.backups.end(), name) == record.backups.end()) {
            record.backups.push_back(name);
        }
    }
    const bool mmwave = dlg.proxy() != nullptr && dlg.proxy()->ismmwave();
    for (const auto& name : dlg.ranReceivers()) {
        storage::RunReceiver receiver;
        receiver.name = name;
        const std::string shortName = storage::shortReceiverName(name);
        // Only the files that exist in the working folder are listed.
        for (const std::string& file : {engine::CCompressionData::measuredDataFileName(shortName),
                                        "rcvrCharRaw_" + shortName + ".txt"}) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(folder / file, ec)) {
                receiver.files.push_back(file);
            }
        }
        // Retest when there was no bad data: neither defaulted nor quit.
        platform::BadDataChoice last = platform::BadDataChoice::Retest;
        if (const auto choices = m_badData.find(name); choices != m_badData.end()) {
            last = choices->second.back();
            receiver.retests = static_cast<int>(std::count(
                choices->second.begin(), choices->second.end(), platform::BadDataChoice::Retest));
        }
        const auto found = dlg.catalogFindings().find(name);
        // Stored means the catalog found the receiver characterized. If the last choice was
        // Continue, the stored data is the default characterization.
        const bool stored =
            found != dlg.catalogFindings().end() && found->second == storage::kCatalogCharacterized;
        if (stored) {
            receiver.outcome =
                last == platform::BadDataChoice::Continue ? "defaulted" : "characterized";
            // On mmWave analyzers the data goes to a port data file. Otherwise it goes to a flash
            // RcvrChar entry.
            receiver.storedIn = mmwave ? storage::portDataFile(dlg.model(), name).path
                                       : "flash RcvrChar, entry " + storage::flashName(name);
        } else {
            receiver.outcome =
                last == platform::BadDataChoice::Quit ? "quit on bad data" : "not characterized";
        }
        if (const auto backup = backups.find(name); backup != backups.end()) {
            receiver.backup = relativeTo(backup->second, folder);
        }
        record.receivers.push_back(std::move(receiver));
    }
    record.exitStatus = status;
    return record;
}

void RunRecorder::write(storage::RunRecord record, const std::filesystem::path& workingFolder) {
    // The copy goes first: a lost copy ends the dialog as a file not written, and the record
    // must say so.
    std::string copyLost;
    const auto history = workingFolder / record.historyFolder;
    std::error_code ec;
    std::filesystem::create_directories(history, ec);
    if (ec) {
        copyLost = "Cannot make the history folder " + history.string() + ": " + ec.message();
    } else {
        try {
            platform::writeWholeFile(history / storage::kRunRecordFile,
                                     storage::runRecordJson(record), "the run record's copy");
        } catch (...) {
            copyLost = platform::currentErrorText();
        }
    }
    // A lost copy only turns a success status into a failure. Any failure status already set is
    // kept.
    if (!copyLost.empty() && record.exitStatus == 0) {
        record.exitStatus = CTarvexApp::exitRunFailed;
    }
    try {
        platform::writeWholeFile(workingFolder / storage::kRunRecordFile,
                                 storage::runRecordJson(record), "the run record");
    } catch (...) {
        // The main record's failure is thrown as a std::string and takes precedence over any lost
        // copy.
        throw std::string("The run record was not written: " + platform::currentErrorText());
    }
    if (!copyLost.empty()) {
        throw std::string("The run record was written, but not its copy in the history: " +
                          copyLost);
    }
}

}  // namespace app

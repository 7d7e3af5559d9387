#pragma once

// "run.json": what one dialog run did, for a service record and for `rcvrchar report`. Written
// into the working folder and into the run's history folder.

#include <filesystem>
#include <string>
#include <vector>

namespace storage {

struct RunBox {
    std::string caption;
    std::string text;
    std::string answer;  // "OK", "Yes", ..., "Retest", "Continue", "Quit"
};

struct RunReceiver {
    std::string name;  // as the dialog lists it, e.g. "R1" or "A"
    // "characterized", "defaulted" (bad data, stored as zeros), "quit on bad data" or
    // "not characterized" (the run ended on an error or an abort before it was stored)
    std::string outcome;
    int retests = 0;
    // The working folder's raw files of its latest attempt: the measured-data CSV and the raw
    // result file.
    std::vector<std::string> files;
    // Where the characterization went: "flash RcvrChar, entry <name>" or the per-port data file;
    // empty when nothing was stored.
    std::string storedIn;
    // The backup folder holding what it replaced; empty when nothing was replaced.
    std::string backup;
};

struct RunRecord {
    int version = 1;
    std::string identity;  // *IDN?
    std::string model;
    std::string serial;
    std::vector<std::string> options;
    std::string analyzer;  // --analyzer: "sim", "sim:FILE" or a VISA resource string
    std::string configurationFile;
    std::string configurationSha256;
    std::string started;  // local time, ISO 8601 with offset
    std::string ended;
    std::string historyFolder;  // relative to the working folder
    std::vector<RunReceiver> receivers;
    std::vector<RunBox> boxes;
    std::vector<std::string> backups;   // folders, relative to the working folder
    std::vector<std::string> warnings;  // texts of the warning and error boxes
    int exitStatus = 0;
};

inline constexpr const char* kRunRecordFile = "run.json";

std::string runRecordJson(const RunRecord& record);
// Raises an error text naming the file and what is wrong with it.
RunRecord readRunRecord(const std::filesystem::path& file);

}  // namespace storage

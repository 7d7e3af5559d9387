/*
 * Turns a RunRecord into pretty-printed JSON with a fixed key order, and reads such a file back
 * into a RunRecord, checking every field. Writing builds the receivers and boxes as arrays of
 * objects and nests the instrument and configuration values under their own keys. Reading parses
 * the whole file and requires version 1. It then takes each field through the jsonField,
 * jsonMember and jsonList helpers. Every failure is raised as a std::string naming the file, not
 * as an exception type.
 */
#include "storage/RunRecord.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/JsonField.h"

namespace storage {

using platform::jsonField;
using platform::jsonList;
using platform::jsonMember;

// ordered_json keeps keys in the order written here, so the file lists them in this order rather
// than sorted.
std::string runRecordJson(const RunRecord& record) {
    nlohmann::ordered_json receivers = nlohmann::ordered_json::array();
    for (const auto& r : record.receivers) {
        receivers.push_back({{"name", r.name},
                             {"outcome", r.outcome},
                             {"retests", r.retests},
                             {"files", r.files},
                             {"stored_in", r.storedIn},
                             {"backup", r.backup}});
    }
    nlohmann::ordered_json boxes = nlohmann::ordered_json::array();
    for (const auto& b : record.boxes) {
        boxes.push_back({{"caption", b.caption}, {"text", b.text}, {"answer", b.answer}});
    }
    // The key names here must match those readRunRecord asks for; renaming a key on one side only
    // makes written records unreadable.
    const nlohmann::ordered_json json = {
        {"version", record.version},
        {"instrument",
         {{"identity", record.identity},
          {"model", record.model},
          {"serial", record.serial},
          {"options", record.options}}},
        {"analyzer", record.analyzer},
        {"configuration",
         {{"file", record.configurationFile}, {"sha256", record.configurationSha256}}},
        {"started", record.started},
        {"ended", record.ended},
        {"history_folder", record.historyFolder},
        {"receivers", receivers},
        {"boxes", boxes},
        {"backups", record.backups},
        {"warnings", record.warnings},
        {"exit_status", record.exitStatus},
    };
    // Replacement characters keep a stray byte of an instrument reply from losing the record.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Raises one of three texts: the file cannot be opened, its version is not 1, or "cannot be read"
// followed by the cause for a missing or mistyped field or malformed JSON.
RunRecord readRunRecord(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::string("Cannot open the run record " + file.string());
    }
    // Prefixes each cause with the file path, so the caller gets one message that stands on its
    // own.
    const auto unreadable = [&file](const std::string& why) {
        return std::string("The run record " + file.string() + " cannot be read: " + why);
    };
    try {
        // Parsed as plain json, not ordered_json: the order of keys in the file does not matter
        // when reading.
        const auto json = nlohmann::json::parse(in);
        RunRecord record;
        record.version = jsonField<int>(json, "version");
        // Version is checked before any other field, so a record of another version is reported by
        // its version, not by a missing field. The std::string raised here is not caught by the
        // handlers below and passes through as it is.
        if (record.version != 1) {
            throw std::string("The run record " + file.string() + " has version " +
                              std::to_string(record.version) + "; this rcvrchar reads version 1");
        }
        const auto& instrument = jsonMember(json, "instrument");
        record.identity = jsonField<std::string>(instrument, "identity", "instrument");
        record.model = jsonField<std::string>(instrument, "model", "instrument");
        record.serial = jsonField<std::string>(instrument, "serial", "instrument");
        record.options = jsonField<std::vector<std::string>>(instrument, "options", "instrument");
        record.analyzer = jsonField<std::string>(json, "analyzer");
        const auto& configuration = jsonMember(json, "configuration");
        record.configurationFile = jsonField<std::string>(configuration, "file", "configuration");
        record.configurationSha256 =
            jsonField<std::string>(configuration, "sha256", "configuration");
        record.started = jsonField<std::string>(json, "started");
        record.ended = jsonField<std::string>(json, "ended");
        record.historyFolder = jsonField<std::string>(json, "history_folder");
        const auto& receivers = jsonList(json, "receivers");
        // Receivers are read in file order; each item's path from jsonItemPath goes with every
        // field read from it.
        for (std::size_t i = 0; i < receivers.size(); ++i) {
            const auto& r = receivers[i];
            const std::string where = platform::jsonItemPath("receivers", i);
            // The braced values follow RunReceiver's member order: name, outcome, retests, files,
            // storedIn, backup. Reordering the struct's string members would swap them silently.
            record.receivers.push_back({jsonField<std::string>(r, "name", where),
                                        jsonField<std::string>(r, "outcome", where),
                                        jsonField<int>(r, "retests", where),
                                        jsonField<std::vector<std::string>>(r, "files", where),
                                        jsonField<std::string>(r, "stored_in", where),
                                        jsonField<std::string>(r, "backup", where)});
        }
        const auto& boxes = jsonList(json, "boxes");
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const std::string where = platform::jsonItemPath("boxes", i);
            // Likewise in RunBox order: caption, text, answer.
            record.boxes.push_back({jsonField<std::string>(boxes[i], "caption", where),
                                    jsonField<std::string>(boxes[i], "text", where),
                                    jsonField<std::string>(boxes[i], "answer", where)});
        }
        record.backups = jsonField<std::vector<std::string>>(json, "backups");
        record.warnings = jsonField<std::vector<std::string>>(json, "warnings");
        record.exitStatus = jsonField<int>(json, "exit_status");
        return record;
    } catch (const platform::JsonFieldError& fault) {
        throw unreadable(fault.what);
    } catch (const nlohmann::json::exception& e) {
        throw unreadable(platform::jsonErrorText(e));
    }
}

}  // namespace storage

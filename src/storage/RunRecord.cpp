#include "storage/RunRecord.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace storage {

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

namespace {

// A part of the record that is missing or of the wrong kind, named by its path in the file.
struct RecordFault {
    std::string what;
};

template <class T>
const char* kindName() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "text";
    } else if constexpr (std::is_same_v<T, int>) {
        return "a whole number";
    } else {
        return "a list of texts";
    }
}

const nlohmann::json& member(const nlohmann::json& parent, const std::string& key,
                             const std::string& name) {
    if (!parent.is_object() || !parent.contains(key)) {
        throw RecordFault{name + " is missing"};
    }
    return parent[key];
}

template <class T>
T field(const nlohmann::json& parent, const std::string& key, const std::string& where = {}) {
    const std::string name = where.empty() ? key : where + "." + key;
    const auto& value = member(parent, key, name);
    try {
        return value.get<T>();
    } catch (const nlohmann::json::type_error&) {
        if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            if (value.is_array()) {
                throw RecordFault{name + " holds an item that is not text"};
            }
        }
        throw RecordFault{name + " is not " + kindName<T>() + " (it is a JSON " +
                          value.type_name() + ")"};
    }
}

const nlohmann::json& list(const nlohmann::json& parent, const std::string& key) {
    const auto& value = member(parent, key, key);
    if (!value.is_array()) {
        throw RecordFault{key + " is not a list (it is a JSON " + value.type_name() + ")"};
    }
    return value;
}

}  // namespace

RunRecord readRunRecord(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::string("Cannot open the run record " + file.string());
    }
    const auto unreadable = [&file](const std::string& why) {
        return std::string("The run record " + file.string() + " cannot be read: " + why);
    };
    try {
        const auto json = nlohmann::json::parse(in);
        RunRecord record;
        record.version = field<int>(json, "version");
        if (record.version != 1) {
            throw std::string("The run record " + file.string() + " has version " +
                              std::to_string(record.version) + "; this rcvrchar reads version 1");
        }
        const auto& instrument = member(json, "instrument", "instrument");
        record.identity = field<std::string>(instrument, "identity", "instrument");
        record.model = field<std::string>(instrument, "model", "instrument");
        record.serial = field<std::string>(instrument, "serial", "instrument");
        record.options = field<std::vector<std::string>>(instrument, "options", "instrument");
        record.analyzer = field<std::string>(json, "analyzer");
        const auto& configuration = member(json, "configuration", "configuration");
        record.configurationFile = field<std::string>(configuration, "file", "configuration");
        record.configurationSha256 = field<std::string>(configuration, "sha256", "configuration");
        record.started = field<std::string>(json, "started");
        record.ended = field<std::string>(json, "ended");
        record.historyFolder = field<std::string>(json, "history_folder");
        const auto& receivers = list(json, "receivers");
        for (std::size_t i = 0; i < receivers.size(); ++i) {
            const auto& r = receivers[i];
            const std::string where = "receivers[" + std::to_string(i) + "]";
            record.receivers.push_back({field<std::string>(r, "name", where),
                                        field<std::string>(r, "outcome", where),
                                        field<int>(r, "retests", where),
                                        field<std::vector<std::string>>(r, "files", where),
                                        field<std::string>(r, "stored_in", where),
                                        field<std::string>(r, "backup", where)});
        }
        const auto& boxes = list(json, "boxes");
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const std::string where = "boxes[" + std::to_string(i) + "]";
            record.boxes.push_back({field<std::string>(boxes[i], "caption", where),
                                    field<std::string>(boxes[i], "text", where),
                                    field<std::string>(boxes[i], "answer", where)});
        }
        record.backups = field<std::vector<std::string>>(json, "backups");
        record.warnings = field<std::vector<std::string>>(json, "warnings");
        record.exitStatus = field<int>(json, "exit_status");
        return record;
    } catch (const RecordFault& fault) {
        throw unreadable(fault.what);
    } catch (const nlohmann::json::exception& e) {
        // Only the reader's own words; its exception id means nothing to the reader of the file.
        const std::string what = e.what();
        const auto close = what.find("] ");
        throw unreadable(close == std::string::npos ? what : what.substr(close + 2));
    }
}

}  // namespace storage

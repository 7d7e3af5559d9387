#include "storage/RunRecord.h"

#include <fstream>
#include <nlohmann/json.hpp>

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

RunRecord readRunRecord(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::string("Cannot open the run record " + file.string());
    }
    try {
        const auto json = nlohmann::json::parse(in);
        RunRecord record;
        record.version = json.at("version").get<int>();
        if (record.version != 1) {
            throw std::string("The run record " + file.string() + " has version " +
                              std::to_string(record.version) + "; this rcvrchar reads version 1");
        }
        const auto& instrument = json.at("instrument");
        record.identity = instrument.at("identity").get<std::string>();
        record.model = instrument.at("model").get<std::string>();
        record.serial = instrument.at("serial").get<std::string>();
        record.options = instrument.at("options").get<std::vector<std::string>>();
        record.analyzer = json.at("analyzer").get<std::string>();
        record.configurationFile = json.at("configuration").at("file").get<std::string>();
        record.configurationSha256 = json.at("configuration").at("sha256").get<std::string>();
        record.started = json.at("started").get<std::string>();
        record.ended = json.at("ended").get<std::string>();
        record.historyFolder = json.at("history_folder").get<std::string>();
        for (const auto& r : json.at("receivers")) {
            record.receivers.push_back(
                {r.at("name").get<std::string>(), r.at("outcome").get<std::string>(),
                 r.at("retests").get<int>(), r.at("files").get<std::vector<std::string>>(),
                 r.at("stored_in").get<std::string>(), r.at("backup").get<std::string>()});
        }
        for (const auto& b : json.at("boxes")) {
            record.boxes.push_back({b.at("caption").get<std::string>(),
                                    b.at("text").get<std::string>(),
                                    b.at("answer").get<std::string>()});
        }
        record.backups = json.at("backups").get<std::vector<std::string>>();
        record.warnings = json.at("warnings").get<std::vector<std::string>>();
        record.exitStatus = json.at("exit_status").get<int>();
        return record;
    } catch (const nlohmann::json::exception& e) {
        throw std::string("The run record " + file.string() + " cannot be read: " + e.what());
    }
}

}  // namespace storage

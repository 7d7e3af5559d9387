/*
 * Builds the dotted and indexed paths that name JSON members. It also looks members up, throwing
 * JsonFieldError with the path when a member is absent or is not a list.
 */
#include "platform/JsonField.h"

namespace platform {

std::string jsonErrorText(const nlohmann::json::exception& error) {
    const std::string what = error.what();
    // Keeps the text after the first "] ", or the whole message when there is none.
    const auto close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

std::string jsonPath(const std::string& where, const std::string& key) {
    // Where "receivers[1]" and key "retests" give "receivers[1].retests".
    return where.empty() ? key : where + "." + key;
}

std::string jsonItemPath(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

const nlohmann::json& jsonMember(const nlohmann::json& parent, const std::string& key,
                                 const std::string& where) {
    // A parent that is not an object counts as lacking the key.
    if (!parent.is_object() || !parent.contains(key)) {
        throw JsonFieldError{jsonPath(where, key) + " is missing"};
    }
    // The check above means this const lookup only reads a key that exists.
    return parent[key];
}

const nlohmann::json& jsonList(const nlohmann::json& parent, const std::string& key,
                               const std::string& where) {
    const auto& value = jsonMember(parent, key, where);
    if (!value.is_array()) {
        throw JsonFieldError{jsonPath(where, key) + " is not a list (it is a JSON " +
                             value.type_name() + ")"};
    }
    return value;
}

}  // namespace platform

#pragma once

// Reading the members of a JSON file written by us (run records, backup manifests): a member
// that is missing or of the wrong kind is named by its path, such as "receivers[1].retests".

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

struct JsonFieldError {
    std::string what;
};

// The reader's message without its exception id, which means nothing to the file's reader.
std::string jsonErrorText(const nlohmann::json::exception& error);

// The path of `key` inside the member at `where` ("" for the top).
std::string jsonPath(const std::string& where, const std::string& key);

const nlohmann::json& jsonMember(const nlohmann::json& parent, const std::string& key,
                                 const std::string& where = {});

// A member that must be a list.
const nlohmann::json& jsonList(const nlohmann::json& parent, const std::string& key,
                               const std::string& where = {});

// The path of item `index` of the list at `list`, such as "receivers[1]".
std::string jsonItemPath(const std::string& list, std::size_t index);

template <class T>
const char* jsonKindName() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "text";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_unsigned_v<T>) {
        return "a whole number, 0 or more";
    } else if constexpr (std::is_integral_v<T>) {
        return "a whole number";
    } else {
        return "a list of texts";
    }
}

template <class T>
T jsonField(const nlohmann::json& parent, const std::string& key, const std::string& where = {}) {
    const auto& value = jsonMember(parent, key, where);
    // The reader would turn true into 1, 1.5 into 1, -1 into 2^64-1 and 1 into true unasked.
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) {
            return value.template get<bool>();
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (std::is_unsigned_v<T> ? value.is_number_unsigned() : value.is_number_integer()) {
            return value.template get<T>();
        }
    } else {
        try {
            return value.template get<T>();
        } catch (const nlohmann::json::type_error&) {
            if (std::is_same_v<T, std::vector<std::string>> && value.is_array()) {
                throw JsonFieldError{jsonPath(where, key) + " holds an item that is not text"};
            }
        }
    }
    throw JsonFieldError{jsonPath(where, key) + " is not " + jsonKindName<T>() + " (it is a JSON " +
                         value.type_name() + ")"};
}

}  // namespace platform

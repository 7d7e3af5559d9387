#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// How often part occurs in text, overlapping occurrences included.
inline std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Whether the parts occur in text in this order, each after the end of the one before.
inline bool inOrder(std::string_view text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const auto& part : parts) {
        if ((at = text.find(part, at)) == std::string_view::npos) {
            return false;
        }
        at += part.size();
    }
    return true;
}

}  // namespace testsupport

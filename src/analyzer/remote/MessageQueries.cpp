/*
 * Looks for query headers in program messages and splits response messages, both working on the
 * units of the message.
 */
#include "analyzer/remote/MessageQueries.h"

#include "scpi/ProgramMessage.h"

namespace remote {

bool holdsQuery(std::string_view message) {
    for (std::string_view unit : scpi::splitMessageUnits(message)) {
        const auto begin = unit.find_first_not_of(" \t\r\n");
        if (begin == std::string_view::npos) {
            continue;
        }
        // When no whitespace follows, end is npos and substr clamps, so a bare header such as
        // "*IDN?" is checked whole.
        const auto end = unit.find_first_of(" \t\r\n", begin);
        if (unit.substr(begin, end - begin).find('?') != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Example: 1;"a;b" gives the two units 1 and "a;b".
std::vector<std::string_view> responseUnits(std::string_view response) {
    std::vector<std::string_view> units;
    std::size_t begin = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < response.size(); ++i) {
        if (response[i] == '"') {
            quoted = !quoted;
        } else if (response[i] == ';' && !quoted) {
            units.push_back(response.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    // The last unit is always pushed, so an empty reply gives one empty unit and a trailing ";"
    // gives an empty last one.
    units.push_back(response.substr(begin));
    return units;
}

}  // namespace remote

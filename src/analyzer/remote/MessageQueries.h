#pragma once

// Whether a program message asks for a reply.

#include <string_view>
#include <vector>

namespace remote {

// True when a unit's header holds "?", outside quoted strings and blocks: the instrument
// answers such a message with exactly one response.
bool holdsQuery(std::string_view message);

// The response units of a response message, split at ";" outside quoted strings.
std::vector<std::string_view> responseUnits(std::string_view response);

}  // namespace remote

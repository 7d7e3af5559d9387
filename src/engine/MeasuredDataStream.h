#pragma once

// The raw-CSV reader's fast way: a file as a run writes it is read in byte ranges, one per
// part, each through a small buffer of its own, without ever holding the file whole.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CompressionData.h"

namespace engine {

// Fills the store's readings as readAllMeasuredData would and returns true, or returns false
// with the store untouched when the file is not a regular file in the plain form of a run's
// export (a fault, an odd line, a file changed meanwhile): then only the careful reader
// can say what is wrong. Lines longer than chunkBytes also return false.
bool streamAllMeasuredData(CCompressionData& store, const std::filesystem::path& file,
                           unsigned parts, std::size_t chunkBytes);

// Why a header line does not name the ladder's levels, as the error text after "line 1: ";
// empty when it does.
std::string measuredDataHeaderFault(std::string_view header, const std::vector<double>& ladder);

}  // namespace engine

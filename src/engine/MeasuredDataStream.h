#pragma once

// The raw-CSV reader's fast way: a file as a run writes it is read in byte ranges, one per
// part, each through a small buffer of its own, without ever holding the file whole.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CompressionData.h"
#include "storage/FrequencyJudging.h"

namespace engine {

// Fills the store's readings as readAllMeasuredData would and returns true, or returns false
// with the store untouched when the file is not a regular file in the plain form of a run's
// export (a fault, an odd line, a file changed meanwhile): then only the careful reader
// can say what is wrong. Lines longer than chunkBytes also return false.
bool streamAllMeasuredData(CCompressionData& store, const std::filesystem::path& file,
                           unsigned parts, std::size_t chunkBytes);

// Reads the file as streamAllMeasuredData does and judges each frequency of the store's plan as
// soon as its line is read, holding only a few hundred lines' readings at a time: blocks of the
// frequencies before `end`, in order, for storage::judgeResults. Empty when streamAllMeasuredData
// would return false.
std::optional<std::vector<storage::JudgedBlock>> judgeWhileStreaming(
    const CCompressionData& store, const std::filesystem::path& file, std::size_t end, bool rawOn,
    unsigned parts, std::size_t chunkBytes);

// Why a header line does not name the ladder's levels, as the error text after "line 1: ";
// empty when it does.
std::string measuredDataHeaderFault(std::string_view header, const std::vector<double>& ladder);

}  // namespace engine

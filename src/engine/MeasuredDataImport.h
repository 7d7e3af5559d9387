#pragma once

// Reads back a raw export written by writeAllMeasuredData into a store whose band plan and
// power ladder are already in place, so stored measurements can be judged again offline.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CompressionData.h"
#include "storage/FrequencyJudging.h"

namespace engine {

// The header must name one column triple per ladder level, and the frequency column must
// match the plan's measured frequencies as the file writes them (15 significant digits).
// Raises an error text naming the file, the line and what differs.
// The file is read whole and its rows in parts, one per core for a large file.
void readAllMeasuredData(CCompressionData& store, const std::filesystem::path& file);
// The file judged as it is read, over the cores, without holding its readings: the judged
// frequencies for storage::judgeResults, or empty when the file is not in the plain form a run
// writes; readAllMeasuredData then reads it or names its fault.
std::optional<std::vector<storage::JudgedBlock>> judgeAllMeasuredData(
    const CCompressionData& store, const std::filesystem::path& file, bool mmwave, bool rawOn);
// The same for a file's bytes already in memory, read in `parts` parts at once; errors name
// the file as fileName.
void parseAllMeasuredData(CCompressionData& store, std::string_view bytes,
                          const std::string& fileName, unsigned parts);

}  // namespace engine

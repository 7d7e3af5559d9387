#pragma once

// Reads back a raw export written by writeAllMeasuredData into a store whose band plan and
// power ladder are already in place, so stored measurements can be judged again offline.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/CompressionData.h"

namespace engine {

// The header must name one column triple per ladder level, and the frequency column must
// match the plan's measured frequencies as the file writes them (15 significant digits).
// Raises an error text naming the file, the line and what differs.
// The file is read whole and its rows in parts, one per core for a large file.
void readAllMeasuredData(CCompressionData& store, const std::filesystem::path& file);
// The same for a file's bytes already in memory, read in `parts` parts at once; errors name
// the file as fileName.
void parseAllMeasuredData(CCompressionData& store, std::string_view bytes,
                          const std::string& fileName, unsigned parts);

}  // namespace engine

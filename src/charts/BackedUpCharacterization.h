#pragma once

// The characterization a run replaced, read back from its backup folder, for the overlay of
// new over earlier.

#include <filesystem>
#include <optional>
#include <string>

#include "charts/CharacterizationData.h"

namespace charts {

// The receiver's characterization in one backup folder; nullopt when the folder holds none.
// Raises an error text when the manifest or the data file cannot be read.
std::optional<CharacterizationData> fromBackup(const std::filesystem::path& folder,
                                               const std::string& receiver);

// The newest backup under root ("backups/") that holds the receiver; nullopt when none does.
std::optional<CharacterizationData> latestBackupOf(const std::filesystem::path& root,
                                                   const std::string& receiver);

}  // namespace charts

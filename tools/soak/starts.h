// The many ways in which a run can begin: far or not, rich or poor, in some language, with a server or without.
#pragma once

#include <optional>
#include <string>

#include "drive/traveller.h"
#include "rules/profile.h"

namespace soak {

struct Start {
    std::string description;
    /// None for a new player.
    std::optional<rules::SavedProfile> profile;
    drive::DriverOptions options;
};

/// Neighbouring numbers differ in everything.
[[nodiscard]] Start startNumber(int number);

/// The save file in a data folder.
[[nodiscard]] std::string savePathIn(const std::string& dataDir);
void writeSave(const std::string& dataDir, const rules::SavedProfile& profile);
/// Nothing when there is none, or the game would refuse it.
[[nodiscard]] std::optional<rules::SavedProfile> readSave(const std::string& dataDir);

}  // namespace soak

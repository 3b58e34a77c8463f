// Starting the game for a measurement.
#pragma once

#include "drive/driver.h"
#include "rules/profile.h"

namespace bench {

/// Runs the game to its title as a returning player with that profile, and draws it. False when it doesn't get there.
[[nodiscard]] bool startAtTitle(drive::Driver& driver, const rules::SavedProfile& profile);

}  // namespace bench

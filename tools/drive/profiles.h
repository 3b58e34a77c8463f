// Prepared saves, for starting anywhere in the campaign.
#pragma once

#include "rules/profile.h"

namespace drive {

/// A hero who has cleared every stage before `frontier` with three stars, and owns nothing yet.
[[nodiscard]] rules::SavedProfile profileAt(rules::Stage frontier, int heroLevel = 0, int hero = 0);

/// A player at `frontier` who has kept up: levels, stats, elements and one aura in step with the campaign, and every
/// soul that it has opened registered. No items, equipment or gems. It is a fair match for the stage, but worth far
/// more gold than first clears pay: that the campaign can be won on its own pay is for tools/soak.sh to show.
[[nodiscard]] rules::SavedProfile fairProfileAt(rules::Stage frontier, int hero = 0);

}  // namespace drive

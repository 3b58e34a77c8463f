// The road through the campaign: how a victory moves the frontier, and which scene comes next.
#pragma once

#include "rules/game_mode.h"
#include "rules/profile.h"

namespace rules {

struct Route {
    enum Kind { WorldMap, Story, NewSoul, BonusPuzzle, BonusSurvival };

    Kind kind = WorldMap;
    /// Which story, or which reveal of a new soul.
    int number = 0;

    bool operator==(const Route&) const = default;
};

/// Moves the frontier on if the current stage, just won, was the frontier.
void advanceFrontier(Profile& profile);

/// Steps from the stage just won to the one after it, and tells what leads there. Call after `advanceFrontier`.
[[nodiscard]] Route stepToNextStage(Profile& profile, bool firstClear);

/// What follows a bonus stage on a survival map.
[[nodiscard]] Route routeAfterBonusStage(const Profile& profile);

/// What follows a bonus puzzle.
[[nodiscard]] Route routeAfterBonusPuzzle(const Profile& profile);

/// What follows a chapter's story: a reveal, if the story came after a bonus stage and stands at the frontier.
[[nodiscard]] Route routeAfterStory(const Profile& profile, GameMode cameFrom);

}  // namespace rules

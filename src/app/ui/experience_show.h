// How every result screen hands out experience: the bar fills, and each level-up gets its badge, cheer and fanfare.
#pragma once

#include <functional>
#include <string>

#include "app/game.h"

namespace game {

class SoulFigure;

/// The parts of a screen that take part. They must stay on it until the show is over.
struct ExperienceView {
    /// Fills the bar to a share from 0 to 1.
    std::function<void(float)> setFill;
    Label* levelLabel = nullptr;
    /// Where the badge appears, in the level label's parent.
    Point badgeAt;
    /// Cheers at each level-up. May be null.
    SoulFigure* hero = nullptr;
};

/// The hero's level as the label shows it before the show.
[[nodiscard]] std::string heroLevelText();

/// Gives the hero `xp` at once, claims the achievements that this earns with notices on `screen`, and plays it out.
/// `done` is called when the bar has come to rest.
void giveExperience(Node& screen, int xp, const ExperienceView& view, std::function<void()> done);

}  // namespace game

// Hero experience and the level-ups that it earns, with the timing of the bar that every result screen shows.
#pragma once

#include <vector>

#include "rules/profile.h"

namespace rules {

/// How long the experience bar takes from empty to full.
constexpr float kXpBarSeconds = 2;

struct LevelUp {
    /// The level reached, counted from 0.
    int level = 0;
    /// The bar starts to fill after `startSeconds` and is full `fillSeconds` later.
    float startSeconds = 0;
    float fillSeconds = 0;

    [[nodiscard]] float endSeconds() const { return startSeconds + fillSeconds; }
};

struct ExperienceGain {
    /// The hero was at the highest level already, so nothing changed.
    bool wasAtMaxLevel = false;
    std::vector<LevelUp> levelUps;
    /// The hero-level achievements that are now due, for the caller to claim.
    std::vector<int> achievementsReached;
    /// Where the bar comes to rest, 0..1.
    float finalFill = 0;

    /// When the last level-up is over and the bar starts towards `finalFill`.
    [[nodiscard]] float levelUpSeconds() const { return levelUps.empty() ? 0 : levelUps.back().endSeconds(); }
};

/// How full the experience bar is, 0..1.
[[nodiscard]] float xpFill(const Profile& profile);

/// Adds `xp` to the hero, raising the level and the progress of its achievements. What is left over at the highest
/// level is lost.
[[nodiscard]] ExperienceGain gainExperience(Profile& profile, int xp);

}  // namespace rules

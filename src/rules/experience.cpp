/*
 * Spends gained experience level by level, and records for each level-up when the bar fills, so
 * that a screen can replay it afterwards.
 */
#include "rules/experience.h"

namespace rules {

float xpFill(const Profile& profile) {
    return std::clamp(static_cast<float>(profile.heroXp) / profile.xpForNextLevel, 0.0f, 1.0f);
}

ExperienceGain gainExperience(Profile& profile, int xp) {
    if (profile.heroLevel >= kMaxHeroLevel) {
        profile.setHeroLevel(kMaxHeroLevel);
        return {.wasAtMaxLevel = true, .finalFill = xpFill(profile)};
    }

    ExperienceGain gain;
    int total = addCurrency(profile.heroXp, xp);
    while (total >= profile.xpForNextLevel) {
        const int level = profile.heroLevel + 1;
        // Must run before `heroXp` is cleared below: a bar half full needs 1 second for the first
        // level, and each further one starts empty and takes 2, beginning where the last ended.
        gain.levelUps.push_back({level, gain.levelUpSeconds(), (1 - xpFill(profile)) * kXpBarSeconds});
        total = level == kMaxHeroLevel ? 0 : total - profile.xpForNextLevel;
        profile.heroXp = 0;
        profile.setHeroLevel(level);
    }
    profile.heroXp = total;
    gain.finalFill = xpFill(profile);
    if (!gain.levelUps.empty()) {
        gain.achievementsReached =
            raiseAchievements(profile.achievements, AchieveHeroLevelFirst, AchieveHeroLevelLast, profile.heroLevel + 1);
    }
    return gain;
}

}  // namespace rules

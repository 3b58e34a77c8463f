/*
 * Works out cooldowns, the coin chance and repaired castle life without changing the profile.
 */
#include "rules/battle_controls.h"

#include <algorithm>

namespace rules {

float equippedCooldown(const Profile& profile, float seconds) {
    return owns(profile, EquipQuickSkill) ? seconds * 0.7f : seconds;
}

float campaignSkillCooldown(const Profile& profile) {
    constexpr float kSeconds[kHeroKindCount] = {50, 60, 40};
    // A negative hero kind counts as kind 0.
    return equippedCooldown(profile, kSeconds[std::max(profile.heroKind(), 0)]);
}

float tutorialSkillCooldown(int heroKind) {
    constexpr float kSeconds[kHeroKindCount] = {65, 80, 50};
    return kSeconds[std::max(heroKind, 0)];
}

int campaignDropChance(const Profile& profile) {
    const int chance = owns(profile, EquipMoreDrops) ? 60 : 40;
    // Multiplying before the whole-number division keeps the result exact: 60 at 7 tenths gives
    // 42.
    return chance * rewardTenths(profile.playedStage(), profile.frontier()) / 10;
}

int repairedLife(int life) {
    return std::min(life + 5, kFullLife);
}

}  // namespace rules

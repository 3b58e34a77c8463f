// The numbers behind the battle's controls: castle life, the skill gauge, equipment, items and game speed.
#pragma once

#include "rules/profile.h"

namespace rules {

constexpr int kFullLife = 10;
constexpr int kItemSlotCount = 4;

/// The lucky element's effect is that of an element this many levels higher.
constexpr int kLuckyElementLevels = 4;

enum Equipment : int { EquipWeapon, EquipQuickSkill, EquipMoreDrops, EquipAutoCollect, kEquipmentCount };

/// The first four have a slot in the battle; the last is used as the battle opens.
enum CampaignItem : int { ItemFullMana, ItemRepair, ItemFatalMode, ItemFirestorm, ItemStartSouls };

constexpr bool owns(const Profile& profile, int equipment) {
    return profile.equipment[equipment] >= kEquipmentOwned;
}

/// The time that a skill gauge of `seconds` takes with the profile's equipment.
[[nodiscard]] float equippedCooldown(const Profile& profile, float seconds);

/// Seconds until the hero's skill is ready again in the campaign.
[[nodiscard]] float campaignSkillCooldown(const Profile& profile);
/// The first battle's gauges are slower; its hero owns no equipment.
[[nodiscard]] float tutorialSkillCooldown(int heroKind);

/// The percent chance that an enemy of the current stage drops a coin. It shrinks behind the frontier.
[[nodiscard]] int campaignDropChance(const Profile& profile);

[[nodiscard]] int repairedLife(int life);

/// The game runs at `speedIndex` + 1 times its speed: 1, 2, 4 and around again.
constexpr int nextSpeedIndex(int speedIndex) {
    return speedIndex == 3 ? 0 : 2 * speedIndex + 1;
}

}  // namespace rules

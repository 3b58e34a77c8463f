// Survival: enemies circle a closed lane, souls arrive by the clock, and the run lasts until the lane is too crowded.
#pragma once

#include <optional>
#include <span>

#include "rules/enemies.h"
#include "rules/maps.h"
#include "rules/profile.h"
#include "rules/souls.h"

namespace rules {

/// This many living enemies end the run.
constexpr int kEnemyLimit = 30;
/// The most souls on the field, the hero included.
constexpr int kSoulLimit = 100;

/// The first four have a slot on the controls; the others are used as the run opens and as it is lost.
enum SurvivalItem : int { ItemTimeStop, ItemCopy, ItemMeteor, ItemDragon, ItemSoulRush, ItemSecondWind };

// The lane

/// The sides of the lane, in the order in which they are walked.
enum SurvivalLeg : int { LegDown, LegRight, LegUp, LegLeft, kLegCount };

struct LaneStep {
    Place at;
    int leg = LegDown;
};

/// Where an enemy starts, off the map, to join `LegDown` or `LegUp`. Its `laneOffset`, -2..2, keeps it beside others.
[[nodiscard]] LaneStep laneEntrance(SurvivalLeg leg, int laneOffset);

/// Walks on by `distance`, but no further than the next corner, where the next leg begins.
[[nodiscard]] LaneStep walkLane(LaneStep from, float distance, int laneOffset);

/// On the way down an enemy already faces the way it will walk along the bottom.
constexpr bool facesRightOn(int leg) {
    return leg == LegDown || leg == LegRight;
}

constexpr bool isVerticalLeg(int leg) {
    return leg == LegDown || leg == LegUp;
}

/// What keeps the souls off the lane.
[[nodiscard]] std::span<const Box> laneWalls();

// Enemies

/// A boss, who comes alone, or a pair of enemies.
struct SurvivalSpawn {
    EnemyKind kind = 0;
    bool isBoss = false;
    bool isElite = false;
    float hitPoints = 0;
    /// Of its picture, where that differs from the campaign's.
    std::optional<float> scale;
    float secondsToNext = 0;
};

/// The endless order of the enemies: eight pairs to a wave, and a boss after every second wave.
class SurvivalWaves {
public:
    [[nodiscard]] SurvivalSpawn next();
    /// What every coin that flies to the hero by itself is worth on top.
    [[nodiscard]] int dropGoldBonus() const { return dropGoldBonus_; }

private:
    SurvivalSpawn nextBoss();
    SurvivalSpawn nextPair();
    void startNextWave();

    int waveIndex = 0;
    int spawnedCount = 0;
    int bossCount = 0;
    int dropGoldBonus_ = 0;
    bool bossPending = false;
    // Whole numbers, but they outgrow an int within half an hour.
    double enemyHP = 30;
    double hpIncrement = 70;
};

// Souls

[[nodiscard]] float soulSpawnIntervalOf(const Profile& profile);

/// How many souls a summon brings to a field that holds `soulCount`.
[[nodiscard]] int summonSize(int spawnBonus, int soulCount);

/// The kind of one summoned soul. The hero's mana stat makes element souls likelier.
[[nodiscard]] SoulKind rollSurvivalSoul(const Profile& profile, const Dice& roll);

/// The copy item works on wisps and on souls of one element, the special ones aside.
constexpr bool isCopyable(SoulKind kind) {
    return isBasicSoul(kind) || (hasElement(kind) && !isSpecialSoul(kind));
}

// The controls

[[nodiscard]] float survivalSkillCooldown(const Profile& profile);
/// In percent.
[[nodiscard]] int survivalDropChance(const Profile& profile);

// What a run pays. Its score is the time survived, in hundredths of a second.

[[nodiscard]] int survivalGold(int score, int goldPicked);
[[nodiscard]] int survivalExperience(int score);

}  // namespace rules

/*
 * Holds the rules of a survival run: the lane, the order of enemies, the souls that arrive and the
 * rewards. An enemy gets its start from laneEntrance and is then moved by feeding each LaneStep
 * back into walkLane. SurvivalWaves is the stateful part: each call to next advances its counters,
 * and startNextWave raises the hit points and decides whether a boss is due. The remaining
 * functions compute from the profile, score or dice passed in.
 */
#include "rules/survival.h"

#include <algorithm>
#include <cmath>

#include "rules/battle_controls.h"

namespace rules {
namespace {

constexpr float kLaneLeft = 140;
constexpr float kLaneBottom = 25;
constexpr float kLaneRight = 820;
constexpr float kLaneTop = 600;
constexpr float kLaneSpacing = 5;

/// A leg moves one coordinate one way until it reaches the corner.
struct Leg {
    float Place::*axis;
    float direction;
    float corner;
};

constexpr Leg kLegs[kLegCount] = {
    {&Place::y, -1, kLaneBottom},
    {&Place::x, +1, kLaneRight},
    {&Place::y, +1, kLaneTop},
    {&Place::x, -1, kLaneLeft},
};

/// The sides reach on to the edge of the map where the enemies come in.
constexpr Box kLaneWalls[] = {
    {{480, 45}, 380, 40}, {{140, 690}, 40, 670}, {{480, 620}, 380, 40}, {{820, -10}, 40, 670},
    {{140, 60}, 20, 20},  {{820, 60}, 20, 20},   {{140, 620}, 20, 20},  {{820, 620}, 20, 20},
};

constexpr int kWaveSize = 16;
constexpr double kBossToughness = 10;
/// Far beyond what any army can deal, and far within a float.
constexpr double kMostHitPoints = 1e30;

constexpr int kSoulsPerSummon = 3;

// From stage 2 up, the rarest roll gives the soul that summonedKind has for this stage, and a
// merely rare one that of the stage below. A line at stage 0 gets an element soul ahead of its
// stage.
SoulKind rareSoul(int line, int stage, bool isRarest) {
    if (stage == 0) return elementSoul(line, isRarest ? 1 : 0);
    if (stage == 1) return line / 2;
    return elementSoul(line, isRarest ? stage - 1 : stage - 2);
}

SoulKind uncommonSoul(int line, int stage) {
    return stage == 0 ? line / 2 : elementSoul(line, 0);
}

}  // namespace

LaneStep laneEntrance(SurvivalLeg leg, int laneOffset) {
    const float shift = kLaneSpacing * static_cast<float>(laneOffset);
    return {leg == LegDown ? Place{kLaneLeft + shift, 810} : Place{kLaneRight + shift, -170}, leg};
}

// The offset moves the corners by the same shift as in laneEntrance, so an enemy keeps its own
// track. Distance beyond a corner is dropped: from x 815 on LegRight with offset 0, a step of 10
// stops at 820 and returns LegUp. Landing exactly on the corner turns too.
LaneStep walkLane(LaneStep from, float distance, int laneOffset) {
    const Leg& leg = kLegs[from.leg];
    const float corner = leg.corner + kLaneSpacing * static_cast<float>(laneOffset);
    float& along = from.at.*leg.axis;
    along += leg.direction * distance;
    // Multiplying by the direction makes one test serve both ways of walking: the product is
    // positive while the corner is still ahead.
    if ((corner - along) * leg.direction > 0) return from;
    along = corner;
    return {from.at, (from.leg + 1) % kLegCount};
}

std::span<const Box> laneWalls() {
    return kLaneWalls;
}

SurvivalSpawn SurvivalWaves::next() {
    // The exchange clears the flag as it reads it, so a boss comes once and the pairs resume on
    // the next call.
    return std::exchange(bossPending, false) ? nextBoss() : nextPair();
}

SurvivalSpawn SurvivalWaves::nextBoss() {
    const int round = waveIndex / kLandEnemyCount;
    // bossCount counts only the earlier bosses here, as it is raised below. At 1 to 9 the bonus is
    // 0, at 10 it stays as it was, and at 11 it becomes 20.
    if (bossCount % 10 != 0) dropGoldBonus_ = bossCount / 10 * 20;
    return {.kind = bossCount++ % kLandEnemyCount,
            .isBoss = true,
            .hitPoints = static_cast<float>(enemyHP * kBossToughness),
            .scale = (1 + 0.2f * static_cast<float>(round)) * 1.5f,
            .secondsToNext = 13};
}

SurvivalSpawn SurvivalWaves::nextPair() {
    // Each round goes through all kinds. Every second one is of elites, and after every two the enemies grow.
    const int round = waveIndex / kLandEnemyCount;
    const int growth = round / 2;
    SurvivalSpawn pair{.kind = waveIndex % kLandEnemyCount,
                       .isElite = round % 2 == 1,
                       .hitPoints = static_cast<float>(enemyHP),
                       .secondsToNext = 2.5f};
    // Rounds 0 and 1 leave the scale unset. Round 2 gives 1.4, and the elites of round 3 get 1.4 *
    // 1.2 = 1.68.
    if (growth > 0) pair.scale = (1.2f + 0.2f * static_cast<float>(growth)) * (pair.isElite ? 1.2f : 1);

    spawnedCount += 2;
    // Comes after the pair is built, so the last pair still has the hit points of its own wave. A
    // boss that follows already has the raised ones.
    if (spawnedCount == kWaveSize) startNextWave();
    return pair;
}

void SurvivalWaves::startNextWave() {
    spawnedCount = 0;
    bossPending = ++waveIndex % 2 == 0;
    // Adds the old increment before that grows by a fifth: 30, 100, 184, 284. The first boss thus
    // has 1840.
    enemyHP = std::min(enemyHP + hpIncrement, kMostHitPoints);
    hpIncrement = std::min(std::trunc(hpIncrement * 6 / 5), kMostHitPoints);
}

float soulSpawnIntervalOf(const Profile& profile) {
    return 25 - 0.5f * static_cast<float>(profile.heroStats[HeroStatCharge]);
}

int summonSize(int spawnBonus, int soulCount) {
    // Near the limit only the free places are filled: with 99 souls on the field, one comes.
    return std::min(kSoulsPerSummon + spawnBonus, kSoulLimit - soulCount);
}

SoulKind rollSurvivalSoul(const Profile& profile, const Dice& roll) {
    // With the mana stat at 10, rolls below 60 are rarest, below 300 rare, below 500 uncommon, and
    // the rest basic. At 0 a basic soul always comes.
    const int rareRoll = 30 * profile.heroStats[HeroStatMana];
    const int uncommonRoll = 50 * profile.heroStats[HeroStatMana];
    const int perMille = roll(1000);
    if (perMille >= uncommonRoll) return roll(kBasicSoulCount);

    const int line = roll(kSummonLineCount);
    const int stage = profile.spawnLineStages[line];
    if (stage == kLineClosed) return roll(kBasicSoulCount);
    return perMille < rareRoll ? rareSoul(line, stage, perMille < rareRoll / 5) : uncommonSoul(line, stage);
}

float survivalSkillCooldown(const Profile& profile) {
    return equippedCooldown(profile, profile.heroKind() == HeroPandarin ? 60 : 40);
}

int survivalDropChance(const Profile& profile) {
    return owns(profile, EquipMoreDrops) ? 45 : 30;
}

int survivalGold(int score, int goldPicked) {
    return addCurrency(goldPicked, score / 100 / 2);
}

int survivalExperience(int score) {
    const int seconds = score / 100;
    // Keeps the logarithm away from 0, where it would be minus infinity and could not be cast to
    // int.
    if (seconds < 1) return 0;
    const double digits = std::log10(static_cast<double>(seconds) * seconds);
    // The steeper formula starts after 300 seconds. The early one is negative for short runs,
    // which the maximum turns into 0: 28 seconds pay nothing, 29 pay 4 and 300 pay 410.
    return std::max(0, seconds <= 300 ? static_cast<int>(200 * digits) - 580 : static_cast<int>(400 * digits) - 1560);
}

}  // namespace rules

/*
 * Checks the endless survival mode: the order and strength of its enemies, their walk round the
 * lane, the souls a summon brings and the pay at the end. SurvivalWaves holds the state of a run,
 * and each call to next moves it on, so a test has to draw all earlier spawns to reach a later
 * one. The remaining rules depend only on their arguments.
 */
#include "rules/survival.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace rules {
namespace {

/// The first `count` spawns that are, or are not, bosses.
std::vector<SurvivalSpawn> firstSpawns(std::size_t count, bool bosses) {
    SurvivalWaves waves;
    std::vector<SurvivalSpawn> spawns;
    // Spawns of the other sort are drawn and thrown away, because the run cannot skip ahead.
    while (spawns.size() < count)
        if (const SurvivalSpawn spawn = waves.next(); spawn.isBoss == bosses) spawns.push_back(spawn);
    return spawns;
}

TEST(SurvivalWavesTest, EightPairsMakeAWaveAndABossFollowsEverySecond) {
    SurvivalWaves waves;
    const struct {
        int spawns;
        EnemyKind kind;
        bool isBoss;
        float hitPoints;
    } order[] = {{8, 0, false, 30},  {8, 1, false, 100}, {1, 0, true, 1840},
                 {8, 2, false, 184}, {8, 3, false, 284}, {1, 1, true, 4040}};
    for (const auto& [spawns, kind, isBoss, hitPoints] : order) {
        for (int i = 0; i < spawns; ++i) {
            const SurvivalSpawn spawn = waves.next();
            EXPECT_EQ(std::tie(spawn.kind, spawn.isBoss, spawn.hitPoints), std::tie(kind, isBoss, hitPoints));
            EXPECT_EQ(spawn.secondsToNext, isBoss ? 13 : 2.5f);
        }
    }
}

TEST(SurvivalWavesTest, CoinsGrowRicherWithTheTwelfthBossAndEveryTenthAfter) {
    SurvivalWaves waves;
    std::vector<int> bonusByBoss;
    // The bonus belongs to the latest spawn, so it is read before the next one is drawn.
    while (bonusByBoss.size() < 22)
        if (waves.next().isBoss) bonusByBoss.push_back(waves.dropGoldBonus());
    for (const auto& [boss, bonus] : {std::pair{10, 0}, {11, 20}, {20, 20}, {21, 40}})
        EXPECT_EQ(bonusByBoss[boss], bonus);
}

TEST(SurvivalWavesTest, LaterRoundsAreEliteAndThenLarger) {
    // One round takes eight pairs of each enemy kind, after which the kinds start again at 0.
    constexpr std::size_t kRound = 8 * kLandEnemyCount;
    const std::vector<SurvivalSpawn> pairs = firstSpawns(4 * kRound, false);
    EXPECT_FALSE(pairs[kRound - 1].isElite);
    EXPECT_TRUE(pairs[kRound].isElite);
    EXPECT_EQ(pairs[kRound].kind, 0);
    EXPECT_FALSE(pairs[2 * kRound - 1].scale);
    EXPECT_FLOAT_EQ(pairs[2 * kRound].scale.value_or(0), 1.4f);
    EXPECT_FLOAT_EQ(pairs[3 * kRound].scale.value_or(0), 1.4f * 1.2f);
}

TEST(SurvivalWavesTest, HitPointsNeverOverflowHoweverLongTheRun) {
    float previous = 0;
    for (const SurvivalSpawn& boss : firstSpawns(5000, true)) {
        ASSERT_TRUE(std::isfinite(boss.hitPoints));
        // exchange hands back the last boss's hit points and stores this one's, so each boss is
        // compared with the one before it.
        ASSERT_GE(boss.hitPoints, std::exchange(previous, boss.hitPoints));
    }
    // A low cap would also keep the numbers finite; this makes sure they really grow.
    EXPECT_GT(previous, 1e20f);
}

TEST(SurvivalLaneTest, AnEnemyTurnsAtEachCornerAndFacesTheWayItWalks) {
    std::vector<Place> corners;
    LaneStep step = laneEntrance(LegDown, 2);
    while (corners.size() < 5) {
        const LaneStep next = walkLane(step, 7, 2);
        // On a vertical leg x does not change, so there is no direction to compare.
        if (next.at.x != step.at.x) {
            EXPECT_EQ(facesRightOn(step.leg), next.at.x > step.at.x);
        }
        if (next.leg != step.leg) corners.push_back(next.at);
        step = next;
    }
    // The sides are 680 and 575 long, and neither divides by 7, so the walk must stop exactly on
    // each corner instead of overshooting. The fifth corner equals the first, which closes the
    // loop.
    EXPECT_EQ(corners, (std::vector<Place>{{150, 35}, {830, 35}, {830, 610}, {150, 610}, {150, 35}}));
}

TEST(SurvivalSoulsTest, TheRollFollowsTheManaStatAndTheStageOfTheLine) {
    constexpr int kLine = 4;
    // This differs from the line's own wisp, 2, so a result shows which of the two rules supplied
    // it.
    constexpr SoulKind kAnyWisp = 1;
    // With a stat of 10, rolls below 60 are the rarest, below 300 rare and below 500 uncommon.
    const struct {
        int perMille;
        int stage;
        SoulKind kind;
    } cases[] = {{0, kLineClosed, kAnyWisp},   {59, 0, 13}, {60, 0, 7},  {0, 1, 2},   {59, 2, 13},        {299, 2, 7},
                 {300, kLineClosed, kAnyWisp}, {59, 3, 19}, {60, 3, 13}, {300, 0, 2}, {500, 3, kAnyWisp}, {499, 3, 7}};
    for (const auto& [perMille, stage, kind] : cases) {
        Profile profile;
        profile.heroStats[HeroStatMana] = 10;
        profile.spawnLineStages[kLine] = stage;
        // The number of sides tells which question is being asked: 1000 for the rarity, 6 for the
        // line, and otherwise the wisp.
        const Dice roll = [&](int sides) { return sides == 1000 ? perMille : sides == 6 ? kLine : kAnyWisp; };
        EXPECT_EQ(rollSurvivalSoul(profile, roll), kind) << perMille << " at stage " << stage;
    }
}

TEST(SurvivalSoulsTest, ASummonStopsAtAHundredSouls) {
    EXPECT_EQ(summonSize(0, 1), 3);
    EXPECT_EQ(summonSize(6, 1), 9);
    // With 98 souls on the field there is room for just two of the usual three.
    EXPECT_EQ(summonSize(0, 98), 2);
}

TEST(SurvivalSoulsTest, OnlyWispsAndPlainOrDarkElementSoulsCanBeCopied) {
    for (SoulKind kind = 0; kind <= kFirstHero; ++kind)
        EXPECT_EQ(isCopyable(kind), kind <= 38 || (kind >= 57 && kind <= 62)) << kind;
}

TEST(SurvivalRewardsTest, GoldAndExperienceGoByWholeSeconds) {
    EXPECT_EQ(survivalGold(5999, 7), 36);
    // The score counts hundredths of a second: 2899 is still 28 whole seconds and earns nothing,
    // while 2900 is 29 and earns 4.
    const std::pair<int, int> experience[] = {{0, 0}, {2899, 0}, {2900, 4}, {30099, 410}, {30100, 422}};
    for (const auto& [score, xp] : experience) EXPECT_EQ(survivalExperience(score), xp) << score;
}

}  // namespace
}  // namespace rules

/*
 * Holds the hit points, speed, skill, dodging and coins of single enemies to fixed numbers, asking
 * the rule functions directly with a kind or a spawn description and no battle running.
 */
#include "rules/enemies.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

TEST(Enemies, HitPointsFollowRankAndChapter) {
    // The last two rows differ only in isElite, and 25500 * 1.3 = 33150.
    const std::pair<EnemySpawn, float> cases[] = {
        {{.kind = 0}, 31.25},
        {{.kind = 1, .isElite = true}, 650},
        {{.kind = 3, .isBoss = true}, 1800},
        {{.kind = 23, .isBoss = true, .chapter = 5}, 135000},
        {{.kind = 13, .chapter = 6}, 8900},
        {{.kind = 4, .isElite = true, .chapter = 6}, 6630},
        {{.kind = 11, .isBoss = true, .chapter = 6}, 60000},
        {{.kind = 6, .chapter = 7, .wave = 2, .gate = 10}, 25500},
        {{.kind = 6, .isElite = true, .chapter = 7, .wave = 2, .gate = 10}, 33150},
    };
    for (const auto& [spawn, hp] : cases) EXPECT_FLOAT_EQ(enemyHitPoints(spawn), hp) << spawn.kind;
}

TEST(Enemies, TheFinalBossAndTheMinionTakeOnlyTheirOwnValues) {
    // The same 600000 and 100 must come out for each of these chapters, so neither value may pass
    // through the chapter scaling.
    for (const int chapter : {2, 6, 7}) {
        EXPECT_EQ(enemyHitPoints({.kind = kFinalBoss, .isBoss = true, .chapter = chapter}), 600000);
        EXPECT_EQ(enemyHitPoints({.kind = kMinion, .chapter = chapter}), 100);
    }
    EXPECT_EQ(enemySpeed(kFinalBoss), 1.5f);
    EXPECT_EQ(enemySpeed(kMinion), 3);
    EXPECT_EQ(enemySkillOf(kFinalBoss), EnemySkill::None);
    EXPECT_FALSE(dodges(kFinalBoss));
}

TEST(Enemies, LaterLandsDropLargerCoins) {
    // Kinds 7 and 8 sit on either side of a step, where the value goes from 5 to 10 and the size
    // from 1 to 3. The flags are kept as 0 and 1 because each row is an array of int.
    const int cases[][4] = {
        {7, false, 5, 1}, {8, false, 10, 3}, {15, true, 50, 4}, {16, false, 20, 5}, {24, true, 100, 6}};
    for (const auto& [kind, isJackpot, value, size] : cases) {
        EXPECT_EQ(coinOf(kind, isJackpot).value, value) << kind;
        EXPECT_EQ(coinOf(kind, isJackpot).size, size) << kind;
    }
}

}  // namespace
}  // namespace rules

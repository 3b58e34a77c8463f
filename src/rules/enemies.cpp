/*
 * Gives enemies their speed, hit points and coins, mostly from one table indexed by `EnemyKind`.
 * `enemyHitPoints` first settles the two kinds outside the table, then picks one of three formulas
 * by chapter: story, final chapter or endless gate. Elites are strengthened in each of the three,
 * but bosses have their own numbers only in the first two.
 */
#include "rules/enemies.h"

#include <array>
#include <cmath>

#include "rules/stages.h"

namespace rules {
namespace {

struct EnemyRow {
    float enemySpeed;
    int enemyHP;
    int bossHP;
    int finalChapterHP;
};

// clang-format off
constexpr std::array<EnemyRow, kLandEnemyCount> kEnemies{{
    {1.92f, 25, 500, 400},  // forest
    {1.8f, 120, 1200, 800},
    {1.68f, 400, 3500, 1600},
    {1.44f, 800, 6000, 3000},
    {2.16f, 120, 5000, 1500},  // desert
    {1.8f, 500, 12000, 2700},
    {1.56f, 1500, 15000, 3600},
    {1.44f, 2500, 20000, 5400},
    {2.4f, 450, 15000, 3300},  // frozen sea
    {1.5f, 2000, 30000, 4900},
    {1.6f, 4000, 45000, 6500},
    {1.4f, 6000, 65000, 9800},
    {1.8f, 700, 30000, 6000},  // storm sky
    {1.68f, 2500, 45000, 8900},
    {2.16f, 4000, 50000, 11700},
    {1.5f, 10000, 100000, 17700},
    {1.92f, 1200, 60000, 10800},  // poison marsh
    {1.8f, 4000, 120000, 16100},
    {1.8f, 12000, 180000, 21100},
    {1.4f, 25000, 250000, 31900},
    {2.16f, 1500, 150000, 19500},  // volcano
    {1.8f, 6000, 250000, 29000},
    {1.8f, 20000, 350000, 38000},
    {1.44f, 40000, 450000, 57500},
}};
// clang-format on

constexpr std::array kFinalChapterBossHP{15000, 30000, 60000, 100000, 160000, 300000};  // by land
constexpr std::array kGateHP{2000, 6000, 15000, 30000};                                 // by grade

/// An elite borrows part of the hit points of its land's heaviest enemy.
const EnemyRow& heaviestBeside(EnemyKind kind) {
    // Dividing drops the grade and leaves the land: kind 5 is of land 1, whose heaviest enemy is
    // kind 7.
    return kEnemies.at(enemyKind(kind / kEnemyGrades, kEnemyGrades - 1));
}

double storyHitPoints(const EnemySpawn& spawn) {
    const EnemyRow& row = kEnemies.at(spawn.kind);
    if (spawn.isBoss) return std::trunc(row.bossHP * 0.3);
    // An elite of kind 0 has (25 + 0.5 * 800) * 1.25 = 531.25 hit points; the fraction is kept.
    return (row.enemyHP + (spawn.isElite ? 0.5 * heaviestBeside(spawn.kind).enemyHP : 0)) * 1.25;
}

double citadelHitPoints(const EnemySpawn& spawn) {
    if (spawn.isBoss) return kFinalChapterBossHP.at(spawn.kind / kEnemyGrades);
    return kEnemies.at(spawn.kind).finalChapterHP +
           (spawn.isElite ? 0.95 * heaviestBeside(spawn.kind).finalChapterHP : 0);
}

double gateHitPoints(const EnemySpawn& spawn) {
    // Only the grade matters here, not the land. Grade 2 in wave 10 of gate 4 has 15000 * (1 + 1 +
    // 0.2) = 33000, and 42900 as an elite.
    return kGateHP.at(spawn.kind % kEnemyGrades) * (1 + 0.1 * spawn.wave + 0.05 * spawn.gate) *
           (spawn.isElite ? 1.3 : 1);
}

}  // namespace

float enemySpeed(EnemyKind kind) {
    // These two kinds, 24 and 100, lie beyond the table's 24 rows, where `at` would throw, so they
    // must be answered first.
    if (kind == kFinalBoss) return 1.5f;
    if (kind == kMinion) return 3;
    return kEnemies.at(kind).enemySpeed;
}

float enemyHitPoints(const EnemySpawn& spawn) {
    if (spawn.kind == kFinalBoss) return 600000;
    if (spawn.kind == kMinion) return 100;
    switch (spawn.chapter) {
        case kFinalChapter: return static_cast<float>(citadelHitPoints(spawn));
        case kGateChapter: return static_cast<float>(gateHitPoints(spawn));
        default: return static_cast<float>(storyHitPoints(spawn));
    }
}

Loot coinOf(EnemyKind kind, bool isJackpot) {
    // The value rises every two lands, and the final boss and the minion fall into the highest
    // class. Plain coins have the odd sizes 1, 3 and 5, which leaves the even ones to jackpots: 5
    // of size 1 becomes 25 of size 2.
    const Loot coin = kind < enemyKind(2, 0) ? Loot{5, 1} : kind < enemyKind(4, 0) ? Loot{10, 3} : Loot{20, 5};
    return isJackpot ? Loot{coin.value * 5, coin.size + 1} : coin;
}

}  // namespace rules

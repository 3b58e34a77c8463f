/*
 * Turns a soul kind into fighting numbers. A fixed table gives the plain row, `battleStats`
 * changes a copy of it, and heroes are computed from their level instead. The roll functions then
 * turn a damage figure into a single hit. The caller passes in the random number, so results
 * depend only on the arguments and the constant tables.
 */
#include "rules/souls.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rules {
namespace {

using enum AttackMode;

// damage, attack mode, interval, range, shot delay
constexpr std::array<SoulStats, kFirstDarkSoul> kSoulStats{{
    {12, Shot, 2.2f, 125, 0.2f},           // 0
    {15, Shot, 2.2f, 125, 0.2f},           // 1
    {10, Shot, 2.2f, 125, 0.2f},           // 2
    {12, Shot, 1, 130, 0.2f},              // 3
    {25, Roll, 2.5f, 100, 0.1f},           // 4
    {30, SplashShot, 2, 130, 0.2f},        // 5
    {30, Vine, 3.6f, 150, 0.2f},           // 6
    {22, IceShot, 2.4f, 120, 0.2f},        // 7
    {20, PoisonShot, 2.8f, 130, 0.2f},     // 8
    {32, Shot, 0.9f, 140, 0.2f},           // 9
    {70, Roll, 2.4f, 105, 0.1f},           // 10
    {77, SplashShot, 2, 145, 0.2f},        // 11
    {80, Vine, 3.5f, 170, 0.2f},           // 12
    {50, IceShot, 2.3f, 125, 0.3f},        // 13
    {52, PoisonShot, 2.7f, 140, 0.3f},     // 14
    {85, Shot, 0.8f, 150, 0.25f},          // 15
    {185, Roll, 2.3f, 110, 0.1f},          // 16
    {200, SplashShot, 1.9f, 160, 0.25f},   // 17
    {210, Vine, 3.4f, 190, 0.25f},         // 18
    {125, IceShot, 2.2f, 130, 0.25f},      // 19
    {140, PoisonShot, 2.6f, 150, 0.25f},   // 20
    {225, SplashShot, 1.7f, 140, 0.25f},   // 21
    {320, Chain, 2.3f, 110, 0.3f},         // 22
    {340, IceSplashShot, 2, 150, 0.25f},   // 23
    {325, PoisonVine, 3.8f, 180, 0.25f},   // 24
    {250, Shot, 2.3f, 130, 0.25f},         // 25
    {260, Shot, 2.7f, 140, 0.3f},          // 26
    {280, Shot, 0.8f, 160, 0.25f},         // 27
    {700, Roll, 2.3f, 115, 0.1f},          // 28
    {725, SplashShot, 1.8f, 180, 0.25f},   // 29
    {500, Vine, 3.6f, 200, 0.25f},         // 30
    {350, IceShot, 2.2f, 140, 0.3f},       // 31
    {400, Shot, 2.6f, 160, 0.3f},          // 32
    {585, SplashShot, 1.6f, 150, 0.25f},   // 33
    {900, Chain, 2.3f, 110, 0.3f},         // 34
    {875, IceSplashShot, 2, 160, 0.25f},   // 35
    {850, PoisonVine, 3.8f, 190, 0.25f},   // 36
    {600, Shot, 2.4f, 135, 0.25f},         // 37
    {650, Shot, 2.8f, 150, 0.3f},          // 38
    {2000, Shot, 1.7f, 220, 0.3f},         // 39
    {2750, FastRoll, 2.8f, 135, 0.3f},     // 40
    {1400, Shot, 1.9f, 200, 0.3f},         // 41
    {4000, SplashShot, 2.1f, 230, 0.3f},   // 42
    {4500, FastRoll, 3.1f, 135, 0.3f},     // 43
    {3000, Shot, 2.2f, 210, 0.3f},         // 44
    {12500, Shot, 1.6f, 250, 0.2f},        // 45
    {22500, Shot, 2, 310, 0.2f},           // 46
    {0, None, 0, 0, 0.2f},                 // 47
    {250, Shot, 3, 150, 0.3f},             // 48
    {0, None, 0, 0, 0.2f},                 // 49
    {250, Shot, 3, 150, 0.3f},             // 50
    {1500, Shot, 0.7f, 180, 0.25f},        // 51
    {4000, Roll, 2.1f, 135, 0.3f},         // 52
    {5000, SplashShot, 1.6f, 200, 0.25f},  // 53
    {3500, Vine, 3.5f, 220, 0.25f},        // 54
    {2500, IceShot, 2, 160, 0.3f},         // 55
    {3000, Shot, 2.4f, 180, 0.3f},         // 56
}};

struct HeroRow {
    float interval;
    double damageShare;
    float rangeFactor;
    double damageShareAfterFatal;
};

constexpr std::array<HeroRow, 3> kHeroes{{
    {3, 0.6, 1, 1},        // Pandarin
    {2, 0.35, 1.5f, 0.8},  // Robin
    {4, 0.25, 1.2f, 0.5},  // Toto
}};

constexpr float kHeroShotDelay = 1.0f / 3;

/// The least damage of a shot, in tenths.
int lowestTenths(int damage) {
    // The 5 makes a later division by 10 round to the nearest: damage 50 gives 475 + 5 = 480, so
    // 47.5 becomes 48.
    return static_cast<int>(damage * 0.95 * 10 + 5);
}

int randomPart(int damage, int random) {
    // About a tenth of the damage, so 100 adds 0 to 9. Below 5 the spread is 0, and the test that
    // follows avoids a division by zero.
    const int spread = (damage + 5) / 10;
    return spread > 0 ? random % spread : 0;
}

}  // namespace

const SoulStats& soulStats(SoulKind kind) {
    // Kind 57 reads row 33 and kind 70 reads row 46. Special souls 51 to 56 lie below the split
    // and have rows of their own.
    return kSoulStats.at(kind < kFirstDarkSoul ? kind : kind - kVariantOffset);
}

float elementBonus(int elementLevel, bool isLucky) {
    return static_cast<float>(0.05 * elementLevel + (isLucky ? 0.5 : 0));
}

SoulStats battleStats(SoulKind kind, int elementLevel, bool isLucky) {
    SoulStats stats = soulStats(kind);
    // The bonus goes in before the multipliers, so a dark soul triples it too. Kind 57 at level
    // 10, not lucky: 585 + 292 = 877, then 2631.
    if (hasElement(kind)) stats.damage += std::trunc(stats.damage * elementBonus(elementLevel, isLucky));
    // `isDarkSoul` leaves out the black soul but takes in kind 50, which is tripled from its own
    // row.
    if (isDarkSoul(kind) || kind == kBlackSoul) {
        stats.damage *= kind == kBlackSoul ? 3.5f : 3;
        stats.interval *= 0.8f;
        stats.range *= 1.2f;
    }
    return stats;
}

SoulStats heroBattleStats(SoulKind hero, int heroLevel, float heroRange, bool hasWeapon) {
    const HeroRow& row = kHeroes.at(hero - kFirstHero);
    const double strength = heroLevel * heroLevel / 3.0 + 45;
    const float weapon = hasWeapon ? 2 : 1;
    // Truncated before the weapon doubles it: kind 102 at level 10 has a strength of 78.33, and a
    // quarter of that is cut to 19, so the weapon makes 38, not 39.
    return {.damage = static_cast<float>(std::trunc(row.damageShare * strength)) * weapon,
            .attackMode = Shot,
            .interval = row.interval / weapon,
            .range = heroRange * row.rangeFactor,
            .shotDelay = kHeroShotDelay};
}

float heroDamageAfterFatal(SoulKind hero, int heroLevel) {
    // Integer division, and a different formula from `heroBattleStats`: kind 102 at level 15 gets
    // 56 + 55 = 111, and half of that is cut to 55. The weapon plays no part.
    const int strength = heroLevel * heroLevel / 4 + 55;
    return static_cast<float>(std::trunc(kHeroes.at(hero - kFirstHero).damageShareAfterFatal * strength));
}

int rollDamage(int damage, int random) {
    return lowestTenths(damage) / 10 + randomPart(damage, random);
}

int rollHeavyDamage(int damage, double factor, int random) {
    // The tenths are not divided by 10, which is what makes the hit tenfold. The random part stays
    // that of one shot: damage 100 with a factor of 1.5 gives 1432 plus 0 to 9.
    return static_cast<int>(lowestTenths(damage) * factor) + randomPart(damage, random);
}

}  // namespace rules

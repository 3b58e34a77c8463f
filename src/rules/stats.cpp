/*
 * Turns levels and aura grades into battle numbers. The hero functions are pure formulas on a
 * level and keep no state. For elements, getElementStat computes one strength and
 * ElementStats::setLevel stores it in the matching member. For auras, AuraEffects::apply splits
 * the id into type and grade, reads the table through auraStat and overwrites one member.
 */
#include "rules/stats.h"

#include <cmath>

namespace rules {
namespace {

// Rows follow the order of AuraType and columns the grade, so a new aura type needs its row at the
// same position. The slow row falls because it holds the speed that is left.
constexpr std::array<std::array<float, kAuraGradeCount>, kAuraTypeCount> kAuraStatTable = {{
    {0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.6f},       // attack speed
    {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.7f},        // damage
    {0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.7f},       // range
    {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.7f},        // weak
    {0.9f, 0.85f, 0.8f, 0.7f, 0.6f, 0.4f},       // slow
    {1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 6.0f},        // mana
    {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f},  // hero damage
}};

}  // namespace

const char* heroSheetName(int heroKind) {
    switch (heroKind) {
        case HeroPandarin: return "pandarin";
        case HeroRobin: return "robin";
        default: return "toto";
    }
}

// The cubic term is an integer division, so it adds nothing up to level 12 (1728 / 2000 is 0) and
// 1 at level 13.
int xpToLeaveLevel(int heroLevel) {
    return 100 + 30 * heroLevel + heroLevel * heroLevel * heroLevel / 2000;
}

float heroSkillRadiusAt(int heroKind, int heroLevel) {
    switch (heroKind) {
        case HeroPandarin: return 100 + 0.5f * heroLevel;
        case HeroRobin: return 50 + 0.25f * heroLevel;
        default: return 75 + 0.25f * heroLevel;
    }
}

// The inner division drops its remainder before the factor 5, which keeps the damage a multiple of
// 5: level 5 gives 75 / 10 = 7, so 635.
int heroSkillDamageAt(int heroLevel) {
    return 600 + 5 * (3 * heroLevel * heroLevel / 10);
}

int heroShotDamageAt(int heroLevel) {
    return 500 + 5 * (3 * heroLevel * heroLevel / 20);
}

float heroAuraDamageAt(int heroLevel) {
    return 10 + heroLevel * heroLevel / 80.0f;
}

float heroRangeAt(int auraLevel) {
    return 130 + 6.5f * auraLevel;
}

int maxManaAt(int manaLevel) {
    return 60 + 15 * manaLevel;
}

float manaPeriodAt(int chargeLevel) {
    return 1 / (0.5f + 0.25f * chargeLevel);
}

float getElementStat(int element, int level) {
    switch (element) {
        case ElementCritical: return (level + 5) * 2;
        case ElementCombo: return std::trunc(level / 2.0f) + 2;
        case ElementSplash: return 0.3f + 0.05f * level;
        case ElementEntangle: return 1.1f + 0.02f * level;
        case ElementSlow: return 2.0f + 0.25f * level;
        case ElementPoison: return level + 8;
        default: return 0;
    }
}

// The casts lose nothing, since these three formulas yield whole numbers. ElementZintar matches no
// case and changes nothing.
void ElementStats::setLevel(int element, int level) {
    const float stat = getElementStat(element, level);
    switch (element) {
        case ElementCritical: criticalPercent = static_cast<int>(stat); break;
        case ElementCombo: comboCount = static_cast<int>(stat); break;
        case ElementSplash: splashRatio = stat; break;
        case ElementEntangle: entangleSeconds = stat; break;
        case ElementSlow: slowSeconds = stat; break;
        case ElementPoison: poisonTicks = static_cast<int>(stat); break;
    }
}

float auraStat(int type, int grade) {
    return kAuraStatTable[type][grade];
}

void AuraEffects::apply(AuraId aura) {
    // Must come before the table lookup: kNoAura would decode to type 0 with grade -1, outside the
    // row.
    if (!isAura(aura)) return;
    const float stat = auraStat(auraTypeOf(aura), auraGradeOf(aura));
    switch (auraTypeOf(aura)) {
        case AuraAttackSpeed: attackSpeedFactor = 1 + stat; break;
        case AuraDamage: attackFactor = 1 + stat; break;
        case AuraRange: rangeFactor = 1 + stat; break;
        case AuraWeak: enemyWeakness = stat; break;
        case AuraSlow: enemySlowFactor = stat; break;
        case AuraMana: manaBonus = stat; break;
        default: heroDamageRatio = stat; break;
    }
}

}  // namespace rules

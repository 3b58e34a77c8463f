// What the levels of a profile are worth in battle: the hero's skill, the hero stats, the elements and the auras.
#pragma once

#include <array>

namespace rules {

// Heroes

/// Hero levels count from 0 and are shown one higher.
constexpr int kMaxHeroLevel = 98;
constexpr int kMaxHeroStatLevel = 20;

enum HeroKind : int { HeroPandarin, HeroRobin, HeroToto, kHeroKindCount };
enum HeroStat : int { HeroStatAura, HeroStatMana, HeroStatCharge, kHeroStatCount };

/// A hero id is the hero's kind plus ten times the group of unlocked heroes.
constexpr int heroKindOf(int heroId) {
    return heroId % 10;
}

/// The name of a hero's sheet: "pandarin", "robin" or "toto".
[[nodiscard]] const char* heroSheetName(int heroKind);

[[nodiscard]] int xpToLeaveLevel(int heroLevel);
[[nodiscard]] float heroSkillRadiusAt(int heroKind, int heroLevel);
[[nodiscard]] int heroSkillDamageAt(int heroLevel);
[[nodiscard]] int heroShotDamageAt(int heroLevel);
/// Damage in a sixtieth of a second.
[[nodiscard]] float heroAuraDamageAt(int heroLevel);

[[nodiscard]] float heroRangeAt(int auraLevel);
[[nodiscard]] int maxManaAt(int manaLevel);
/// Seconds between two refills.
[[nodiscard]] float manaPeriodAt(int chargeLevel);

// Elements

enum Element : int {
    ElementCritical,
    ElementCombo,
    ElementSplash,
    ElementEntangle,
    ElementSlow,
    ElementPoison,
    /// The seventh element has the effects of all the others.
    ElementZintar,
};

/// The plain elements; `ElementZintar` comes on top.
constexpr int kElementCount = 6;
constexpr int kMaxElementLevel = 40;
constexpr float kRollingDamageFactor = 0.8f;

/// The strength of a plain element's effect, in the unit of its member of `ElementStats`. 0 for any other element.
[[nodiscard]] float getElementStat(int element, int level);

struct ElementStats {
    int criticalPercent = 0;
    int comboCount = 0;
    /// What is left of a rolling bullet's damage after each enemy it passes.
    float rollingDamageFactor = kRollingDamageFactor;
    float splashRatio = 0;
    float entangleSeconds = 0;
    float slowSeconds = 0;
    int poisonTicks = 0;

    /// Gives the effect of one plain element the strength that it has at `level`.
    void setLevel(int element, int level);
};

// Auras

enum AuraType : int {
    AuraAttackSpeed,
    AuraDamage,
    AuraRange,
    AuraWeak,
    AuraSlow,
    AuraMana,
    AuraHeroDamage,
    kAuraTypeCount,
};

/// An aura's type and grade in one number.
using AuraId = int;
constexpr AuraId kNoAura = 0;
constexpr AuraId kLockedAuraSlot = -1;

/// Grades 0..5 exist, although the ids of a type leave room for seven.
constexpr int kAuraGradeCount = 6;
constexpr int kAuraIdsPerType = 7;

constexpr AuraId auraIdOf(int type, int grade) {
    return 1 + type * kAuraIdsPerType + grade;
}

constexpr AuraType auraTypeOf(AuraId id) {
    return static_cast<AuraType>((id - 1) / kAuraIdsPerType);
}

constexpr int auraGradeOf(AuraId id) {
    return (id - 1) % kAuraIdsPerType;
}

constexpr bool isAura(AuraId id) {
    return id > 0 && auraTypeOf(id) < kAuraTypeCount && auraGradeOf(id) < kAuraGradeCount;
}

/// The strength of an aura: a share for most types, the speed that is left for `AuraSlow`, mana for `AuraMana`.
[[nodiscard]] float auraStat(int type, int grade);

/// What the equipped auras do; the defaults do nothing.
struct AuraEffects {
    float attackSpeedFactor = 1;
    float attackFactor = 1;
    float rangeFactor = 1;
    float enemyWeakness = 0;
    float enemySlowFactor = 1;
    float heroDamageRatio = 0;
    float manaBonus = 0;

    /// Adds an aura, replacing any earlier one of its type.
    void apply(AuraId aura);
};

}  // namespace rules

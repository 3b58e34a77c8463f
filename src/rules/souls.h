// Soul kinds: what each number means, and what a soul of that kind fights with.
//
//   0..2     basic wisps                    47, 49   the mana and the coin producer
//   3..38    six elements in six tiers      48, 50   the triple fusion and the mystery soul
//   39..44   fusions of two elements        51..56   special-skill forms of 27..32
//   45, 46   Zintar and the dragon          57..70   dark forms of 33..46; the last is the black soul
//   100..102 the heroes
#pragma once

#include <span>

namespace rules {

using SoulKind = int;

inline constexpr int kSoulKindCount = 71;  ///< Without the heroes.
inline constexpr int kBasicSoulCount = 3;
inline constexpr int kSoulsPerTier = 6;  ///< One for each element.

inline constexpr SoulKind kFirstElementSoul = 3;
inline constexpr SoulKind kFirstFusion = 39;
inline constexpr SoulKind kZintarSoul = 45;
inline constexpr SoulKind kDragonSoul = 46;
inline constexpr SoulKind kManaProducer = 47;
inline constexpr SoulKind kTripleFusion = 48;
inline constexpr SoulKind kCoinProducer = 49;
inline constexpr SoulKind kMysterySoul = 50;
inline constexpr SoulKind kFirstSpecialSoul = 51;
inline constexpr SoulKind kFirstDarkSoul = 57;
inline constexpr SoulKind kBlackSoul = 70;
inline constexpr SoulKind kFirstHero = 100;  ///< Plus the hero kind.

/// Special, dark and black souls lie this far above the kind whose pictures they wear.
inline constexpr int kVariantOffset = 24;

constexpr bool isBasicSoul(SoulKind kind) {
    return kind >= 0 && kind < kFirstElementSoul;
}
constexpr bool isHero(SoulKind kind) {
    return kind >= kFirstHero;
}
/// Producers never shoot; they drop mana or coins.
constexpr bool isProducer(SoulKind kind) {
    return kind == kManaProducer || kind == kCoinProducer;
}
/// The producers and the triple fusion. A field holds at most one mixed soul of each.
constexpr bool isUniqueSoul(SoulKind kind) {
    return kind >= kManaProducer && kind <= kCoinProducer;
}
constexpr bool isSpecialSoul(SoulKind kind) {
    return kind >= kFirstSpecialSoul && kind < kFirstDarkSoul;
}
constexpr bool isDarkSoul(SoulKind kind) {
    return kind == kMysterySoul || (kind >= kFirstDarkSoul && kind < kBlackSoul);
}

/// Whether the kind belongs to exactly one element.
constexpr bool hasElement(SoulKind kind) {
    return (kind >= kFirstElementSoul && kind < kFirstFusion) ||
           (kind >= kFirstSpecialSoul && kind < kFirstFusion + kVariantOffset);
}
/// 0 critical, 1 combo, 2 splash, 3 entangle, 4 slow, 5 poison. Meaningful where hasElement().
constexpr int elementOf(SoulKind kind) {
    return (kind - kFirstElementSoul) % kSoulsPerTier;
}
/// The soul of an element in tier 0..5.
constexpr SoulKind elementSoul(int element, int tier) {
    return kFirstElementSoul + tier * kSoulsPerTier + element;
}

/// Kinds 21..56 must be registered in the chart before they can be mixed. One flag for each, in order.
using Registrations = std::span<const bool>;
inline constexpr SoulKind kFirstRegistrable = 21;
inline constexpr int kRegistrableCount = 36;

constexpr bool needsRegistration(SoulKind kind) {
    return kind >= kFirstRegistrable && kind < kFirstRegistrable + kRegistrableCount && kind != kMysterySoul;
}
/// True also for the kinds that need no registration.
constexpr bool isMakable(SoulKind kind, Registrations registered) {
    return !needsRegistration(kind) || registered[kind - kFirstRegistrable];
}

/// How a soul's shot travels.
enum class AttackMode {
    None = 0,
    Shot = 1,
    Roll = 2,
    IceShot = 3,
    PoisonShot = 4,
    Chain = 5,
    FastRoll = 7,
    SplashShot = 8,
    Vine = 9,
    IceSplashShot = 10,
    PoisonVine = 11,
    HeroStone = 12,
};

constexpr bool isVine(AttackMode mode) {
    return mode == AttackMode::Vine || mode == AttackMode::PoisonVine;
}
/// Such a shot hits whatever it passes over, not only its target.
constexpr bool isRolling(AttackMode mode) {
    return mode == AttackMode::Roll || mode == AttackMode::Chain || mode == AttackMode::FastRoll;
}

struct SoulStats {
    float damage;
    AttackMode attackMode;
    float interval;   ///< Seconds between attacks.
    float range;      ///< Field pixels.
    float shotDelay;  ///< Seconds from the start of the attack animation to the shot.
};

/// The table row of a kind 0..70, before any bonus. Dark and black souls share the row of their plain form.
[[nodiscard]] const SoulStats& soulStats(SoulKind kind);

/// What a kind 0..70 takes to the field: its row, the element bonus, then the dark or black multipliers.
/// `elementLevel` and `isLucky` describe the kind's element and are ignored for kinds without one.
[[nodiscard]] SoulStats battleStats(SoulKind kind, int elementLevel, bool isLucky);

/// The share by which an element's level, and being the battle's lucky element, raise damage.
[[nodiscard]] float elementBonus(int elementLevel, bool isLucky);

/// A hero (kind 100..102) as it enters the field. The weapon doubles its damage and its rate of fire.
[[nodiscard]] SoulStats heroBattleStats(SoulKind hero, int heroLevel, float heroRange, bool hasWeapon);

/// The damage that a hero keeps once a fatal mode has ended.
[[nodiscard]] float heroDamageAfterFatal(SoulKind hero, int heroLevel);

/// The damage of one shot: about 0.95 to 1.05 of the soul's, by a non-negative `random` number.
[[nodiscard]] int rollDamage(int damage, int random);

/// The damage of a special skill's heavy shot: about ten ordinary shots times `factor`.
[[nodiscard]] int rollHeavyDamage(int damage, double factor, int random);

}  // namespace rules

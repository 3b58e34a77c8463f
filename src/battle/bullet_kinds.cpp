/*
 * Keeps the shots as constant rows of data and looks them up by kind. Small functions, one to a
 * family, fill in what the family shares and take the rest as parameters; a field they leave out
 * keeps its default from BulletKind. A strong shot is sought among the skill rows first, then
 * among the ordinary ones, and a kind found in neither gets the first ordinary row. Bullet reads
 * the effects of its hits from such a row through `traits`.
 */
#include "battle/bullet_kinds.h"

#include <algorithm>

#include "battle/bullet.h"

namespace game {
namespace {

using rules::SoulKind;
using enum BulletKind::Critical;
using enum BulletKind::Area;

constexpr float kVineScale = 1.43f;

// The families of shots. What differs within a family is a parameter.

constexpr BulletKind wisp(SoulKind kind, const char* picture) {
    return {.kind = kind, .picture = picture};
}

constexpr BulletKind flame(SoulKind kind, float scale, double criticalFactor, float impactScale) {
    // Strikes the target alone, with the element's chance of a critical. Criticals are cut to
    // whole numbers: damage 33 at 1.6 deals 52, not 52.8.
    return {.kind = kind,
            .sound = 15,
            .picture = "15_0003.png",
            .scale = scale,
            .critical = ByElement,
            .criticalFactor = criticalFactor,
            .roundsCriticalDown = true,
            .impactScale = impactScale};
}

constexpr BulletKind blade(SoulKind kind, double criticalFactor, float impactScale) {
    // Unlike a flame's, the impact stays opaque until its frames have run. The strong row for 51
    // keeps the factor 3 and merely enlarges the impact from 1.5 to 2.
    return {.kind = kind,
            .sound = 27,
            .picture = "27_0003.png",
            .critical = ByElement,
            .criticalFactor = criticalFactor,
            .roundsCriticalDown = true,
            .impactScale = impactScale,
            .impactFadesTo = kOpaque};
}

constexpr BulletKind flameBurst(SoulKind kind, double criticalFactor, float radius, float impactScale) {
    // The blast hits each living enemy in range with a critical roll of its own, so at factor 1.8
    // one may take 50 and the next 90 from the same burst.
    return {.kind = kind,
            .sound = 33,
            .critical = EveryOther,
            .criticalFactor = criticalFactor,
            .area = Blast,
            .radius = radius,
            .impactFrame = 4,
            .impactScale = impactScale,
            .impactFadesTo = 200};
}

constexpr BulletKind rock(SoulKind kind, float scale, float travel) {
    // With maxHits and hitRadius left at 0, the number of hits comes from the combo element and
    // the reach from the picture, so neither is tuned here.
    return {.kind = kind, .sound = 16, .animation = "rock_anim", .scale = scale, .travel = travel};
}

constexpr BulletKind boulder(SoulKind kind, float scale, float travel, int maxHits = 0) {
    // The ordinary rows leave maxHits at 0. The skill's row for 52 passes 1000 and so does not
    // depend on the combo element's count.
    return {
        .kind = kind, .sound = 28, .animation = "hardrock_anim", .scale = scale, .travel = travel, .maxHits = maxHits};
}

constexpr BulletKind chain(SoulKind kind, float linkScale, float travel, float hitRadius, HitKind hit) {
    // States its reach outright, from 40 to 50, as it names no picture whose width could supply
    // it. Bullet::strike passes the HitKind on with each hit.
    return {.kind = kind, .sound = 34, .scale = linkScale, .travel = travel, .hitRadius = hitRadius, .rollingHit = hit};
}

constexpr BulletKind bolt(SoulKind kind, int sound, float scale, float radius, float impactScale, int plays = 1) {
    // The target takes the full damage, its neighbours a share. The skill's row plays the impact
    // five times; kOpaque keeps it in sight, where a fade to 0 would end after half a second.
    return {.kind = kind,
            .sound = sound,
            .picture = "17_0003.png",
            .scale = scale,
            .area = Splash,
            .radius = radius,
            .impactFrame = 3,
            .impactScale = impactScale,
            .impactPlays = plays,
            .impactFadesTo = kOpaque};
}

constexpr BulletKind iceBolt(SoulKind kind, float radius, float slowRatio, float impactScale) {
    // Neighbours take a share of the damage but the same slowing as the target, because
    // afflictsArea is set. The 2 seconds replace the slow element's own time.
    return {.kind = kind,
            .sound = 35,
            .area = Splash,
            .radius = radius,
            .afflictsArea = true,
            .slowRatio = slowRatio,
            .slowSeconds = 2,
            .impactFrame = 4,
            .impactScale = impactScale,
            .impactFadesTo = 200};
}

constexpr BulletKind vine(SoulKind kind, int sound, float seconds) {
    return {.kind = kind, .sound = sound, .picture = "30_0001.png", .scale = kVineScale, .entangleSeconds = seconds};
}

constexpr BulletKind poisonVine(SoulKind kind, float seconds, float poisonShare) {
    // With entangleSeconds and poisonShare both above 0, Bullet::afflict marks the source as a
    // poison vine. Damage 100 at 0.08 poisons for 8.
    return {.kind = kind,
            .sound = 36,
            .picture = "36_0001.png",
            .scale = kVineScale,
            .poisonShare = poisonShare,
            .entangleSeconds = seconds};
}

constexpr BulletKind icicle(SoulKind kind, float scale, float slowRatio, float impactScale) {
    return {.kind = kind,
            .sound = 19,
            .picture = "19_0001.png",
            .scale = scale,
            .slowRatio = slowRatio,
            .impactScale = impactScale,
            .impactFadesTo = kOpaque};
}

constexpr BulletKind glacier(SoulKind kind, float slowRatio, float impactScale) {
    return {.kind = kind, .sound = 31, .picture = "31_0001.png", .slowRatio = slowRatio, .impactScale = impactScale};
}

constexpr BulletKind frostBurst(SoulKind kind, double criticalFactor, float radius, float slowRatio,
                                float impactScale) {
    // The radius serves the slowing alone: area stays Nothing, so just the target is hurt. The
    // critical chance is a fixed one in ten, whatever the element's percentage.
    return {.kind = kind,
            .sound = 37,
            .critical = OneInTen,
            .criticalFactor = criticalFactor,
            .roundsCriticalDown = true,
            .radius = radius,
            .afflictsArea = true,
            .slowRatio = slowRatio,
            .impactFrame = 3,
            .impactScale = impactScale,
            .impactFadesTo = kOpaque};
}

constexpr BulletKind spore(SoulKind kind, int sound, float scale, float poisonShare, float impactScale) {
    return {.kind = kind,
            .sound = sound,
            .picture = "poison.png",
            .scale = scale,
            .poisonShare = poisonShare,
            .impactScale = impactScale,
            .impactFadesTo = kOpaque};
}

constexpr BulletKind iceSpore(SoulKind kind, float slowRatio, float poisonShare, float impactScale) {
    return {.kind = kind,
            .sound = 38,
            .picture = "38_0001.png",
            .slowRatio = slowRatio,
            .slowSeconds = 2,
            .poisonShare = poisonShare,
            .impactFrame = 4,
            .impactScale = impactScale,
            .impactFadesTo = kOpaque};
}

constexpr BulletKind thunderFlame(SoulKind kind) {
    // A critical keeps its fraction here, 33 at 2.2 being 72.6. Neighbours take their share
    // without a critical roll, since splashCriticalFactor stays 1.
    return {.kind = kind,
            .sound = 39,
            .isFusion = true,
            .picture = "39_0001.png",
            .scale = 0.6f,
            .critical = ByElement,
            .criticalFactor = 2.2,
            .area = Splash,
            .radius = 45};
}

constexpr BulletKind dumbbell(SoulKind kind) {
    // The first three enemies hit are also held for 3 seconds; later ones take the damage alone.
    // Bullet::strike counts extraHits down.
    return {.kind = kind,
            .sound = 39,
            .isFusion = true,
            .animation = "dumble_anim",
            .entangleSeconds = 3,
            .rollingHit = HitKind::Chain,
            .extraHits = 3};
}

constexpr BulletKind venomIce(SoulKind kind) {
    return {.kind = kind,
            .sound = 39,
            .isFusion = true,
            .picture = "41_0001.png",
            .slowRatio = 0.4f,
            .poisonShare = 0.15f,
            .impactFrame = 3,
            .impactScale = 1.4f};
}

constexpr BulletKind thunderStorm(SoulKind kind, float radius, float impactScale) {
    // damageFactor raises the direct hit, 100 becoming 160, while the splash is reckoned from the
    // bare 100. Each neighbour rolls for a critical of its own, worth 1.6 times its share.
    return {.kind = kind,
            .sound = 42,
            .isFusion = true,
            .picture = "42_0009.png",
            .damageFactor = 1.6,
            .critical = ByElement,
            .area = Splash,
            .radius = radius,
            .splashCriticalFactor = 1.6f,
            .impactFrame = 4,
            .impactScale = impactScale,
            .isImpactUpright = true};
}

constexpr BulletKind poisonBall(SoulKind kind, int extraHits) {
    // The first extraHits enemies are both held and poisoned, each by the strength of its own hit:
    // 16 when the damage is 100, 12.8 once it has faded to 80.
    return {.kind = kind,
            .sound = 42,
            .isFusion = true,
            .animation = "poisonball_anim",
            .scale = 1.2f,
            .poisonShare = 0.16f,
            .entangleSeconds = 3,
            .travel = 500,
            .rollingHit = HitKind::Chain,
            .extraHits = extraHits};
}

constexpr BulletKind venomCloud(SoulKind kind, float radius, float impactScale) {
    // Hurts the target alone but slows and poisons those within the radius, as afflictsArea is set
    // and area is not.
    return {.kind = kind,
            .sound = 42,
            .isFusion = true,
            .picture = "44_0007.png",
            .radius = radius,
            .afflictsArea = true,
            .slowRatio = 0.6f,
            .poisonShare = 0.13f,
            .impactFrame = 3,
            .impactScale = impactScale};
}

constexpr BulletKind star(SoulKind kind) {
    return {.kind = kind,
            .sound = 45,
            .picture = "45_0003.png",
            .scale = 1.2f,
            .damagePerZintarLevel = 10,
            .area = Blast,
            .radius = 35,
            .impactFrame = 3,
            .impactScale = 1.4f};
}

constexpr BulletKind dragonFire(SoulKind kind, float radius, float impactScale) {
    // Its blast rolls no criticals, so the target and the neighbours take the same damage.
    return {.kind = kind,
            .sound = 46,
            .picture = "46_0009.png",
            .scale = 1.2f,
            .damagePerZintarLevel = 10,
            .area = Blast,
            .radius = radius,
            .impactFrame = 4,
            .impactScale = impactScale};
}

constexpr BulletKind doom(SoulKind kind) {
    // Deals a plain hit unless the one draw in a hundred takes all the hp that the enemy has left;
    // against a boss that draw is not made.
    return {.kind = kind, .sound = 46, .picture = "48_0011.png", .scale = 0.8f, .mayKillOutright = true};
}

// clang-format off
constexpr BulletKind kBullets[] = {
    wisp(0, "0_0007.png"), wisp(1, "1_0007.png"), wisp(2, "2_0007.png"),

    // Critical
    flame(3, 0.6f, 1.6, 0.6f), flame(9, 0.8f, 1.8, 0.7f), flame(15, 1, 2, 0.8f),
    blade(27, 2.5, 1), blade(51, 3, 1.5f),
    flameBurst(21, 1.8, 30, 1), flameBurst(33, 2, 35, 1.2f), flameBurst(57, 2, 45, 1.5f),

    // Combo
    rock(4, 0.5f, 400), rock(10, 0.6f, 500), rock(16, 0.8f, 600),
    boulder(28, 1, 800), boulder(52, 1.8f, 1000),
    chain(22, 1, 500, 40, HitKind::StunOneInFive), chain(34, 1.14f, 600, 45, HitKind::StunOneInFour),
    chain(58, 1.14f, 700, 50, HitKind::Spark),

    // Splash
    bolt(5, 17, 0.4f, 30, 0.9f), bolt(11, 17, 0.6f, 35, 1.1f), bolt(17, 17, 1.2f, 40, 1.3f),
    bolt(29, 29, 1.2f, 50, 1.6f), bolt(53, 29, 1.2f, 65, 2),
    iceBolt(23, 40, 0.8f, 1.6f), iceBolt(35, 45, 0.65f, 1.8f), iceBolt(59, 55, 0.6f, 2.2f),

    // Entangle
    vine(6, 18, 1), vine(12, 18, 1.5f), vine(18, 18, 2),
    vine(30, 30, 2.5f), vine(54, 30, 2.5f),
    poisonVine(24, 3, 0.08f), poisonVine(36, 4, 0.09f), poisonVine(60, 4, 0.15f),

    // Slow
    icicle(7, 1, 0.8f, 0.4f), icicle(13, 1.2f, 0.65f, 0.6f), icicle(19, 1.6f, 0.5f, 0.8f),
    glacier(31, 0.3f, 1), glacier(55, 0.2f, 1.2f),
    frostBurst(25, 1.6, 40, 0.65f, 1), frostBurst(37, 1.8, 45, 0.5f, 1.2f), frostBurst(61, 1.9, 50, 0.5f, 1.3f),

    // Poison
    spore(8, 20, 0.3f, 0.08f, 0.6f), spore(14, 20, 0.4f, 0.1f, 0.8f), spore(20, 20, 0.5f, 0.12f, 1),
    spore(32, 32, 0.6f, 0.15f, 1.4f), spore(56, 32, 0.7f, 0.2f, 1.6f),
    iceSpore(26, 0.8f, 0.12f, 0.8f), iceSpore(38, 0.7f, 0.13f, 1), iceSpore(62, 0.65f, 0.14f, 1.2f),

    // Fusions and the top souls
    thunderFlame(39), dumbbell(40), venomIce(41),
    thunderStorm(42, 40, 1.2f), thunderStorm(66, 50, 1.5f),
    poisonBall(43, 2), poisonBall(67, 3),
    venomCloud(44, 35, 1.5f), venomCloud(68, 45, 1.8f),
    star(45), dragonFire(46, 40, 1.2f), dragonFire(70, 50, 1.5f),
    doom(48), doom(50),

    // Heroes
    {.kind = 100, .sound = 15, .animation = "hero1_1_1", .scale = 0.7f, .impact = "hero1_1_2"},
    {.kind = 101, .picture = "h2_1_1_0001.png", .scale = 0.3f, .impact = "hero2_1_2", .impactScale = 0.5f},
    {.kind = 102, .sound = 15, .animation = "hero1_2_1", .scale = 0.8f, .impact = "hero1_2_2"},
    {.kind = kHeroStone, .sound = 103, .picture = "h2_1_1_0001.png", .maxHits = 100, .rollingHit = HitKind::HeroStone},
};

/// The shots of a running skill, where they differ.
constexpr BulletKind kStrongBullets[] = {
    blade(51, 3, 2),
    boulder(52, 2.5f, 2000, 1000),
    bolt(53, 29, 1.2f, 100, 3.2f, 5),
    {.kind = 54, .sound = -1, .picture = "30_0001.png", .scale = 1.5f, .entangleSeconds = 5, .pulls = true},
};
// clang-format on

const BulletKind* findIn(std::span<const BulletKind> rows, SoulKind kind) {
    // The first row with the kind wins, so a second one in the same table would go unseen. The
    // pointer stays valid, as both tables live as long as the program.
    const auto row = std::ranges::find(rows, kind, &BulletKind::kind);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

const BulletKind& bulletKindOf(SoulKind kind, bool strong) {
    // A strong row replaces the ordinary one as a whole. A strong 51 is found here; a strong 3 is
    // not, and falls back to its ordinary row.
    const BulletKind* row = strong ? findIn(kStrongBullets, kind) : nullptr;
    if (!row) row = findIn(kBullets, kind);
    // Kind 47 is in neither table and gets row 0, so wisp(0) has to stay first.
    return row ? *row : kBullets[0];
}

}  // namespace game

// What the shot of each soul kind looks like, how it sounds, and what it does to whom it hits.
#pragma once

#include "battle/enemy.h"
#include "rules/souls.h"

namespace game {

struct BulletKind {
    enum class Critical { Never, ByElement, OneInTen, EveryOther };
    /// What the enemies within `radius` of the target get.
    enum class Area {
        Nothing,
        Splash,  ///< The others take a share of the damage.
        Blast,   ///< Each is hit like the target.
    };

    rules::SoulKind kind = 0;
    int sound = 0;          ///< The number in "snd_atk_%d.mp3"; negative for none.
    bool isFusion = false;  ///< It draws on the seventh element's stats.

    // The projectile. With neither picture nor animation it flies unseen.
    const char* picture = nullptr;
    const char* animation = nullptr;
    float scale = 1;

    // The damage
    double damageFactor = 1;
    int damagePerZintarLevel = 0;
    Critical critical = Critical::Never;
    double criticalFactor = 1;
    bool roundsCriticalDown = false;
    bool mayKillOutright = false;  ///< One shot in a hundred, and never a boss.
    Area area = Area::Nothing;
    float radius = 0;
    float splashCriticalFactor = 1;

    // What stays with the target, or with all within `radius`
    bool afflictsArea = false;
    float slowRatio = 0;
    float slowSeconds = 0;  ///< 0 for the slow element's own time.
    float poisonShare = 0;  ///< Of the damage, at every tick.
    float entangleSeconds = 0;
    bool pulls = false;

    // Rolling stones and chains
    float travel = 600;
    float hitRadius = 0;  ///< 0 for half the projectile's width.
    int maxHits = 0;      ///< 0 for the combo element's count.
    HitKind rollingHit = HitKind::Spark;
    int extraHits = 0;  ///< How many of its hits also entangle and poison.

    // The impact
    const char* impact = nullptr;  ///< The animation, for those who have no effect sheet.
    int impactFrame = 0;
    float impactScale = 1;
    int impactPlays = 1;
    int impactFadesTo = 0;
    bool isImpactUpright = false;  ///< Others stay turned the way they flew.
};

/// A kind without a shot of its own gets that of the first wisp.
[[nodiscard]] const BulletKind& bulletKindOf(rules::SoulKind kind, bool strong);

}  // namespace game

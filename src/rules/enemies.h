// Enemy kinds: four grades for each of the six lands, the final boss and the summoned minion.
#pragma once

namespace rules {

/// 4 x land + grade, or one of the two kinds below.
using EnemyKind = int;

inline constexpr int kEnemyGrades = 4;
inline constexpr int kLandEnemyCount = 24;
inline constexpr EnemyKind kFinalBoss = 24;
inline constexpr EnemyKind kMinion = 100;
inline constexpr int kEnemySheetCount = 25;

constexpr EnemyKind enemyKind(int land, int grade) {
    return land * kEnemyGrades + grade;
}

/// The number in "enemy_%d.plist". The minion is drawn on its summoner's sheet.
constexpr int enemySheetOf(EnemyKind kind) {
    return kind == kMinion ? enemyKind(2, 3) : kind;
}

/// What the heaviest enemy of each land can do.
enum class EnemySkill { Vanish, MagicCircle, Summon, Shield, Heal, Revive, None };

constexpr EnemySkill enemySkillOf(EnemyKind kind) {
    const bool isHeaviest = kind < kLandEnemyCount && kind % kEnemyGrades == kEnemyGrades - 1;
    return isHeaviest ? static_cast<EnemySkill>(kind / kEnemyGrades) : EnemySkill::None;
}

/// The volcano's enemies sidestep one hit in twenty.
constexpr bool dodges(EnemyKind kind) {
    return kind >= enemyKind(5, 0) && kind < kLandEnemyCount;
}

/// Path progress in a sixtieth of a second.
[[nodiscard]] float enemySpeed(EnemyKind kind);

/// Who enters the field, and where in the campaign.
struct EnemySpawn {
    EnemyKind kind = 0;
    bool isBoss = false;
    bool isElite = false;
    int chapter = 0;
    int wave = 1;  ///< This and the gate count only in the endless gate.
    int gate = 0;
};

[[nodiscard]] float enemyHitPoints(const EnemySpawn& spawn);

/// Something to pick up. `size` 1..6 is the coin's picture; a gem has size 0.
struct Loot {
    int value;
    int size;

    [[nodiscard]] constexpr bool isGem() const { return size == 0; }
};

inline constexpr Loot kGemLoot{.value = 1, .size = 0};

/// The coin that a kind drops. A jackpot is one size larger and worth five.
[[nodiscard]] Loot coinOf(EnemyKind kind, bool isJackpot);

}  // namespace rules

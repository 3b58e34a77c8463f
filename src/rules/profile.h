// The player's progress as plain data: what is saved, and the values that follow from it.
#pragma once

#include <array>

#include "rules/achievements.h"
#include "rules/counts.h"
#include "rules/stages.h"
#include "rules/stats.h"

namespace rules {

/// The story chapters. After them come the final stage and the endless gate.
constexpr int kChapterCount = 6;

constexpr int kNoHero = -1;
constexpr int kNotCleared = -1;
constexpr int kMaxStars = 3;
constexpr int kMissionDone = -1;
constexpr int kMissionCount = 45;
constexpr int kEndlessGateClosed = -1;
constexpr int kEquipmentOwned = 0;
constexpr int kEquipmentMissing = -1;

constexpr int kSummonLineCount = 6;
constexpr int kLineClosed = -1;
constexpr int kMaxSpawnLevel = 3;

/// The places in `registeredSouls` of the two souls whose first appearance has a story.
constexpr int kZintarRegistration = 27;
constexpr int kDragonRegistration = 28;

using StageTable = std::array<std::array<int, kStagesPerChapter>, kChapterCount>;
using ItemCounts = std::array<int, 8>;
using SummonLines = std::array<int, kSummonLineCount>;

/// Everything that the save file and the server's copy hold.
struct SavedProfile {
    int heroId = kNoHero;
    int heroLevel = 0;
    int heroXp = 0;
    int playSeconds = 0;
    int gold = 0;
    int gems = 0;
    int cubes = 10;
    int tickets = 0;
    int reachedGate = kEndlessGateClosed;
    Achievements achievements = freshAchievements();
    StageTable stageStars{};
    int finalStageStars = kNotCleared;
    StageTable stageMissions{};
    int finalStageMission = 0;
    std::array<AuraId, 2> auraSlots{};
    SummonLines spawnLevels{};
    std::array<int, kElementCount + 1> elementLevels{};
    std::array<int, kHeroStatCount> heroStats{};
    std::array<int, 4> equipment{};
    ItemCounts campaignItems{};
    ItemCounts survivalItems{};
    ItemCounts puzzleItems{};
    std::array<AuraId, 20> auraInventory{};
    std::array<bool, 36> registeredSouls{};

    bool operator==(const SavedProfile&) const = default;
};

/// The saved profile with what is derived from it. Levels change through the setters, which keep the two in step.
struct Profile : SavedProfile {
    /// The frontier: the first stage not yet cleared. In the endless chapter the stage is the gate.
    int reachedChapter = 0;
    int reachedStage = 0;
    /// The stage being played or selected.
    int currentChapter = 0;
    int currentStage = 0;

    int xpForNextLevel = 0;
    float heroSkillRadius = 0;
    /// Only the damage of the current hero's skill is kept up to date: Pandarin's, Robin's and Toto's, in this order.
    int heroSkillDamage = 0;
    int heroShotDamage = 0;
    float heroAuraDamage = 0;
    float heroRange = 0;
    int maxMana = 0;
    float manaPeriod = 0;
    /// From each element's own level, and from the level of the seventh element.
    ElementStats elementStats;
    ElementStats allElementStats;
    AuraEffects auraEffects;
    /// The stage of soul that each line summons, or `kLineClosed`.
    SummonLines spawnLineStages{};

    [[nodiscard]] int heroKind() const { return heroKindOf(heroId); }
    [[nodiscard]] Stage playedStage() const { return {currentChapter, currentStage}; }
    [[nodiscard]] Stage frontier() const { return {reachedChapter, reachedStage}; }
    [[nodiscard]] bool hasHero() const { return heroId >= 0; }

    /// Starts over with `hero`. Gems, cubes, play time, the frontier and the achievements stay.
    void initHero(int hero, const Dice& roll);

    /// Takes over a profile from the save file, and derives the rest.
    void load(const SavedProfile& saved);
    /// Takes over the server's copy. Unlike `load`, it opens the endless gate when the final stage is cleared.
    void restore(const SavedProfile& copy);

    void setHeroLevel(int level);
    void setHeroStat(int stat, int level);
    void setElementUpgrade(int element, int level);
    void setHeroAuraStat();
    /// Before a battle: what was bought and equipped takes effect from here on.
    void deriveBattleStats();

    // These stop at 0 and at the largest int; a negative amount spends.
    void addGold(std::int64_t amount) { gold = addCurrency(gold, amount); }
    void addGems(std::int64_t amount) { gems = addCurrency(gems, amount); }
    void addCubes(std::int64_t amount) { cubes = addCurrency(cubes, amount); }
    void addTickets(std::int64_t amount) { tickets = addCurrency(tickets, amount); }

    /// Counts play time. True when that passed another milestone of `AchievePlayTime`, which the caller then claims.
    [[nodiscard]] bool addPlayTime(int seconds);
};

/// The stage of soul that each summon line offers a hero of this level.
[[nodiscard]] SummonLines spawnLineStagesAt(int heroLevel);

/// The missions of a new profile: the story's missions stay on their stages, the others are shuffled.
[[nodiscard]] StageTable dealMissions(const Dice& roll);

}  // namespace rules

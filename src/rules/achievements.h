// The achievements: their goals, their rewards and how progress towards them is counted.
#pragma once

#include <array>
#include <vector>

namespace rules {

/// Achievements that are steps of one ladder have consecutive ids from its first to its last.
enum AchievementId : int {
    /// Never claimed for good: it pays again at every multiple of its goal.
    AchievePlayTime = 0,
    /// Three stars on every stage of a chapter; add the chapter.
    AchieveChapterStars = 1,
    AchieveAllStars = 7,
    AchieveHeroStats = 8,
    AchieveSpawnLevels = 9,
    AchieveElementLevels = 10,
    AchieveSoulChart = 11,
    AchieveHeroLevelFirst = 12,
    AchieveHeroLevelLast = 16,
    AchieveLogin = 17,
    AchieveMissionsFirst = 19,
    AchieveMissionsLast = 23,
    AchieveSurvivalFirst = 24,
    AchieveSurvivalLast = 29,
    AchievePuzzleFirst = 30,
    AchievePuzzleLast = 36,
    kAchievementCount,
};

// clang-format off
constexpr std::array<int, kAchievementCount> kAchievementGoals = {
    7200,                                                // seconds played
    20, 20, 20, 20, 20, 20, 121,                         // three-star stages
    60, 12, 60, 29,                                      // upgrades and the soul chart
    10, 30, 50, 70, 99,                                  // hero level
    1, 1,                                                // social
    10, 30, 50, 80, 121,                                 // missions
    18000, 30000, 60000, 90000, 120000, 180000,          // survival time, in hundredths of a second
    2000, 5000, 10000, 20000, 50000, 100000, 300000,     // puzzle score
};

/// Gems, in the rows of the goals.
constexpr std::array<int, kAchievementCount> kAchievementRewards = {
    1,
    1, 1, 2, 2, 3, 3, 10,
    10, 10, 10, 10,
    1, 3, 5, 7, 10,
    5, 10,
    1, 3, 5, 7, 10,
    1, 3, 5, 10, 20, 30,
    1, 3, 5, 7, 10, 20, 30,
};
// clang-format on

struct Achievement {
    static constexpr int kClaimed = -1;

    int progress = 0;
    int goal = 0;

    [[nodiscard]] bool claimed() const { return progress < 0; }
    bool operator==(const Achievement&) const = default;
};

using Achievements = std::array<Achievement, kAchievementCount>;

[[nodiscard]] Achievements freshAchievements();

/// Raises the progress of the unclaimed achievements `first`..`last` to `value`; it never falls.
/// Returns those whose goal `value` reaches, for the caller to claim.
[[nodiscard]] std::vector<int> raiseAchievements(Achievements& achievements, int first, int last, int value);

}  // namespace rules

/*
 * Gives a new player's achievements their goals and records progress, leaving the claiming to the
 * caller.
 */
#include "rules/achievements.h"

#include <algorithm>

namespace rules {

Achievements freshAchievements() {
    Achievements achievements;
    for (int id = 0; id < kAchievementCount; ++id) achievements[id].goal = kAchievementGoals[id];
    return achievements;
}

std::vector<int> raiseAchievements(Achievements& achievements, int first, int last, int value) {
    std::vector<int> reached;
    for (int id = first; id <= last; ++id) {
        Achievement& achievement = achievements[id];
        // Progress below 0 marks a claim, which std::max would overwrite.
        if (achievement.claimed()) continue;
        achievement.progress = std::max(achievement.progress, value);
        // An unclaimed id is returned again at every call that reaches its goal.
        if (value >= achievement.goal) reached.push_back(id);
    }
    return reached;
}

}  // namespace rules

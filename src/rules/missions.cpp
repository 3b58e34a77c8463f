#include "rules/missions.h"

namespace rules {
namespace {

// In the order in which the campaign introduces them.
constexpr SoulKind kMissionSouls[MissionSkillKills] = {
    9,  10, 11, 12, 13, 14, 22, 24, 26, 21, 23, 25, 28, 30, 32, 27, 29, 31,
    48, 49, 47, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46,
};

// Twice the goal, by mission, chapter and half of the chapter.
constexpr int kMissionGoals[6][kChapterCount][2] = {
    {{5, 10}, {20, 25}, {30, 40}, {70, 90}, {120, 140}, {160, 180}},    // critical hits
    {{5, 15}, {30, 40}, {50, 60}, {75, 90}, {110, 125}, {140, 160}},    // combo hits
    {{5, 10}, {15, 20}, {25, 30}, {40, 45}, {50, 55}, {60, 65}},        // splash hits
    {{5, 10}, {20, 30}, {40, 50}, {60, 70}, {80, 100}, {120, 140}},     // hits on entangled enemies
    {{10, 25}, {45, 55}, {65, 80}, {95, 110}, {125, 140}, {160, 200}},  // hits on slowed enemies
    {{5, 10}, {15, 15}, {15, 30}, {30, 30}, {30, 30}, {30, 45}},        // poisonings
};

}  // namespace

int currentMission(const Profile& profile) {
    if (profile.currentChapter < kFinalChapter) {
        return profile.stageMissions[profile.currentChapter][profile.currentStage];
    }
    return profile.currentChapter == kFinalChapter ? profile.finalStageMission : MissionNone;
}

std::optional<SoulKind> missionSoul(int mission) {
    if (mission < 0 || mission >= MissionSkillKills) return std::nullopt;
    return kMissionSouls[mission];
}

int missionGoal(int mission, Stage stage) {
    if (!stage.isStory()) return 1;
    if (mission == MissionSkillKills) return (stage.index / 5 + 2 + stage.chapter / 2) * 3 / 4;
    if (mission == MissionSkips) return waveCount(stage) - 2;
    if (mission < MissionCriticalHits || mission > MissionPoisonings) return 1;
    return (kMissionGoals[mission - MissionCriticalHits][stage.chapter][stage.index / 10] + 1) / 2;
}

}  // namespace rules

#include <utility>
#include <vector>

#include "rules/profile.h"

namespace rules {
namespace {

/// Missions 1..34 belong to their stages; those from here on suit any stage.
constexpr int kFirstGeneralMission = 35;
constexpr int kSwapsPerChapter = 40;

/// A 0 is a stage that draws a general mission, except for the first chapter's second stage: there it is mission 0.
constexpr StageTable kMissionTemplate = {{
    {43, 0, 2, 4, 1, 3, 5, 37, 8, 38, 39, 40, 36, 7, 41, 42, 6, 35, 44, 0},
    {38, 10, 35, 11, 36, 37, 9, 39, 40, 41, 44, 12, 0, 42, 43, 0, 14, 0, 0, 0},
    {38, 13, 35, 17, 36, 37, 15, 39, 40, 41, 42, 18, 43, 19, 44, 20, 0, 0, 16, 0},
    {40, 26, 0, 43, 22, 37, 35, 36, 25, 38, 39, 21, 41, 42, 24, 44, 0, 23, 0, 0},
    {41, 29, 37, 35, 36, 28, 38, 39, 40, 27, 42, 43, 44, 31, 0, 0, 0, 32, 0, 0},
    {36, 0, 0, 35, 30, 37, 38, 39, 40, 41, 42, 43, 44, 0, 0, 0, 0, 0, 0, 33},
}};

bool mayMove(int mission) {
    return mission == 0 || mission >= kFirstGeneralMission;
}

void shuffle(std::array<int, kStagesPerChapter>& missions, int firstMovableStage, const Dice& roll) {
    std::vector<int*> movable;
    for (int stage = firstMovableStage; stage < kStagesPerChapter; ++stage) {
        if (mayMove(missions[stage])) movable.push_back(&missions[stage]);
    }
    const int count = static_cast<int>(movable.size());
    for (int swaps = 0; swaps < kSwapsPerChapter; ++swaps) {
        int& first = *movable[roll(count)];
        std::swap(first, *movable[roll(count)]);
    }
}

}  // namespace

StageTable dealMissions(const Dice& roll) {
    const auto drawGeneral = [&] { return kFirstGeneralMission + roll(kMissionCount - kFirstGeneralMission); };

    StageTable missions = kMissionTemplate;
    missions[0].back() = drawGeneral();
    for (int chapter = 1; chapter < kChapterCount; ++chapter) {
        for (int& mission : missions[chapter]) {
            if (mission == 0) mission = drawGeneral();
        }
    }
    // The very first stage keeps its easy mission.
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        shuffle(missions[chapter], chapter == 0 ? 1 : 0, roll);
    }
    return missions;
}

}  // namespace rules

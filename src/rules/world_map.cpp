/*
 * Answers the world map's questions about a profile and does the arithmetic of its sliding strip.
 * The functions keep no state: each works from its arguments alone, and the opening checks compare
 * a stage with the frontier the caller passes in. The star and mission arrays are read without a
 * bounds check, so a story stage has to lie within them.
 */
#include "rules/world_map.h"

#include <algorithm>

namespace rules {

bool isSurvivalOpen(Stage frontier) {
    return isPlayable({0, 10}, frontier);
}

bool isPuzzleOpen(Stage frontier) {
    return isPlayable({0, 5}, frontier);
}

int starTotal(const SavedProfile& profile) {
    // Negative values add nothing, so a mark below 0 cannot lower the total.
    int total = std::max(profile.finalStageStars, 0);
    for (const auto& chapter : profile.stageStars) {
        for (const int stars : chapter) total += std::max(stars, 0);
    }
    return total;
}

int firstOpenGate(const SavedProfile& profile, int chapter) {
    if (chapter >= kFinalChapter) return 0;
    const auto& stars = profile.stageStars[chapter];
    // Without a match, find returns the end, which makes the result one past the last gate.
    return static_cast<int>(std::ranges::find(stars, kNotCleared) - stars.begin());
}

bool isPlayable(Stage stage, Stage frontier) {
    return stage.chapter < frontier.chapter || (stage.chapter == frontier.chapter && stage.index <= frontier.index);
}

int starsOf(const SavedProfile& profile, Stage stage) {
    const int stars = stage.isStory() ? profile.stageStars[stage.chapter][stage.index] : profile.finalStageStars;
    return std::clamp(stars, 0, kMaxStars);
}

bool isMissionDone(const SavedProfile& profile, Stage stage) {
    return (stage.isStory() ? profile.stageMissions[stage.chapter][stage.index] : profile.finalStageMission) ==
           kMissionDone;
}

float clampStripX(float x, int chapter) {
    constexpr int kOvershoot = 60;
    constexpr int kLoneTileOvershoot = 40;
    const int last = gateCount(chapter) - 1;
    // Both overshoots are under half a gate spacing, so nearestGate still lands on a gate that
    // exists. A lone tile moves between 280 and 380.
    const int lowest = stripXOf(last) - (last > 0 ? kOvershoot : kLoneTileOvershoot);
    return std::clamp(x, static_cast<float>(lowest), static_cast<float>(stripXOf(0) + kOvershoot));
}

int nearestGate(float x) {
    const int whole = static_cast<int>(x);
    const int rest = whole % kGateSpacing;
    // The remainder takes the sign of x, hence one test for each direction. At x = 100 the rest is
    // 100, more than 80, so the strip settles at 160, which is gate 1.
    int settled = whole - rest;
    if (rest > kGateSpacing / 2) settled += kGateSpacing;
    if (rest < -kGateSpacing / 2) settled -= kGateSpacing;
    return (stripXOf(0) - settled) / kGateSpacing;
}

RewardWeek rewardWeekOf(int day) {
    constexpr int kNumberedWeeks = 4;
    // Day 30 gives 29 / 7 % 4 = 0, so the numbers start again at 1 and today is 1.
    const int week = (day - 1) / RewardWeek::kDays % kNumberedWeeks;
    return {.today = (day - 1) % RewardWeek::kDays, .firstDay = week * RewardWeek::kDays + 1};
}

bool isRatingDue(int earlierOpenings) {
    constexpr int kEvery = 30;
    return earlierOpenings % kEvery == kEvery - 1;
}

bool isPlainName(std::string_view name) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    return !name.empty() && std::ranges::all_of(name, isPlain);
}

}  // namespace rules

/*
 * Moves a profile along the campaign and picks the scene that follows a battle, bonus stage or
 * story, by looking up stages in fixed tables. After a victory `advanceFrontier` updates the
 * reached stage first, and `stepToNextStage` then moves the current stage and reads that frontier.
 * The `routeAfter...` functions change nothing; they look at the stage already stepped to, so that
 * a chain such as bonus stage, story, reveal can go on from it. An empty `Route` ends the chain at
 * the world map.
 */
#include "rules/campaign_route.h"

#include <optional>
#include <span>

#include "rules/profile_formats.h"
#include "rules/soul_chart.h"

namespace rules {
namespace {

/// A scene that plays on arriving at a stage.
struct Arrival {
    Stage stage;
    int number;
};

constexpr Stage kStoryToldOnce{1, 10};
constexpr int kGateStory = 15;
constexpr Arrival kStarSpiritReveal{{5, 10}, 17};

constexpr Arrival kStories[] = {
    {{0, 1}, 3},  {{1, 0}, 6},  {kStoryToldOnce, 5}, {{2, 0}, 7},  {{2, 10}, 8}, {{3, 0}, 9},
    {{3, 10}, 4}, {{4, 0}, 10}, {{4, 10}, 11},       {{5, 0}, 16}, {{6, 0}, 12},
};

constexpr Arrival kReveals[] = {{{0, 7}, 0}, {{0, 12}, 1}, {{3, 7}, 12}, {{3, 13}, 13}};

// Each of these stages also has an entry in `kStories`, since `routeAfterStory` is what reads this
// table.
constexpr Arrival kRevealsAfterStories[] = {
    {{1, 0}, 3},  {{1, 10}, 5},  {{2, 0}, 7},  {{2, 10}, 9}, {{3, 0}, 11},
    {{4, 0}, 14}, {{4, 10}, 15}, {{5, 0}, 16}, {{6, 0}, 18},
};
constexpr Arrival kRevealsAfterPuzzle[] = {{{0, 15}, 2}, {{1, 5}, 4}, {{1, 15}, 6}, {{2, 5}, 8}, {{2, 15}, 10}};

std::optional<int> sceneAt(std::span<const Arrival> arrivals, Stage stage) {
    for (const Arrival& arrival : arrivals) {
        if (arrival.stage == stage) return arrival.number;
    }
    return std::nullopt;
}

// The gate follows itself; the last stage of a chapter leads to stage 0 of the next.
Stage stageAfter(Stage stage) {
    if (stage.isGate()) return stage;
    if (stage.isFinal() || stage.index + 1 == kStagesPerChapter) return {stage.chapter + 1, 0};
    return {stage.chapter, stage.index + 1};
}

// Gate 0 tells its story. A later gate shows the special soul that it opens, or leads to the world
// map if it opens none.
Route routeAtGate(int reachedGate) {
    if (reachedGate == 0) return {Route::Story, kGateStory};
    for (SoulKind kind = kFirstSpecialSoul; isSpecialSoul(kind); ++kind) {
        if (gateThatOpens(kind) == reachedGate) return {Route::NewSoul, kind};
    }
    return {};
}

}  // namespace

void advanceFrontier(Profile& profile) {
    const Stage won = profile.playedStage();
    if (won.isGate()) {
        // Stage and gate numbers move together here, and stop at `kMaxGate`.
        profile.reachedStage = profile.reachedGate = std::min(profile.reachedGate + 1, kMaxGate);
    } else if (won == profile.frontier()) {
        // Winning the final stage opens the gate at 0, the number for which `routeAtGate` tells
        // the gate's story.
        if (won.isFinal()) profile.reachedGate = 0;
        const Stage next = stageAfter(won);
        profile.reachedChapter = next.chapter;
        profile.reachedStage = next.index;
    }
}

Route stepToNextStage(Profile& profile, bool firstClear) {
    const Stage won = profile.playedStage();
    const Stage next = stageAfter(won);
    profile.currentChapter = next.chapter;
    profile.currentStage = next.index;

    // A boss's bonus stage comes before any story or reveal. Arriving at index 5 or 15 gives a
    // puzzle, at 0 or 10 a survival map. The current stage has already moved, so the routes after
    // the bonus can still find the scene that belongs to it.
    if (firstClear && won.hasBoss()) return {next.index % 10 == 5 ? Route::BonusPuzzle : Route::BonusSurvival};
    if (next.isGate()) return routeAtGate(profile.reachedGate);
    const bool isStoryOver = next == kStoryToldOnce && profile.reachedStage != next.index;
    if (const auto story = sceneAt(kStories, next); story && !isStoryOver) return {Route::Story, *story};
    // Reveals need a first clear, while the stories above may play again on a replay.
    if (const auto reveal = sceneAt(kReveals, next); reveal && firstClear) return {Route::NewSoul, *reveal};
    return {};
}

Route routeAfterBonusStage(const Profile& profile) {
    const Stage stage = profile.playedStage();
    if (const auto story = sceneAt(kStories, stage)) return {Route::Story, *story};
    // No story stands at this stage, so its reveal follows the bonus stage directly.
    if (stage == kStarSpiritReveal.stage && stage == profile.frontier()) {
        return {Route::NewSoul, kStarSpiritReveal.number};
    }
    return {};
}

Route routeAfterStory(const Profile& profile, GameMode cameFrom) {
    if (cameFrom < GameMode::BonusSurvival1 || profile.playedStage() != profile.frontier()) return {};
    if (const auto reveal = sceneAt(kRevealsAfterStories, profile.frontier())) return {Route::NewSoul, *reveal};
    return {};
}

Route routeAfterBonusPuzzle(const Profile& profile) {
    const auto reveal = sceneAt(kRevealsAfterPuzzle, profile.frontier());
    if (reveal && profile.currentStage == profile.reachedStage) return {Route::NewSoul, *reveal};
    return {};
}

}  // namespace rules

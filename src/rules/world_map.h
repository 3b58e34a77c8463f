// What the world map shows of a profile, and how its strip of gates, its daily reward and its pop-ups count.
#pragma once

#include <string_view>

#include "rules/profile.h"

namespace rules {

/// Survival opens behind the tenth gate of the campaign, the puzzle behind the fifth.
[[nodiscard]] bool isSurvivalOpen(Stage frontier);
[[nodiscard]] bool isPuzzleOpen(Stage frontier);

[[nodiscard]] int starTotal(const SavedProfile& profile);

/// The tiles of a chapter: the citadel and the endless gate have one each.
[[nodiscard]] constexpr int gateCount(int chapter) {
    return chapter < kFinalChapter ? kStagesPerChapter : 1;
}

/// The first gate of a story chapter that is not cleared, or `kStagesPerChapter`; 0 in the other chapters.
[[nodiscard]] int firstOpenGate(const SavedProfile& profile, int chapter);
[[nodiscard]] bool isPlayable(Stage stage, Stage frontier);
/// For every stage but the endless gate.
[[nodiscard]] int starsOf(const SavedProfile& profile, Stage stage);
[[nodiscard]] bool isMissionDone(const SavedProfile& profile, Stage stage);

/// The strip of gates slides past the middle of the screen.
constexpr int kGateSpacing = 160;

/// Where the strip stands while that gate is in the middle.
[[nodiscard]] constexpr int stripXOf(int gate) {
    return 320 - kGateSpacing * gate;
}

/// How far the strip follows a finger.
[[nodiscard]] float clampStripX(float x, int chapter);
/// The gate that a strip let go at `x` settles on.
[[nodiscard]] int nearestGate(float x);

/// The week of rewards that the player's nth day, counted from 1, belongs to.
struct RewardWeek {
    static constexpr int kDays = 7;

    int today = 0;     ///< Within the week, from 0.
    int firstDay = 1;  ///< The number on its first day. They run to 28 and start over.

    bool operator==(const RewardWeek&) const = default;
};

[[nodiscard]] RewardWeek rewardWeekOf(int day);

/// Whether to ask for a rating, after the mode window has been opened that many times before.
[[nodiscard]] bool isRatingDue(int earlierOpenings);

/// Letters, digits, '_' and '-', and at least one: safe in a path and as a key.
[[nodiscard]] bool isPlainName(std::string_view name);

}  // namespace rules

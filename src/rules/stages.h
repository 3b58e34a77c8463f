// What a campaign stage is made of, apart from its map and its waves: how long it is, what skipping pays,
// which souls it starts with or lends, and which summon buttons the endless gate covers.
#pragma once

#include <array>
#include <vector>

#include "rules/dice.h"

namespace rules {

constexpr int kStagesPerChapter = 20;
constexpr int kFinalChapter = 6;  ///< The citadel: one long stage. The story chapters come before it.
constexpr int kGateChapter = 7;   ///< The endless gate.

/// A place in the campaign, both numbers counted from 0.
struct Stage {
    int chapter = 0;
    int index = 0;

    [[nodiscard]] constexpr bool isStory() const { return chapter < kFinalChapter; }
    [[nodiscard]] constexpr bool isFinal() const { return chapter == kFinalChapter; }
    [[nodiscard]] constexpr bool isGate() const { return chapter == kGateChapter; }
    /// Every fifth stage of a story chapter ends with a boss.
    [[nodiscard]] constexpr bool hasBoss() const { return isStory() && index % 5 == 4; }
    bool operator==(const Stage&) const = default;
};

/// The stage that a battle at `gate` is built as: the first gate is as hard as a chapter's tenth stage.
[[nodiscard]] constexpr Stage gateStage(int gate) {
    return {kGateChapter, gate + 9};
}

/// The share of its rewards that a stage still gives, in tenths: 10 at the frontier, one less for each stage behind
/// it, and at least 1.
[[nodiscard]] int rewardTenths(Stage stage, Stage frontier);

[[nodiscard]] int waveCount(Stage stage);

/// The gold for skipping a whole countdown between two waves.
[[nodiscard]] int skipBonusBase(Stage stage, Stage frontier);
/// The gold for skipping the last `secondsLeft` of a countdown of `delay` seconds.
[[nodiscard]] int skipBonus(int secondsLeft, int delay, int base);

/// The soul kinds that can be mixed on the first play of a stage even if they are not registered.
[[nodiscard]] std::vector<int> lentSouls(Stage stage);
/// The soul kinds that stand on the field when a stage is played for the first time.
[[nodiscard]] std::vector<int> starterSouls(Stage stage, const Dice& roll);

/// The covers over one row of six summon buttons at the endless gate.
struct CoverRow {
    std::array<int, 6> order{0, 1, 2, 3, 4, 5};  ///< The first `count` of these buttons are covered.
    int count = 0;

    [[nodiscard]] std::vector<int> covered() const { return {order.begin(), order.begin() + count}; }
};

[[nodiscard]] int topCoverCount(int gate);
[[nodiscard]] int bottomCoverCount(int gate);
/// `count` covers over buttons picked at random.
[[nodiscard]] CoverRow dealCovers(int count, const Dice& roll);
/// The covers of the next wave, which go to the buttons that were free as far as there are any.
[[nodiscard]] CoverRow moveCovers(CoverRow row, const Dice& roll);

}  // namespace rules

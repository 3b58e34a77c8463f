// The puzzle: sixteen souls that are mixed against the clock. What mixes, what grows back, and what it is all worth.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "rules/dice.h"
#include "rules/profile.h"
#include "rules/score_codes.h"
#include "rules/souls.h"

namespace rules {

inline constexpr int kPuzzleColumns = 4;
inline constexpr int kMaxPicks = 3;

/// Row by row, from the top left.
using PuzzleBoard = std::array<SoulKind, kPuzzleCellCount>;

/// The places in `Profile::puzzleItems`.
enum PuzzleItem : int { PuzzleChangeSoul, PuzzleTier2Start, PuzzleHint, PuzzleContinue };

inline constexpr int kMaxSoulChanges = 3;
/// The change-soul item offers the kinds below this one.
inline constexpr SoulKind kChangeableKindCount = elementSoul(0, 3);
inline constexpr int kItemContinueSeconds = 10;
inline constexpr int kGemContinueSeconds = 20;

/// What the hero brings to a round.
struct PuzzleTerms {
    int roundTime = 0;  ///< Seconds.
    float feverTime = 0;
    /// Out of a thousand new souls, this many are the best of their summon line.
    int tierUpPermille = 0;
    /// Together with those, this many are at least of the first tier, if their line has come that far.
    int lineThreshold = 0;
    SummonLines lineStages{};
};

[[nodiscard]] PuzzleTerms puzzleTermsOf(const Profile& profile);

// Mixing

constexpr bool isZintarOrDragon(SoulKind kind) {
    return kind == kZintarSoul || kind == kDragonSoul;
}

/// A top soul scores as soon as it is made, and leaves the board.
constexpr bool isPuzzleTopSoul(SoulKind kind) {
    return isZintarOrDragon(kind) || isSpecialSoul(kind);
}

/// What these souls make, in any order, whether or not it is registered. The dark side of the chart is out of reach.
[[nodiscard]] std::optional<SoulKind> puzzleMixResult(std::span<const SoulKind> souls);

/// The elements whose gauges light up when `result` is mixed.
[[nodiscard]] std::vector<int> gaugesLitBy(SoulKind result);

/// The two or three cells of the first mix that can be made, or none. Special souls are never hinted at.
[[nodiscard]] std::vector<int> findHint(const PuzzleBoard& board, Registrations registered);

// New souls

/// A soul by chance alone.
[[nodiscard]] SoulKind getNewSouls(const PuzzleTerms& terms, const Dice& roll);

/// A soul for the board that a round starts with.
[[nodiscard]] SoulKind startingSoul(const PuzzleTerms& terms, bool isTier2Start, const Dice& roll);

/// The soul that grows back in `refillCell`: a partner for a lone soul of the lowest tier on the board, else by chance.
[[nodiscard]] SoulKind getNextItem(const PuzzleBoard& board, int refillCell, const PuzzleTerms& terms, bool isFever,
                                   const Dice& roll);

// Scoring

/// What a kind is worth before any bonus.
[[nodiscard]] int puzzleSoulValue(SoulKind kind);

/// What a top soul scores when it is made.
[[nodiscard]] int topSoulScore(SoulKind kind, const Profile& profile);

/// What a soul that is still on the board scores in the final count.
[[nodiscard]] int leftSoulScore(SoulKind kind, const Profile& profile);

/// Whether the round is going well enough for more time to be worth gems.
[[nodiscard]] bool isAlmostSoul(const PuzzleBoard& board, bool hasScoredTopSoul);

constexpr double levelBonusPercent(int heroLevel) {
    return 0.5 * heroLevel;
}

[[nodiscard]] int withLevelBonus(int score, int heroLevel);
[[nodiscard]] int puzzleGold(int score);
[[nodiscard]] int puzzleXp(int score);

}  // namespace rules

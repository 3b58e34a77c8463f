/*
 * Decides what a puzzle round does with its souls: what a mix gives, which soul fills a cell,
 * which mix to hint at and what it all scores. The hero's stats are first turned into PuzzleTerms,
 * which the functions for new souls then read. Nothing is kept between calls: board, terms and
 * profile are passed in, and chance comes from the `Dice` argument. Scoring starts from one value
 * table, and the element and hero level bonuses are applied on top.
 */
#include "rules/puzzle.h"

#include <algorithm>
#include <cmath>

#include "rules/recipes.h"
#include "rules/summons.h"

namespace rules {
namespace {

struct SoulValue {
    SoulKind upTo;
    int value;
};

// The first row whose `upTo` isn't below the kind wins, so the rows must stay in rising order.
// Kind 28 passes 26 and stops at 32, worth 550.
constexpr SoulValue kPuzzleSoulValues[] = {
    {2, 0},     {8, 20},    {14, 60},    {20, 170},   {26, 250}, {32, 550},  {38, 1200},
    {41, 2500}, {44, 8500}, {45, 10000}, {46, 40000}, {49, 400}, {56, 3500},
};

constexpr int kPointsPerGold = 18;

constexpr bool isPairFusion(SoulKind kind) {
    return kind >= kFirstFusion && kind < kFirstFusion + 3;
}

constexpr bool isGreatFusion(SoulKind kind) {
    return kind >= kFirstFusion + 3 && kind < kZintarSoul;
}

/// Two per cent for each level.
int withElementBonus(int value, int elementLevel) {
    // Multiplies before dividing, so that whole-number division keeps the bonus: 170 at level 7
    // gives 19380 / 100 = 193.
    return value * (100 + 2 * elementLevel) / 100;
}

SoulKind secondTierSoul(const Dice& roll) {
    return elementSoul(roll(kElementCount), 1);
}

/// The soul that a random summon line gives, up to a highest stage. A closed line gives its wisp.
SoulKind soulOfAnyLine(const SummonLines& lineStages, int highestStage, const Dice& roll) {
    const int line = roll(kSummonLineCount);
    return summonedKind(line, std::clamp(lineStages[line], 0, highestStage));
}

/// The partner that the lowest tier among `souls` lacks, if it lacks one.
std::optional<SoulKind> missingPartner(std::span<const SoulKind> souls, const Dice& roll) {
    const auto wisps = std::ranges::count_if(souls, isBasicSoul);
    // Two wisps of whatever kind can be mixed, so a lone one may get a random partner.
    if (wisps == 1) return roll(kBasicSoulCount);
    if (wisps > 1) return std::nullopt;

    for (const int tier : {0, 1}) {
        bool isTierPresent = false;
        for (int element = 0; element < kElementCount; ++element) {
            const auto count = std::ranges::count(souls, elementSoul(element, tier));
            if (count == 1) return elementSoul(element, tier);
            isTierPresent |= count > 0;
        }
        if (isTierPresent) return std::nullopt;
    }

    // Two of the third tier need one of the second.
    for (auto soul = souls.rbegin(); soul != souls.rend(); ++soul) {
        // No wisps or lower tiers are left by now, so a kind below the fourth tier must be of the
        // third. A pair of 15 asks for a 9, which completes soul 27.
        if (*soul < elementSoul(0, 3) && std::ranges::count(souls, *soul) > 1) return *soul - kSoulsPerTier;
    }
    return std::nullopt;
}

/// `cell` and the first later cells that complete the recipe of `target` with it; empty when one is missing.
std::vector<int> cellsThatMake(SoulKind target, const PuzzleBoard& board, int cell) {
    const auto ingredients = ingredientsOf(target);
    std::vector<SoulKind> wanted(ingredients.begin(), ingredients.end());
    std::vector<int> cells;
    for (int next = cell; next < kPuzzleCellCount; ++next) {
        if (const auto match = std::ranges::find(wanted, board[next]); match != wanted.end()) {
            // A matched ingredient is used up, so the recipe 15, 15, 9 needs two separate cells
            // that hold 15.
            wanted.erase(match);
            cells.push_back(next);
        }
        if (cells.empty() || wanted.empty()) return cells;
    }
    return {};
}

std::vector<int> hintFrom(int cell, const PuzzleBoard& board, Registrations registered) {
    if (isBasicSoul(board[cell])) {
        const auto partner = std::find_if(board.begin() + cell + 1, board.end(), isBasicSoul);
        if (partner == board.end()) return {};
        return {cell, static_cast<int>(partner - board.begin())};
    }
    for (SoulKind target = kFirstElementSoul; target < kMysterySoul; ++target) {
        if (!isMakable(target, registered)) continue;
        if (std::vector<int> cells = cellsThatMake(target, board, cell); !cells.empty()) return cells;
    }
    return {};
}

}  // namespace

// The two chances are cumulative. With mana at 5 they are 75 and 200: of a thousand souls, 75 may
// reach stage 2, the next 125 stage 1, and the other 800 are wisps.
PuzzleTerms puzzleTermsOf(const Profile& profile) {
    return {.roundTime = 30 + 2 * profile.heroStats[HeroStatCharge],
            .feverTime = 5 + 0.25f * static_cast<float>(profile.heroStats[HeroStatAura]),
            .tierUpPermille = 15 * profile.heroStats[HeroStatMana],
            .lineThreshold = 40 * profile.heroStats[HeroStatMana],
            .lineStages = profile.spawnLineStages};
}

std::optional<SoulKind> puzzleMixResult(std::span<const SoulKind> souls) {
    const std::optional<SoulKind> result = mixResult(souls);
    return result && (*result < kMysterySoul || isSpecialSoul(*result)) ? result : std::nullopt;
}

std::vector<int> gaugesLitBy(SoulKind result) {
    if (result < kFirstFusion) return {elementOf(result)};
    // Past the element souls only a pair fusion lights gauges, one for each parent: 39 lights
    // those of 27 and 29.
    if (!isPairFusion(result)) return {};
    const auto parents = ingredientsOf(result);
    return {elementOf(parents[0]), elementOf(parents[1])};
}

// hintFrom looks only at later cells, yet no mix is missed, because each is found from its
// earliest cell.
std::vector<int> findHint(const PuzzleBoard& board, Registrations registered) {
    for (int cell = 0; cell < kPuzzleCellCount; ++cell) {
        if (std::vector<int> cells = hintFrom(cell, board, registered); !cells.empty()) return cells;
    }
    return {};
}

SoulKind getNewSouls(const PuzzleTerms& terms, const Dice& roll) {
    const int permille = roll(1000);
    if (permille < terms.tierUpPermille) return soulOfAnyLine(terms.lineStages, 2, roll);
    if (permille < terms.lineThreshold) return soulOfAnyLine(terms.lineStages, 1, roll);
    return roll(kBasicSoulCount);
}

SoulKind startingSoul(const PuzzleTerms& terms, bool isTier2Start, const Dice& roll) {
    return isTier2Start ? secondTierSoul(roll) : getNewSouls(terms, roll);
}

SoulKind getNextItem(const PuzzleBoard& board, int refillCell, const PuzzleTerms& terms, bool isFever,
                     const Dice& roll) {
    std::vector<SoulKind> others(board.begin(), board.end());
    // Whatever the refilled cell still holds must not count as a soul in need of a partner.
    others.erase(others.begin() + refillCell);
    if (const std::optional<SoulKind> partner = missingPartner(others, roll)) return *partner;
    return isFever ? secondTierSoul(roll) : getNewSouls(terms, roll);
}

int puzzleSoulValue(SoulKind kind) {
    for (const auto& [upTo, value] : kPuzzleSoulValues) {
        if (kind <= upTo) return value;
    }
    return 0;
}

int topSoulScore(SoulKind kind, const Profile& profile) {
    const int element = isSpecialSoul(kind) ? elementOf(kind) : ElementZintar;
    return withElementBonus(puzzleSoulValue(kind), profile.elementLevels[element]);
}

int leftSoulScore(SoulKind kind, const Profile& profile) {
    if (isBasicSoul(kind) || isUniqueSoul(kind)) return puzzleSoulValue(kind);
    // Fusions, Zintar and the dragon count as the element that their number falls on.
    return withElementBonus(puzzleSoulValue(kind), profile.elementLevels[elementOf(kind)]);
}

bool isAlmostSoul(const PuzzleBoard& board, bool hasScoredTopSoul) {
    constexpr int kGreatFusionWorth = 8000;
    int worth = 0;
    // A great fusion counts 8000 here, not its 8500 from the table. Two of them with three pair
    // fusions make 23500 and fall short; three great fusions reach 24000 exactly.
    for (const SoulKind kind : board) worth += isGreatFusion(kind) ? kGreatFusionWorth : puzzleSoulValue(kind);
    return hasScoredTopSoul || worth >= 3 * kGreatFusionWorth;  // The makings of a dragon.
}

int withLevelBonus(int score, int heroLevel) {
    // The percentage is a double, so half per cents count: 1000 points at level 5 become 1025.
    return static_cast<int>(score * (100 + levelBonusPercent(heroLevel)) / 100);
}

int puzzleGold(int score) {
    return score / kPointsPerGold;
}

int puzzleXp(int score) {
    if (score < 1) return 0;
    // Squaring as a double avoids int overflow, and the check above keeps zero away from the
    // logarithm. A score of 10000 gives 80 * 8 - 450 = 190; a score of 100 would give -130, so it
    // is raised to 0.
    return std::max(0, static_cast<int>(80 * std::log10(static_cast<double>(score) * score)) - 450);
}

}  // namespace rules

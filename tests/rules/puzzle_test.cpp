/*
 * Checks the puzzle's mixes, gauges, hints, refills, scores and rewards. Every pair and triple of
 * souls is compared with a table built here by arithmetic, so a slip in the recipes cannot hide
 * behind the code that reads them. Hints are tried on random boards, where each one must lead to a
 * mix that succeeds, and on small boards with a known answer. Refills and new souls get loaded
 * dice, which also limits how many rolls the rules may ask for.
 */
#include "rules/puzzle.h"

#include <gmock/gmock.h>

#include <map>
#include <random>
#include <set>

#include "rules/campaign_route.h"
#include "tests/rules/dice.h"

namespace rules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Souls = std::vector<SoulKind>;

/// Mixes with nothing that these tests put beside it, and counts for no refill.
constexpr SoulKind kBystander = kDragonSoul;

PuzzleBoard boardOf(const Souls& first) {
    // The given souls take the first cells, so an index in the list is also the cell number in the
    // expected hints.
    PuzzleBoard board;
    board.fill(kBystander);
    std::ranges::copy(first, board.begin());
    return board;
}

std::array<bool, kRegistrableCount> allRegistered() {
    std::array<bool, kRegistrableCount> registered;
    registered.fill(true);
    return registered;
}

/// The puzzle's mixes by their own arithmetic, without the recipe table. The souls are in rising order.
std::map<Souls, SoulKind> expectedMixes() {
    std::map<Souls, SoulKind> mixes{
        {{0, 0}, 3},        {{1, 1}, 5},        {{2, 2}, 7},        {{0, 1}, 4},        {{1, 2}, 6},
        {{0, 2}, 8},        {{10, 15}, 21},     {{11, 16}, 22},     {{13, 17}, 23},     {{14, 18}, 24},
        {{9, 19}, 25},      {{13, 20}, 26},     {{27, 29}, 39},     {{28, 30}, 40},     {{31, 32}, 41},
        {{14, 19}, 47},     {{12, 17}, 49},     {{9, 10, 11}, 48},  {{39, 40, 41}, 45}, {{42, 43, 44}, 46},
        {{33, 35, 48}, 42}, {{34, 36, 49}, 43}, {{37, 38, 47}, 44},
    };
    // Regular families of recipes: 3 and 3 give 9, 21 and 21 give 33, 9 with two 15s gives 27, and
    // three 27s give 51.
    for (int x = 3; x <= 14; ++x) mixes[{x, x}] = x + 6;
    for (int x = 21; x <= 26; ++x) mixes[{x, x}] = x + 12;
    for (int x = 9; x <= 14; ++x) mixes[{x, x + 6, x + 6}] = x + 18;
    for (int x = 27; x <= 32; ++x) mixes[{x, x, x}] = x + 24;
    return mixes;
}

TEST(PuzzleRules, EveryPairAndTripleGivesItsResultInAnyOrderOrFails) {
    const auto mixes = expectedMixes();
    // The souls must arrive in rising order, both to match the keys of the table and because
    // next_permutation reports false once it is back at that order, which ends the loop after
    // every arrangement. They are taken by value since the loop reorders them.
    const auto check = [&](Souls souls) {
        const auto found = mixes.find(souls);
        const auto expected = found == mixes.end() ? std::nullopt : std::optional(found->second);
        do {
            EXPECT_EQ(puzzleMixResult(souls), expected) << testing::PrintToString(souls);
        } while (std::ranges::next_permutation(souls).found);
    };
    for (SoulKind a = 0; a < kFirstDarkSoul; ++a) {
        for (SoulKind b = a; b < kFirstDarkSoul; ++b) {
            check({a, b});
            for (SoulKind c = b; c < kFirstDarkSoul; ++c) check({a, b, c});
        }
    }
}

TEST(PuzzleRules, GaugesLightForElementSoulsAndForBothParentsOfAPairFusion) {
    // A fusion of two different souls lights the gauges of both: 39 is made from 27 and 29 and
    // lights 0 and 2.
    const std::map<SoulKind, std::vector<int>> cases{{3, {0}},     {26, {5}},    {28, {1}}, {37, {4}}, {39, {0, 2}},
                                                     {40, {1, 3}}, {41, {4, 5}}, {42, {}},  {47, {}},  {51, {}}};
    for (const auto& [result, gauges] : cases) EXPECT_EQ(gaugesLitBy(result), gauges) << result;
}

TEST(PuzzleRules, EveryHintIsAMixThatSucceeds) {
    std::mt19937 random(7);
    std::set<SoulKind> hinted;
    for (int attempt = 0; attempt < 4000; ++attempt) {
        std::array<bool, kRegistrableCount> registered;
        for (bool& flag : registered) flag = random() % 4 > 0;
        PuzzleBoard board;
        // Raising the lowest kind narrows the range, so equal or matching high souls meet often
        // enough to form the later mixes.
        const unsigned lowest = random() % 40;
        for (SoulKind& kind : board) kind = static_cast<int>(lowest + random() % (kMysterySoul - lowest));

        const std::vector<int> hint = findHint(board, registered);
        if (hint.empty()) continue;
        Souls souls;
        for (const int cell : hint) souls.push_back(board[cell]);
        const auto result = puzzleMixResult(souls);
        ASSERT_TRUE(result && isMakable(*result, registered)) << testing::PrintToString(souls);
        ASSERT_EQ(std::set(hint.begin(), hint.end()).size(), hint.size());
        hinted.insert(*result);
    }
    // Guards against a search that passes by finding hardly anything: the hints must lead to more
    // than 40 different results.
    EXPECT_GT(hinted.size(), 40u);
}

TEST(PuzzleRules, HintsGoByTheFirstCellThenByTheLowestResult) {
    auto registered = allRegistered();
    const auto hint = [&](const Souls& souls) { return findHint(boardOf(souls), registered); };
    EXPECT_THAT(hint({5, 0, 2, 0, 5}), ElementsAre(0, 4));
    // Here the nearer cell wins: 0 and 2 mix to 8, although the 0 in cell 2 would give 3.
    EXPECT_THAT(hint({0, 2, 0}), ElementsAre(0, 1));
    // Cell 0 has four mixes: with cell 6 for 15, with cell 5 for 25, with the two 15s for 27 and
    // with cells 1 and 2 for 48. The next lines take away the lowest one at a time.
    EXPECT_THAT(hint({9, 11, 10, 15, 15, 19, 9}), ElementsAre(0, 6));
    EXPECT_THAT(hint({9, 11, 10, 15, 15, 19}), ElementsAre(0, 5));
    EXPECT_THAT(hint({9, 11, 10, 15, 15}), ElementsAre(0, 3, 4));
    EXPECT_THAT(hint({27, 27, 27}), IsEmpty());
    EXPECT_THAT(hint({47, 48, 49}), IsEmpty());

    // Without 27 registered, the 9 with two 15s is no longer on offer, and the mix for 48 is next.
    registered[27 - kFirstRegistrable] = false;
    EXPECT_THAT(hint({9, 11, 10, 15, 15}), ElementsAre(0, 1, 2));
}

TEST(PuzzleRules, NewSoulsFollowTheSummonLinesAsFarAsTheRollAllows) {
    const PuzzleTerms terms{.tierUpPermille = 150, .lineThreshold = 400, .lineStages = {3, 1, 0, -1, 2, 0}};
    const std::pair<std::vector<int>, SoulKind> cases[] = {{{149, 0}, 9}, {{0, 1}, 4},   {{0, 3}, 1},  {{150, 0}, 3},
                                                           {{399, 4}, 7}, {{399, 5}, 2}, {{400, 1}, 1}};
    for (const auto& [rolls, kind] : cases) EXPECT_EQ(getNewSouls(terms, loaded(rolls)), kind) << rolls[0];
}

TEST(PuzzleRules, ARefillBringsAPartnerForTheLowestTier) {
    constexpr SoulKind kWisp = 2;
    constexpr SoulKind kByChance = 11;
    // The first cell is the one that refills.
    const std::pair<Souls, SoulKind> cases[] = {
        {{0, 1, 5}, kWisp},
        {{0, 1, 1, 5}, kByChance},
        {{5, 7, 5, 4, 4, 12}, 5},
        {{0, 4, 4, 12}, kByChance},
        {{0, 9, 9, 12}, 12},
        {{0, 9, 9, 15, 15}, kByChance},
        {{0, 15, 18, 18, 15, 19, 21, 21}, 9},
        {{0, 15, 16}, kByChance},
    };
    for (const auto& [souls, kind] : cases) {
        // One roll is all there is; a path that asked for a second would throw.
        EXPECT_EQ(getNextItem(boardOf(souls), 0, {}, true, loaded({2})), kind) << testing::PrintToString(souls);
    }
    EXPECT_EQ(getNextItem(boardOf({}), 0, {}, false, loaded({0, 1})), 1);
}

TEST(PuzzleRules, ElementLevelsRaiseScores) {
    Profile profile;
    // All seven levels differ, so a score that used the level of the wrong element would show.
    profile.elementLevels = {1, 2, 3, 4, 5, 6, 10};
    EXPECT_EQ(topSoulScore(53, profile), 3710);
    EXPECT_EQ(topSoulScore(kDragonSoul, profile), 48000);
    const std::map<SoulKind, int> left{{2, 0}, {8, 22}, {15, 173}, {44, 9520}, {45, 10200}, {46, 41600}, {48, 400}};
    for (const auto& [kind, score] : left) EXPECT_EQ(leftSoulScore(kind, profile), score) << kind;
}

TEST(PuzzleRules, RewardsGrowWithTheScore) {
    EXPECT_EQ(withLevelBonus(1000, 20), 1100);
    EXPECT_EQ(puzzleGold(100000), 5555);
    EXPECT_EQ(puzzleXp(100000), 350);
    EXPECT_EQ(puzzleXp(600), 0);
    EXPECT_EQ(puzzleXp(0), 0);
}

TEST(PuzzleRules, GemsAreAskedForOnlyWhenADragonIsWithinReachOrATopSoulHasScored) {
    EXPECT_TRUE(isAlmostSoul({42, 43, 44}, false));
    // 42 and 43 wait for a 44 to make 46, while 39, 40 and 41 only lead to 45.
    EXPECT_FALSE(isAlmostSoul({42, 43, 39, 40, 41}, false));
    EXPECT_TRUE(isAlmostSoul({}, true));
}

TEST(PuzzleRules, OnlyABonusPuzzleAtTheFrontierRevealsASoul) {
    Profile profile;
    profile.reachedChapter = 1;
    profile.reachedStage = profile.currentStage = 15;
    EXPECT_EQ(routeAfterBonusPuzzle(profile), (Route{Route::NewSoul, 6}));
    // Stage 5 lies behind the reached stage 15, so playing it again reveals nothing.
    profile.currentStage = 5;
    EXPECT_EQ(routeAfterBonusPuzzle(profile), Route{});
}

}  // namespace
}  // namespace rules

/*
 * Checks the soul recipes in both directions: from a handful of souls to what they make, and from
 * one kind to the kinds it can lead to. The first two tests call mixResult, by hand and then with
 * whatever ingredientsOf returns. The others pass a set of registered kinds to mixTargets and
 * compare rows indexed by soul kind.
 */
#include "rules/recipes.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

using Kinds = std::vector<SoulKind>;

std::array<bool, kRegistrableCount> allRegisteredBut(const Kinds& missing) {
    std::array<bool, kRegistrableCount> flags;
    flags.fill(true);
    // Flag 0 belongs to kFirstRegistrable, so each kind is shifted down first; at() throws for one
    // outside the registrable range.
    for (const SoulKind kind : missing) flags.at(kind - kFirstRegistrable) = false;
    return flags;
}

TEST(Recipes, SoulsMixInAnyOrderButOnlyInTheRightNumbers) {
    // An empty optional means no mix: 15, 9, 15 makes 27 in that order, while 9, 9, 15 has the
    // wrong counts and makes nothing.
    const std::pair<Kinds, std::optional<SoulKind>> cases[] = {
        {{2, 0}, 8},    {{14, 14}, 20},   {{15, 9, 15}, 27}, {{47, 38, 37}, 44}, {{32, 32, 32}, 56}, {{50, 46}, 70},
        {{15, 15}, {}}, {{9, 9, 15}, {}}, {{27, 27}, {}},    {{0, 0, 0}, {}},    {{-1, 0}, {}},      {{}, {}},
    };
    for (const auto& [souls, result] : cases) EXPECT_EQ(mixResult(souls), result) << testing::PrintToString(souls);
}

TEST(Recipes, NoTwoKindsShareARecipe) {
    Kinds unmixable;
    for (SoulKind kind = 0; kind < kSoulKindCount; ++kind) {
        // mixResult returns one kind per set of souls, so if two kinds shared a recipe, at least
        // one of them would end up in this list.
        if (mixResult(ingredientsOf(kind)) != kind) unmixable.push_back(kind);
    }
    EXPECT_EQ(unmixable, (Kinds{0, 1, 2, 63, 64, 65, 69}));
}

TEST(MixTargets, AFullChartOffersEveryRoadInThePanelsOrder) {
    const MixTargets targets = mixTargets(allRegisteredBut({}), true);
    const std::pair<SoulKind, Kinds> rows[] = {
        {0, {3, 4, 8}},
        {1, {5, 4, 6}},
        {2, {7, 6, 8}},
        {8, {14}},
        {9, {15, 27, 25, 48}},
        {12, {18, 30, 49}},
        {13, {19, 31, 23, 26}},
        {19, {31, 25, 47}},
        {21, {33}},
        {27, {39, 51}},
        {38, {44, 62}},
        {41, {45}},
        {45, {}},
        {46, {70}},
        {47, {44, 50}},
        {50, {}},
        {57, {}},
        {14, {20, 32, 24, 47}},
        {48, {42, 50}},
    };
    for (const auto& [kind, row] : rows) EXPECT_EQ(targets[kind], row) << kind;
    for (const Kinds& row : targets) EXPECT_LE(row.size(), 4u);
}

TEST(MixTargets, UnregisteredKindsLeaveNoGapAndDarknessNeedsTheGateAndAllProducers) {
    // The full row of 9 is 15, 27, 25, 48; the remaining kinds close up and keep their order.
    EXPECT_EQ(mixTargets(allRegisteredBut({27, 48}), true)[9], (Kinds{15, 25}));
    EXPECT_EQ(mixTargets(allRegisteredBut({}), false)[33], Kinds{42});
    EXPECT_EQ(mixTargets(allRegisteredBut({49}), true)[33], Kinds{42});
    // Kind 57 appears only with the gate open and 49 registered, but it does not depend on 42.
    EXPECT_EQ(mixTargets(allRegisteredBut({42}), true)[33], Kinds{57});
    EXPECT_EQ(mixTargets(allRegisteredBut({46}), true)[46], Kinds{});
    EXPECT_EQ(tutorialMixTargets()[1], (Kinds{4, 5, 6}));
    EXPECT_EQ(tutorialMixTargets()[15], Kinds{});
}

}  // namespace
}  // namespace rules

#include "rules/recipes.h"

#include <algorithm>

namespace rules {
namespace {

struct Recipe {
    SoulKind target;
    std::vector<SoulKind> ingredients;
};

// The mix panel offers a soul's targets in the order of this table.
// clang-format off
const Recipe kMixRecipes[] = {
    // Two wisps.
    {3, {0, 0}}, {5, {1, 1}}, {7, {2, 2}}, {4, {0, 1}}, {6, {1, 2}}, {8, {0, 2}},
    // Two of a kind make the next tier.
    {9, {3, 3}}, {10, {4, 4}}, {11, {5, 5}}, {12, {6, 6}}, {13, {7, 7}}, {14, {8, 8}},
    {15, {9, 9}}, {16, {10, 10}}, {17, {11, 11}}, {18, {12, 12}}, {19, {13, 13}}, {20, {14, 14}},
    // The pure line of each element.
    {27, {15, 15, 9}}, {28, {16, 16, 10}}, {29, {17, 17, 11}}, {30, {18, 18, 12}}, {31, {19, 19, 13}}, {32, {20, 20, 14}},
    // The crossed line of each element.
    {21, {15, 10}}, {22, {16, 11}}, {23, {17, 13}}, {24, {18, 14}}, {25, {19, 9}}, {26, {20, 13}},
    {33, {21, 21}}, {34, {22, 22}}, {35, {23, 23}}, {36, {24, 24}}, {37, {25, 25}}, {38, {26, 26}},
    // Fusions and the top souls.
    {39, {27, 29}}, {40, {28, 30}}, {41, {31, 32}}, {42, {33, 35, 48}}, {43, {34, 36, 49}}, {44, {37, 38, 47}},
    {45, {39, 40, 41}}, {46, {42, 43, 44}},
    // Producers, and the mystery soul made of them.
    {47, {19, 14}}, {48, {9, 10, 11}}, {49, {17, 12}}, {50, {47, 48, 49}},
    // Dark souls and the black soul.
    {57, {33, 50}}, {58, {34, 50}}, {59, {35, 50}}, {60, {36, 50}}, {61, {37, 50}}, {62, {38, 50}},
    {66, {57, 59}}, {67, {58, 60}}, {68, {61, 62}}, {70, {46, 50}},
    // Special-skill souls.
    {51, {27, 27, 27}}, {52, {28, 28, 28}}, {53, {29, 29, 29}}, {54, {30, 30, 30}}, {55, {31, 31, 31}}, {56, {32, 32, 32}},
};
// clang-format on

bool isOffered(SoulKind target, Registrations registered, bool hasReachedGate) {
    if (target != kMysterySoul && target < kFirstDarkSoul) return isMakable(target, registered);

    const auto makable = [&](SoulKind kind) { return isMakable(kind, registered); };
    if (!hasReachedGate || !std::ranges::all_of(ingredientsOf(kMysterySoul), makable)) return false;
    if (target == kBlackSoul) return makable(kDragonSoul);
    return target == kMysterySoul || hasElement(target);  // Dark fusions have recipes, but are not on offer.
}

}  // namespace

std::span<const SoulKind> ingredientsOf(SoulKind target) {
    const auto* recipe = std::ranges::find(kMixRecipes, target, &Recipe::target);
    if (recipe == std::end(kMixRecipes)) return {};
    return recipe->ingredients;
}

std::vector<SoulKind> treeRecipes(SoulKind target) {
    const auto ingredients = ingredientsOf(target);
    std::vector<SoulKind> shown(ingredients.begin(), ingredients.end());
    const bool isSlowAndPoison = target == 41 || target == 44;
    if (isSlowAndPoison) std::swap(shown[0], shown[1]);
    return shown;
}

std::optional<SoulKind> mixResult(std::span<const SoulKind> souls) {
    for (const Recipe& recipe : kMixRecipes) {
        if (std::ranges::is_permutation(souls, recipe.ingredients)) return recipe.target;
    }
    return std::nullopt;
}

MixTargets mixTargets(Registrations registered, bool hasReachedGate) {
    MixTargets targets;
    for (const auto& [target, ingredients] : kMixRecipes) {
        if (!isOffered(target, registered, hasReachedGate)) continue;
        for (const SoulKind ingredient : ingredients) {
            auto& row = targets[ingredient];
            const bool isListed = !row.empty() && row.back() == target;
            // The mystery soul is only ever added to another soul; it has no panel of its own.
            if (!isListed && ingredient != kMysterySoul) row.push_back(target);
        }
    }
    return targets;
}

MixTargets tutorialMixTargets() {
    MixTargets targets = mixTargets(std::array<bool, kRegistrableCount>{}, false);
    for (auto& row : targets) std::ranges::sort(row);
    return targets;
}

}  // namespace rules

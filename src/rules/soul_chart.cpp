/*
 * Builds the soul chart from the profile in layers, each overwriting the one before: early kinds
 * as locked, campaign openings, endless gate openings, then registrations. Revealing comes last,
 * because it reads those states to find kinds whose ingredients are all open. Registering a soul
 * writes only to the profile, so a chart that is already built learns of it through `add`.
 */
#include "rules/soul_chart.h"

#include <algorithm>
#include <tuple>

#include "rules/recipes.h"

namespace rules {
namespace {

/// From here to the dragon, a kind can only be registered after its ingredients.
constexpr SoulKind kFirstWithPrerequisites = 33;

struct Opening {
    Stage frontier;
    std::vector<SoulKind> kinds;
};

// A kind is available once the frontier has reached its stage.
const Opening kOpenings[] = {
    {{0, 7}, {26}},      {{0, 12}, {24}},    {{0, 15}, {22}},          {{1, 0}, {23, 25}},      {{1, 5}, {21}},
    {{1, 10}, {28}},     {{1, 15}, {32}},    {{2, 0}, {30, 31}},       {{2, 5}, {27}},          {{2, 10}, {47, 48, 49}},
    {{2, 15}, {29}},     {{3, 0}, {34, 38}}, {{3, 7}, {33, 37}},       {{3, 13}, {35, 36}},     {{4, 0}, {39, 40, 41}},
    {{4, 10}, {43, 44}}, {{5, 0}, {42}},     {{5, 10}, {kZintarSoul}}, {{6, 0}, {kDragonSoul}},
};

struct PriceBand {
    SoulKind lastKind;
    int gems;
    int gold;
};

// Sorted by `lastKind`, because the lookup is a binary search for the first band that ends at or
// after the kind: 40 falls in the band up to 41 and costs 25 gems or 12000 gold. No kind above 56
// may be looked up.
constexpr PriceBand kPrices[] = {
    {26, 5, 1500},   {32, 10, 4000},  {38, 15, 8000}, {41, 25, 12000}, {44, 30, 17000},
    {45, 40, 30000}, {46, 50, 50000}, {49, 20, 7000}, {56, 99, 79000},
};

/// The elements of the special souls, in the order in which every tenth endless gate opens one.
constexpr std::array kGateSpecialOrder{ElementCombo, ElementEntangle, ElementSplash,
                                       ElementSlow,  ElementCritical, ElementPoison};

const PriceBand& priceBandOf(SoulKind kind) {
    return *std::ranges::lower_bound(kPrices, kind, {}, &PriceBand::lastKind);
}

// Compares the chapter first, so {1, 0} has reached {0, 15}.
bool hasReached(Stage frontier, Stage stage) {
    return std::tie(frontier.chapter, frontier.index) >= std::tie(stage.chapter, stage.index);
}

}  // namespace

SoulChart::SoulChart() {
    // Value-initialised states would be 0, which is Locked, not Unseen.
    chartStates.fill(SoulChartState::Unseen);
}

SoulChart SoulChart::of(const Profile& profile) {
    SoulChart chart;
    for (SoulKind kind = kFirstRegistrable; kind < kFirstWithPrerequisites; ++kind) {
        chart.set(kind, SoulChartState::Locked);
    }
    // The openings are sorted by stage, so the first one out of reach ends the loop. A row out of
    // order could hide those after it.
    for (const Opening& opening : kOpenings) {
        if (!hasReached(profile.frontier(), opening.frontier)) break;
        for (const SoulKind kind : opening.kinds) chart.set(kind, SoulChartState::Available);
    }
    if (profile.frontier().isGate()) {
        for (SoulKind kind = kFirstSpecialSoul; isSpecialSoul(kind); ++kind) {
            const bool isOpen = profile.reachedGate >= gateThatOpens(kind);
            chart.set(kind, isOpen ? SoulChartState::Available : SoulChartState::Locked);
        }
    }
    // Registrations go on top of the openings; the other way round, an owned kind would fall back
    // to Available.
    chart.markRegistered(profile);
    chart.revealNextSteps();
    return chart;
}

SoulChart SoulChart::ofRegistered(const Profile& profile) {
    SoulChart chart;
    chart.markRegistered(profile);
    return chart;
}

SoulChartState SoulChart::state(SoulKind kind) const {
    return needsRegistration(kind) ? chartStates[kind - kFirstRegistrable] : SoulChartState::Registered;
}

void SoulChart::add(SoulKind kind) {
    set(kind, SoulChartState::Registered);
    revealNextSteps();
}

void SoulChart::markRegistered(const Profile& profile) {
    for (int slot = 0; slot < kRegistrableCount; ++slot) {
        if (profile.registeredSouls[slot]) chartStates[slot] = SoulChartState::Registered;
    }
}

void SoulChart::revealNextSteps() {
    // Relies on the order of the enum: Available and Registered count as open, Locked does not. A
    // kind revealed below becomes only Locked, so it cannot reveal another, and one pass is
    // enough.
    const auto isOpen = [this](SoulKind kind) { return state(kind) >= SoulChartState::Available; };
    for (SoulKind kind = kFirstWithPrerequisites; kind <= kDragonSoul; ++kind) {
        if (state(kind) == SoulChartState::Unseen && std::ranges::all_of(registerPrerequisites(kind), isOpen)) {
            set(kind, SoulChartState::Locked);
        }
    }
}

int registerGemCost(SoulKind kind) {
    return priceBandOf(kind).gems;
}

int registerGoldCost(SoulKind kind) {
    return priceBandOf(kind).gold;
}

std::vector<SoulKind> registerPrerequisites(SoulKind kind) {
    if (kind < kFirstWithPrerequisites || kind > kDragonSoul) return {};
    const auto ingredients = ingredientsOf(kind);
    std::vector<SoulKind> kinds;
    // Drops only neighbouring repeats: A, A, B becomes A, B, but A, B, A stays.
    std::ranges::unique_copy(ingredients, std::back_inserter(kinds));
    return kinds;
}

bool registerSoul(Profile& profile, SoulKind kind) {
    profile.registeredSouls[kind - kFirstRegistrable] = true;
    // Counts the flags of kinds 21 to 49 afresh, so registering a kind twice adds nothing, and
    // special souls do not count.
    const auto counted = std::span(profile.registeredSouls).first(kMysterySoul - kFirstRegistrable);
    const auto count = static_cast<int>(std::ranges::count(counted, true));
    return !raiseAchievements(profile.achievements, AchieveSoulChart, AchieveSoulChart, count).empty();
}

int gateThatOpens(SoulKind specialSoul) {
    const auto earlier = std::ranges::find(kGateSpecialOrder, elementOf(specialSoul)) - kGateSpecialOrder.begin();
    return 10 * (static_cast<int>(earlier) + 1);
}

int treeAttackValues(SoulKind kind) {
    // The one kind that the chart rates above the damage it deals in battle.
    constexpr SoulKind kMoonMoth = 44;
    return kind == kMoonMoth ? 3500 : static_cast<int>(soulStats(kind).damage);
}

int treeAttackBonus(const Profile& profile, SoulKind kind, int luckyElement) {
    if (!hasElement(kind) && !hasZintarElement(kind)) return 0;
    const int element = hasZintarElement(kind) ? ElementZintar : elementOf(kind);
    // A negative level counts as 0. For kind 44 with the seventh element at level 10 the share is
    // 0.5, so 3500 gains 1750.
    const float share = elementBonus(std::max(profile.elementLevels[element], 0), element == luckyElement);
    return static_cast<int>(static_cast<float>(treeAttackValues(kind)) * share);
}

}  // namespace rules

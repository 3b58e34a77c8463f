// The soul chart's rules: which kinds the player may see and register, and at what price.
#pragma once

#include <array>
#include <vector>

#include "rules/profile.h"
#include "rules/souls.h"

namespace rules {

enum class SoulChartState {
    Unseen = -1,
    /// Ahead of the campaign: it can be registered for gems.
    Locked,
    /// It can be registered for gold.
    Available,
    Registered,
};

/// The state of every kind on the chart.
class SoulChart {
public:
    /// What the campaign has opened and the player has registered.
    [[nodiscard]] static SoulChart of(const Profile& profile);
    /// Only what the player has registered.
    [[nodiscard]] static SoulChart ofRegistered(const Profile& profile);

    /// A kind that needs no registration counts as registered.
    [[nodiscard]] SoulChartState state(SoulKind kind) const;

    /// Marks a kind as registered, which may bring the kinds made of it into view.
    void add(SoulKind kind);

private:
    SoulChart();

    void set(SoulKind kind, SoulChartState state) { chartStates[kind - kFirstRegistrable] = state; }
    void markRegistered(const Profile& profile);
    void revealNextSteps();

    std::array<SoulChartState, kRegistrableCount> chartStates{};
};

/// What registering costs: gems while the kind is locked, gold once it is available.
[[nodiscard]] int registerGemCost(SoulKind kind);
[[nodiscard]] int registerGoldCost(SoulKind kind);

/// The kinds that must be registered before `kind` can be.
[[nodiscard]] std::vector<SoulKind> registerPrerequisites(SoulKind kind);

/// Registers a kind that has been paid for. True when the chart's achievement is now due, for the caller to claim.
[[nodiscard]] bool registerSoul(Profile& profile, SoulKind kind);

/// How many endless gates must be cleared for a special soul to become available.
[[nodiscard]] int gateThatOpens(SoulKind specialSoul);

/// The attack that the chart shows for a kind.
[[nodiscard]] int treeAttackValues(SoulKind kind);

/// What the element's level adds to `treeAttackValues`. `luckyElement` is the battle's, or -1.
[[nodiscard]] int treeAttackBonus(const Profile& profile, SoulKind kind, int luckyElement);

/// Fusions and the two top souls belong to the seventh element.
constexpr bool hasZintarElement(SoulKind kind) {
    return kind >= kFirstFusion && kind <= kDragonSoul;
}

}  // namespace rules

/*
 * Decides what a bot should summon or mix next by trying every kind of soul in turn. For each kind
 * a fresh Project works backwards through the recipes, using up souls from a copy of the army and
 * noting the summons, the ready mixes and the mana. planArmy keeps the plan with the best gain in
 * strength for its mana; a plan for a mana producer, when one is wanted and possible, goes before
 * all that.
 */
#include "drive/bots/army_plan.h"

#include <algorithm>

namespace drive {
namespace {

using rules::SoulKind;

/// A guess at the damage that a soul deals to an enemy who walks past it.
float strengthOf(SoulKind kind, const ArmyOptions& options) {
    if (rules::isProducer(kind)) return 0;
    const int element = rules::hasElement(kind) ? rules::elementOf(kind) : rules::ElementZintar;
    const rules::SoulStats stats =
        rules::battleStats(kind, options.elementLevels.at(element), element == options.luckyElement);
    const float crowdBonus = rules::isRolling(stats.attackMode) ? 1.4f : element == rules::ElementSplash ? 1.3f : 1;
    // Damage per second times range: 30 damage every 1.5 seconds at range 100 gives 2000, or 2800
    // if the attack rolls.
    return stats.damage / stats.interval * stats.range * crowdBonus;
}

/// Works out how one more soul of a kind could be had, and what it would take.
class Project {
public:
    explicit Project(const ArmyOptions& options) : options_(options), spare_(options.army) {}

    // A kind with a price is bought unless its ingredients are all to spare; one without must be
    // mixed, which may call this again for its ingredients. After a false result the plan is half
    // filled, so the whole Project has to be dropped.
    bool create(SoulKind kind) {
        if (const auto price = options_.prices.find(kind); price != options_.prices.end()) {
            if (canMixAtOnce(kind)) return mix(kind);
            plan.summons.push_back(kind);
            mana += static_cast<float>(price->second);
            return true;
        }
        return canMix(kind) && mix(kind);
    }

    ArmyPlan plan;
    float mana = 0;
    float strengthUsedUp = 0;

private:
    bool canMix(SoulKind kind) const {
        if (rules::isUniqueSoul(kind) && std::ranges::count(options_.army, kind) > 0) return false;
        return std::ranges::any_of(rules::ingredientsOf(kind), [&](SoulKind ingredient) {
            return std::ranges::count(options_.mixes.at(ingredient), kind) > 0;
        });
    }

    bool canMixAtOnce(SoulKind kind) const {
        const auto ingredients = rules::ingredientsOf(kind);
        return canMix(kind) && std::ranges::all_of(ingredients, [&](SoulKind ingredient) {
                   // Counts matter here: a recipe that names a soul twice needs two of them to
                   // spare.
                   return std::ranges::count(spare_, ingredient) >= std::ranges::count(ingredients, ingredient);
               });
    }

    bool mix(SoulKind kind) {
        // Has to come before the ingredients are taken, or they would no longer be found in the
        // spare souls.
        if (canMixAtOnce(kind)) plan.readyMixes.push_back(kind);
        return std::ranges::all_of(rules::ingredientsOf(kind),
                                   [this](SoulKind ingredient) { return take(ingredient) || create(ingredient); });
    }

    bool take(SoulKind kind) {
        const auto found = std::ranges::find(spare_, kind);
        if (found == spare_.end()) return false;
        spare_.erase(found);
        strengthUsedUp += strengthOf(kind, options_);
        return true;
    }

    const ArmyOptions& options_;
    std::vector<SoulKind> spare_;
};

}  // namespace

ArmyPlan planArmy(const ArmyOptions& options) {
    if (Project producer(options); options.wantsManaProducer && producer.create(rules::kManaProducer))
        return producer.plan;

    ArmyPlan best;
    float bestYield = 0;
    for (SoulKind kind = 0; kind < rules::kSoulKindCount; ++kind) {
        Project project(options);
        if (!project.create(kind) || project.mana > options.budget) continue;
        // The 1 keeps a mix that costs no mana from dividing by zero and favours it strongly: a
        // gain of 1000 yields 1000 for free, but 10 at 99 mana. As bestYield starts at 0, a mix
        // that would weaken the army is passed over.
        const float yield = (strengthOf(kind, options) - project.strengthUsedUp) / (project.mana + 1);
        if (yield > bestYield) {
            bestYield = yield;
            best = project.plan;
        }
    }
    return best;
}

}  // namespace drive

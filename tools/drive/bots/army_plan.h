// What a bot should summon and mix next: it works towards the soul that adds the most strength for the mana.
#pragma once

#include <map>
#include <vector>

#include "rules/profile.h"
#include "rules/recipes.h"

namespace drive {

struct ArmyOptions {
    std::vector<rules::SoulKind> army;      ///< The souls on the field, without the hero.
    std::map<rules::SoulKind, int> prices;  ///< The kinds that can be summoned now.
    const rules::MixTargets& mixes;
    float budget = 0;  ///< The mana that is there or will be soon.
    decltype(rules::SavedProfile::elementLevels) elementLevels{};
    int luckyElement = -1;
    bool wantsManaProducer = false;
};

struct ArmyPlan {
    std::vector<rules::SoulKind> readyMixes;  ///< Their ingredients are on the field.
    std::vector<rules::SoulKind> summons;     ///< In the order they are needed.
};

[[nodiscard]] ArmyPlan planArmy(const ArmyOptions& options);

}  // namespace drive

/*
 * Puts up to two pulsing aura rings at the hero's feet, and nothing if no slot holds an aura.
 */
#include "app/ui/team_formation.h"

#include <algorithm>

#include "app/ui/aura_ring.h"

namespace game {
namespace {

void pulse(Node& ring, int opacity) {
    // The present opacity is read once, here, and becomes the other end of the pulse.
    ring.run(forever(sequence(fadeTo(2, opacity), fadeTo(2, ring.opacity()))));
}

}  // namespace

void addTeamAuras(Node& parent, std::span<const rules::AuraId> slots, Point heroFeet) {
    std::vector<rules::AuraId> auras;
    std::ranges::copy_if(slots, std::back_inserter(auras), rules::isAura);
    if (auras.empty()) return;

    const bool isAlone = auras.size() == 1;
    Node& first = *parent.add(makeAuraRing(auras[0]), {.at = heroFeet, .scale = 0.4f, .opacity = isAlone ? 50 : 0});
    pulse(first, 200);
    // The second ring fades from 150 to 0 while the first rises from 0 to 200, and then the other
    // way round.
    if (!isAlone) pulse(*first.add(makeAuraRing(auras[1]), {.anchor = {0, 0}, .opacity = 150}), 0);
}

}  // namespace game

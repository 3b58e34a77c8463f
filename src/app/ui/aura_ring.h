// The ring on the ground that shows an aura.
#pragma once

#include "app/player.h"

namespace game {

/// In the pattern of the aura's grade and the colour of its type.
[[nodiscard]] inline Ref<Sprite> makeAuraRing(rules::AuraId aura) {
    Ref<Sprite> ring = make<Sprite>(formatted("circle_%d.png", rules::auraGradeOf(aura)));
    ring->setColor(Player::getAuraColor(rules::auraTypeOf(aura)));
    return ring;
}

}  // namespace game

// How a survival team poses, on its result and in the ranking: the hero on the auras, and the souls around.
#pragma once

#include <span>

#include "app/game.h"
#include "rules/score_codes.h"

namespace game {

/// From the hero's feet: the hero's own place, then the souls' from the strongest on.
constexpr Point kTeamFormation[1 + rules::kTeamSize] = {{0, 0},      {-70, 30},     {70, 30},     {-157.5, 10},
                                                        {157.5, 10}, {-197.5, -50}, {197.5, -50}, {-90, -20},
                                                        {90, -20},   {-130, -70},   {130, -70}};

/// The rings of the auras among `slots`. Two take turns in shining.
void addTeamAuras(Node& parent, std::span<const rules::AuraId> slots, Point heroFeet);

}  // namespace game

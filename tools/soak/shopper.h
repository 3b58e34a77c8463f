// How a sensible player spends between two stages, at the shop's prices and only in the tabs that are open.
#pragma once

#include "rules/profile.h"

namespace soak {

/// Makes auras of its gems and tickets, and buys stats, souls, summon classes and elements for as long as the best buy
/// is within reach. It buys no items or equipment. Returns the gold that it spent.
int goShopping(rules::Profile& profile, const rules::Dice& roll);

}  // namespace soak

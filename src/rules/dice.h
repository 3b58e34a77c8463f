// How a rule gets its randomness: the caller hands in the dice, so that a test can load them.
#pragma once

#include <functional>

namespace rules {

/// Rolls a whole number from 0 to `sides` - 1.
using Dice = std::function<int(int sides)>;

}  // namespace rules

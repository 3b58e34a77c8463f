// Dice for the rules that take their chance as a parameter.
#pragma once

#include <random>
#include <vector>

#include "rules/dice.h"

namespace rules {

inline Dice fairDice(unsigned seed = 7) {
    return [generator = std::mt19937(seed)](int sides) mutable { return static_cast<int>(generator() % sides); };
}

inline Dice always(int face) {
    return [face](int sides) { return face % sides; };
}

/// Rolls these numbers in turn, and fails when asked for more.
inline Dice loaded(std::vector<int> rolls) {
    return [rolls, next = std::size_t{0}](int /*sides*/) mutable { return rolls.at(next++); };
}

}  // namespace rules

// How a rule gets its randomness: the caller hands in the dice, so that a test can load them.
#pragma once

#include <functional>
#include <span>
#include <utility>

namespace rules {

/// Rolls a whole number from 0 to `sides` - 1.
using Dice = std::function<int(int sides)>;

/// Mixes things up by twenty swaps of two random places.
template <class Thing, std::size_t Extent>
void scramble(std::span<Thing, Extent> things, const Dice& roll) {
    constexpr int kSwaps = 20;
    const int size = static_cast<int>(things.size());
    for (int swap = 0; swap < kSwaps; ++swap) {
        const int first = roll(size);
        std::swap(things[first], things[roll(size)]);
    }
}

}  // namespace rules

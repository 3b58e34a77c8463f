// Additions to the profile's counters that stop at the counter's limit instead of wrapping around.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rules {

/// The save file holds an item count in one byte.
constexpr int kMaxItemCount = 255;

/// `balance` + `amount`, kept between 0 and the largest int. For gold, gems, cubes, tickets and play time.
[[nodiscard]] constexpr int addCurrency(int balance, std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(balance + amount, 0, std::numeric_limits<int>::max()));
}

[[nodiscard]] constexpr int addItems(int count, std::int64_t amount) {
    return std::min(addCurrency(count, amount), kMaxItemCount);
}

}  // namespace rules

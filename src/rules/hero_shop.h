// What the shop's hero tab sells besides auras: the levels of the hero stats, and the other heroes.
#pragma once

#include <optional>

#include "rules/profile.h"

namespace rules {

/// The gold for a stat's next level; nothing at the highest.
[[nodiscard]] std::optional<int> heroStatPrice(int level);
[[nodiscard]] int heroStatTotal(const SavedProfile& profile);

/// In gems.
constexpr int kHeroPrice = 20;

[[nodiscard]] bool ownsHero(int heroId, int heroKind);
/// The hero id of a player who goes on with `heroKind`, and owns that hero from now on.
[[nodiscard]] int heroIdAfterChoosing(int heroId, int heroKind);

}  // namespace rules

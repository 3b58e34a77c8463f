/*
 * Prices hero stats and packs the owned heroes, together with the current one, into a single hero
 * id.
 */
#include "rules/hero_shop.h"

#include <algorithm>
#include <numeric>

namespace rules {
namespace {

constexpr std::array<int, kMaxHeroStatLevel> kHeroStatPrices = {
    400,   750,   1000,  1500,  2500,  3500,  5000,  6500,  8000,  10000,
    12000, 14000, 16000, 18000, 20000, 23500, 27000, 31000, 35000, 40000,
};

/// A bit for each hero kind.
using HeroSet = unsigned;

/// Whom each group of hero ids owns besides the current hero.
constexpr std::array<HeroSet, 5> kGroups = {0b000, 0b011, 0b101, 0b110, 0b111};
constexpr int kIdsPerGroup = 10;

constexpr HeroSet only(int heroKind) {
    return 1u << heroKind;
}

HeroSet ownedHeroes(int heroId) {
    // Ids from 50 on fall into the last group, which owns all three heroes. The current hero is
    // added because a group need not contain it.
    return kGroups[std::min<std::size_t>(heroId / kIdsPerGroup, kGroups.size() - 1)] | only(heroKindOf(heroId));
}

}  // namespace

std::optional<int> heroStatPrice(int level) {
    if (level >= kMaxHeroStatLevel) return std::nullopt;
    return kHeroStatPrices.at(level);
}

int heroStatTotal(const SavedProfile& profile) {
    return std::reduce(profile.heroStats.begin(), profile.heroStats.end());
}

bool ownsHero(int heroId, int heroKind) {
    return (ownedHeroes(heroId) & only(heroKind)) != 0;
}

int heroIdAfterChoosing(int heroId, int heroKind) {
    // Choosing hero 1 while owning only hero 0 gives 0b011, group 1, so id 11; hero 2 after that
    // gives 0b111 and id 42.
    const auto group = std::ranges::find(kGroups, ownedHeroes(heroId) | only(heroKind));
    // A set of one hero is in no group, so the id is the plain kind.
    if (group == kGroups.end()) return heroKind;
    return heroKind + kIdsPerGroup * static_cast<int>(group - kGroups.begin());
}

}  // namespace rules

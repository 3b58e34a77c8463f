/*
 * Answers the shop's questions: which tabs are open, what an item or upgrade costs, how much is
 * owned, and what an upgrade would change. Prices sit in constant tables indexed by list, line or
 * present level, and an empty price means that there is nothing further to buy. Of these functions
 * only addItem changes a profile, and it takes no payment; the others just read.
 */
#include "rules/shop.h"

#include <numeric>
#include <span>

#include "rules/summons.h"

namespace rules {
namespace {

/// The stage of the first chapter that opens each tab.
constexpr int kTabOpensAt[kShopTabCount] = {5, 0, 10, 7};

// `items` tells how many of the six prices are real; the rest of a shorter row is filled with
// zeros.
struct PriceList {
    int items;
    std::array<int, 6> prices;
};

// Rows are looked up by the number of the ItemList value, so their order must match that enum.
constexpr PriceList kItemPrices[] = {
    {4, {30, 30, 30, 30}},                    // equipment, in gems
    {5, {1000, 1500, 500, 2000, 1200}},       // campaign
    {6, {500, 1000, 1000, 1500, 500, 2000}},  // survival
    {4, {500, 1500, 1000, 2000}},             // puzzle
};

// By line and present price class.
constexpr int kSpawnPrices[kSummonLineCount][2] = {
    {12000, 40000}, {13000, 45000}, {15000, 50000}, {12000, 40000}, {10000, 30000}, {11000, 35000},
};

// By present level.
// clang-format off
constexpr int kElementPrices[kMaxElementLevel] = {
       500,   1000,   1500,   2000,   3000,   4000,   5500,   7000,   8500,  10000,
     12000,  14000,  16000,  18000,  20000,  23000,  26000,  29000,  32000,  35000,
     39000,  43000,  47000,  51000,  55000,  60000,  65000,  70000,  75000,  80000,
     86000,  92000,  98000, 104000, 110000, 117000, 124000, 131000, 138000, 145000,
};
constexpr int kZintarElementPrices[kMaxElementLevel] = {
     10000,  12000,  14000,  16000,  18000,  20000,  23500,  27000,  31000,  35000,
     40000,  45000,  50000,  58000,  66000,  75000,  84000,  95000, 110000, 130000,
    150000, 170000, 190000, 215000, 240000, 265000, 290000, 320000, 350000, 380000,
    410000, 445000, 480000, 515000, 550000, 590000, 630000, 670000, 710000, 760000,
};
// clang-format on

/// The count of a consumable, in a profile that may be const.
auto& stockOf(auto& profile, ItemId item) {
    // Equipment would fall through to the puzzle items, so callers must rule it out first.
    switch (item.list) {
        case ItemList::Campaign: return profile.campaignItems[item.index];
        case ItemList::Survival: return profile.survivalItems[item.index];
        default: return profile.puzzleItems[item.index];
    }
}

std::span<const int> plainElementLevels(const SavedProfile& profile) {
    return std::span(profile.elementLevels).first(kElementCount);
}

}  // namespace

bool isTabLocked(ShopTab tab, Stage frontier) {
    // Stage numbers matter only in the first chapter; from the next one on, every tab is open.
    return frontier.chapter == 0 && frontier.index < kTabOpensAt[static_cast<int>(tab)];
}

ShopTab tabToIntroduce(Stage frontier) {
    if (isTabLocked(ShopTab::Items, frontier)) return ShopTab::Heroes;
    const auto* justOpened = std::ranges::find(kTabOpensAt, frontier.index);
    // The position of the match in the table is the tab's number: stage 10 is found at place 2, so
    // tab 2 is introduced.
    return justOpened == std::end(kTabOpensAt) ? ShopTab::Items : static_cast<ShopTab>(justOpened - kTabOpensAt);
}

ItemList consumablesFor(GameMode mode) {
    if (mode == GameMode::Campaign) return ItemList::Campaign;
    // Relies on the order of the modes: Puzzle and whatever comes after it share the puzzle items,
    // and those before it, bar Campaign, use the survival ones.
    return mode >= GameMode::Puzzle ? ItemList::Puzzle : ItemList::Survival;
}

int itemsIn(ItemList list) {
    return kItemPrices[static_cast<int>(list)].items;
}

int itemPrice(ItemId item) {
    return kItemPrices[static_cast<int>(item.list)].prices[item.index];
}

int ownedCount(const SavedProfile& profile, ItemId item) {
    // Equipment holds a state, not a count, so any state other than owned counts as none.
    if (item.isEquipment()) return profile.equipment[item.index] == kEquipmentOwned ? 1 : 0;
    return stockOf(profile, item);
}

bool hasRoomFor(const SavedProfile& profile, ItemId item) {
    return ownedCount(profile, item) < (item.isEquipment() ? 1 : kMaxItemCount);
}

void addItem(SavedProfile& profile, ItemId item) {
    if (item.isEquipment()) {
        profile.equipment[item.index] = kEquipmentOwned;
    } else {
        stockOf(profile, item) = addItems(stockOf(profile, item), 1);
    }
}

std::optional<int> spawnPrice(int line, int spawnLevel) {
    // Must come before the lookup, since the table has prices for two classes only.
    if (spawnLevel >= kMaxSpawnLevel) return std::nullopt;
    return kSpawnPrices[line][spawnClass(spawnLevel)];
}

// A line is raised in two steps, from 0 to 1 and then straight to the top. At the top it stays
// there.
int nextSpawnLevel(int spawnLevel) {
    return spawnLevel > 0 ? kMaxSpawnLevel : 1;
}

int spawnClassTotal(const SavedProfile& profile) {
    return std::transform_reduce(profile.spawnLevels.begin(), profile.spawnLevels.end(), 0, std::plus(), spawnClass);
}

std::vector<ListedSummon> listedSummons(const Profile& profile, int line) {
    // The upgrade is tried on a copy, so that each button can show its mana now and after the
    // purchase. The second offer is read without a check: an upgrade must never withdraw a button
    // that has an offer.
    Profile upgraded = profile;
    upgraded.spawnLevels[line] = nextSpawnLevel(profile.spawnLevels[line]);

    std::vector<ListedSummon> listed;
    for (const int button : {line + kSummonLineCount, line}) {
        if (const auto offer = summonOffer(profile, button)) {
            listed.push_back({offer->kind, offer->mana, summonOffer(upgraded, button)->mana});
        }
    }
    return listed;
}

bool isZintarUnlocked(const SavedProfile& profile) {
    // The lowest plain element decides, so one that lags behind keeps Zintar locked however high
    // the others are.
    return std::ranges::min(plainElementLevels(profile)) >= kZintarUnlockLevel;
}

std::optional<int> elementPrice(int element, int level, bool zintarUnlocked) {
    // Until Zintar is unlocked, levels stop at the unlock level. The present level is the index:
    // going from 0 to 1 costs 500, or 10000 for Zintar, and level 39 is the last with a price.
    if (level >= (zintarUnlocked ? kMaxElementLevel : kZintarUnlockLevel)) return std::nullopt;
    return (element == ElementZintar ? kZintarElementPrices : kElementPrices)[level];
}

// Zintar's own level is not part of the sum.
int elementLevelTotal(const SavedProfile& profile) {
    const std::span<const int> levels = plainElementLevels(profile);
    return std::reduce(levels.begin(), levels.end());
}

}  // namespace rules

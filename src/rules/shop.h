// What the shop sells and for how much: items, summon levels, element levels, and gold and cubes for gems.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/game_mode.h"
#include "rules/profile.h"
#include "rules/souls.h"

namespace rules {

// Tabs

enum class ShopTab { Items, Heroes, Souls, SoulChart };
constexpr int kShopTabCount = 4;

/// The first chapter opens the tabs one by one.
[[nodiscard]] bool isTabLocked(ShopTab tab, Stage frontier);
/// The tab whose help page a player of the first chapter is due to see.
[[nodiscard]] ShopTab tabToIntroduce(Stage frontier);

// Items

/// Equipment is bought once, with gems. The other lists are consumables, bought with gold.
enum class ItemList { Equipment, Campaign, Survival, Puzzle };

struct ItemId {
    ItemList list;
    int index;

    [[nodiscard]] constexpr bool isEquipment() const { return list == ItemList::Equipment; }
    bool operator==(const ItemId&) const = default;
};

/// Pictures, texts and analytics number the lists of consumables from 0.
constexpr int listNumber(ItemList consumables) {
    return static_cast<int>(consumables) - 1;
}
constexpr ItemList consumableList(int number) {
    return static_cast<ItemList>(number + 1);
}

/// The consumables that are of use in a game of that mode.
[[nodiscard]] ItemList consumablesFor(GameMode mode);
[[nodiscard]] int itemsIn(ItemList list);
[[nodiscard]] int itemPrice(ItemId item);
/// 0 or 1 for equipment.
[[nodiscard]] int ownedCount(const SavedProfile& profile, ItemId item);
[[nodiscard]] bool hasRoomFor(const SavedProfile& profile, ItemId item);
/// One more, if there is room for it.
void addItem(SavedProfile& profile, ItemId item);

// Summon lines

/// The gold for a line's next price class; nothing at the best.
[[nodiscard]] std::optional<int> spawnPrice(int line, int spawnLevel);
[[nodiscard]] int nextSpawnLevel(int spawnLevel);
[[nodiscard]] int spawnClassTotal(const SavedProfile& profile);

struct ListedSummon {
    SoulKind kind;
    int mana;
    /// After the line's next purchase.
    int nextMana;
};

/// The souls that a line summons in battle, the weaker first. None while it is closed.
[[nodiscard]] std::vector<ListedSummon> listedSummons(const Profile& profile, int line);

// Elements

/// The seventh element opens once the six others have reached this level, which is their cap until then.
constexpr int kZintarUnlockLevel = 10;

[[nodiscard]] bool isZintarUnlocked(const SavedProfile& profile);
/// The gold for an element's next level; nothing at its cap.
[[nodiscard]] std::optional<int> elementPrice(int element, int level, bool zintarUnlocked);
/// Of the six plain elements.
[[nodiscard]] int elementLevelTotal(const SavedProfile& profile);

// Exchanges

struct GemPackage {
    int gems;
    int amount;
};

using GemPackages = std::array<GemPackage, 6>;
constexpr GemPackages kGoldPackages = {
    {{5, 5000}, {10, 10000}, {20, 25000}, {50, 70000}, {100, 150000}, {200, 350000}}};
constexpr GemPackages kCubePackages = {{{1, 2}, {5, 11}, {10, 23}, {20, 48}, {50, 130}, {100, 280}}};

}  // namespace rules

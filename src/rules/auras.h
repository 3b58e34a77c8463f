// Owning auras: the two slots and the inventory, what making one costs and yields, and mixing two into a better one.
// A `slot` is an index of `auraSlots`, and a `box` one of `auraInventory`.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "rules/dice.h"
#include "rules/shop.h"

namespace rules {

enum AuraGrade : int { GradeD, GradeC, GradeB, GradeA, GradeS, GradeSS };

[[nodiscard]] const char* auraGradeLetter(int grade);
/// An aura's strength as the player reads it: mana for `AuraMana`, and a percentage for every other type.
[[nodiscard]] float auraFigure(AuraId aura);

// Slots and inventory

constexpr int kAuraSlotCount = std::tuple_size_v<decltype(SavedProfile::auraSlots)>;
constexpr int kAuraBoxCount = std::tuple_size_v<decltype(SavedProfile::auraInventory)>;
/// In gems.
constexpr int kAuraSlotPrice = 30;

/// Swaps what a slot and a box hold, be it nothing. False, with nothing changed, when the slot is locked or both slots
/// would then hold one type.
[[nodiscard]] bool exchangeAura(SavedProfile& profile, int slot, int box);
[[nodiscard]] bool hasEmptyAuraBox(const SavedProfile& profile);
/// Into the first empty box, if there is one.
void storeAura(SavedProfile& profile, AuraId aura);

// Making

enum class GambleKind { Tickets, Gold, FewGems, ManyGems };

/// In tickets, gold or gems, as the kind says.
[[nodiscard]] int gamblePrice(GambleKind kind);

constexpr bool isPaidInGems(GambleKind kind) {
    return kind == GambleKind::FewGems || kind == GambleKind::ManyGems;
}

[[nodiscard]] bool canAffordGamble(const SavedProfile& profile, GambleKind kind);
void payForGamble(Profile& profile, GambleKind kind);

struct GoldPrize {
    int amount;
    /// Which of the coin pictures stands for it.
    int coin;
};

/// Gems always give an aura; tickets and gold more often give something else.
using GamblePrize = std::variant<AuraId, ItemId, GoldPrize>;

[[nodiscard]] GamblePrize rollGamble(GambleKind kind, const Dice& roll);

// Mixing

/// In percent, for two auras of that grade; 0 for the best grade.
[[nodiscard]] int mixSuccessRate(int grade);
/// The boxes whose aura can begin a mix, or, given the `first` box, complete it.
[[nodiscard]] std::vector<int> mixCandidates(const SavedProfile& profile, std::optional<int> first = {});

struct AuraMix {
    bool succeeded;
    /// Where the first aura, or what it has become, lies afterwards.
    int box;
};

/// Uses up the aura of `second`, a candidate for `first`, and closes the gaps in the inventory. With luck the first
/// aura becomes one of the next grade and of any type.
AuraMix mixAuras(SavedProfile& profile, int first, int second, const Dice& roll);

}  // namespace rules

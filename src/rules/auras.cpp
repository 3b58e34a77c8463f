/*
 * Holds the rules for auras: wearing and storing them, winning them in gambles and mixing two into
 * a better one. Chance comes in through the dice passed by the caller, and the functions work
 * directly on the given profile. Asking for the price, paying and rolling are separate calls, as
 * are rolling an aura and storing it, so the caller has to put them in order.
 */
#include "rules/auras.h"

#include <algorithm>
#include <cmath>

namespace rules {
namespace {

constexpr std::array<const char*, kAuraGradeCount> kGradeLetters = {"D", "C", "B", "A", "S", "SS"};
// By grade, in percent. The top grade has 0, as there is nothing above it to mix into.
constexpr std::array<int, kAuraGradeCount> kMixSuccessRates = {80, 50, 30, 10, 2, 0};
constexpr std::array<int, 4> kGamblePrices = {5, 1900, 5, 20};

AuraId rollAura(int grade, const Dice& roll) {
    return auraIdOf(roll(kAuraTypeCount), grade);
}

ItemId rollItem(const Dice& roll) {
    using enum ItemList;
    // Repeated entries are weights: one roll in five gives a campaign item, two a survival item
    // and two a puzzle item.
    constexpr std::array kLists = {Campaign, Survival, Survival, Puzzle, Puzzle};
    const ItemList list = kLists[roll(kLists.size())];
    return {list, roll(itemsIn(list))};
}

GoldPrize rollGold(const Dice& roll) {
    // The limits add up, so the chances are 1, 4, 15 and 80 percent from the largest prize to the
    // smallest.
    const int percentile = roll(100);
    if (percentile < 1) return {.amount = 10000, .coin = 6};
    if (percentile < 5) return {.amount = 4000, .coin = 5};
    if (percentile < 20) return {.amount = 1500, .coin = 4};
    return {.amount = 500, .coin = 2};
}

}  // namespace

const char* auraGradeLetter(int grade) {
    return kGradeLetters.at(grade);
}

float auraFigure(AuraId aura) {
    const AuraType type = auraTypeOf(aura);
    const float stat = auraStat(type, auraGradeOf(aura));
    if (type == AuraMana) return stat;
    // A slowing stat is what remains, so 0.8 is shown as 20; for the other types 0.25 is shown as
    // 25.
    return std::round(100 * (type == AuraSlow ? 1 - stat : stat));
}

// Also takes an aura off, when the box is empty. It changes nothing and returns false if the slot
// is locked or the other slot already wears the stored aura's type.
bool exchangeAura(SavedProfile& profile, int slot, int box) {
    AuraId& worn = profile.auraSlots.at(slot);
    AuraId& stored = profile.auraInventory.at(box);
    const AuraId beside = profile.auraSlots.at(1 - slot);
    if (worn == kLockedAuraSlot) return false;
    if (isAura(stored) && isAura(beside) && auraTypeOf(stored) == auraTypeOf(beside)) return false;
    std::swap(worn, stored);
    return true;
}

bool hasEmptyAuraBox(const SavedProfile& profile) {
    return !std::ranges::all_of(profile.auraInventory, isAura);
}

void storeAura(SavedProfile& profile, AuraId aura) {
    const auto box = std::ranges::find_if_not(profile.auraInventory, isAura);
    // With every box full the aura is dropped without notice, so hasEmptyAuraBox() has to be asked
    // beforehand.
    if (box != profile.auraInventory.end()) *box = aura;
}

int gamblePrice(GambleKind kind) {
    return kGamblePrices[static_cast<int>(kind)];
}

bool canAffordGamble(const SavedProfile& profile, GambleKind kind) {
    if (isPaidInGems(kind)) return profile.gems >= gamblePrice(kind);
    return (kind == GambleKind::Gold ? profile.gold : profile.tickets) >= gamblePrice(kind);
}

// Does not look at the balance; canAffordGamble() is the check that belongs before it.
void payForGamble(Profile& profile, GambleKind kind) {
    if (isPaidInGems(kind)) return profile.addGems(-gamblePrice(kind));
    if (kind == GambleKind::Gold) return profile.addGold(-gamblePrice(kind));
    profile.addTickets(-gamblePrice(kind));
}

GamblePrize rollGamble(GambleKind kind, const Dice& roll) {
    const int tenth = roll(10);
    if (isPaidInGems(kind)) {
        const int leastGrade = kind == GambleKind::FewGems ? GradeC : GradeB;
        // Half the rolls give the least grade, four in ten the next and one in ten the one after:
        // C, B or A for FewGems, B, A or S for the dearer kind.
        return rollAura(leastGrade + (tenth < 5 ? 0 : tenth < 9 ? 1 : 2), roll);
    }
    // Two in ten give an aura, four an item and four gold. Overall that makes 16 percent for grade
    // D and 4 for grade C.
    if (tenth < 2) return rollAura(roll(10) < 8 ? GradeD : GradeC, roll);
    if (tenth < 6) return rollItem(roll);
    return rollGold(roll);
}

int mixSuccessRate(int grade) {
    return kMixSuccessRates.at(grade);
}

std::vector<int> mixCandidates(const SavedProfile& profile, std::optional<int> first) {
    std::vector<int> boxes;
    for (int box = 0; box < kAuraBoxCount; ++box) {
        const AuraId aura = profile.auraInventory[box];
        // While nothing is chosen yet, `first` is empty and equals no box, so every aura below SS
        // is offered. Afterwards only others of the same grade are.
        if (!isAura(aura) || auraGradeOf(aura) == GradeSS || box == first) continue;
        if (!first || auraGradeOf(aura) == auraGradeOf(profile.auraInventory.at(*first))) boxes.push_back(box);
    }
    return boxes;
}

// The second aura is used up either way; on failure the first stays as it was. Returns the outcome
// and the box where the first ends up.
AuraMix mixAuras(SavedProfile& profile, int first, int second, const Dice& roll) {
    auto& inventory = profile.auraInventory;
    const int grade = auraGradeOf(inventory.at(first));
    const bool succeeded = roll(100) < mixSuccessRate(grade);
    if (succeeded) inventory[first] = rollAura(grade + 1, roll);
    inventory.at(second) = kNoAura;

    // Counted before the boxes close up, and right only because the partition keeps the order.
    // With auras in boxes 0, 2 and 4, mixing 4 with 0 leaves one before it, so it moves to box 1.
    const auto aurasBefore = std::count_if(inventory.begin(), inventory.begin() + first, isAura);
    std::stable_partition(inventory.begin(), inventory.end(), isAura);
    return {succeeded, static_cast<int>(aurasBefore)};
}

}  // namespace rules

#include "rules/sheets.h"

#include <array>

namespace rules {
namespace {

// clang-format off
constexpr std::array<int, kSoulSheetCount> kAttackFrames{
    12, 12, 12,              // basic
    12, 12, 12, 12, 12, 12,  // the six tiers
    12, 14, 12, 12, 16, 16,
    14, 14, 14, 14, 14, 14,
    14, 16, 14, 14, 14, 16,
    14, 16, 14, 14, 16, 16,
    14, 16, 14, 14, 14, 16,
    16, 16, 16, 16, 16, 16,  // fusions
    12, 12, 12, 16, 12,      // top souls and producers
};

constexpr std::array<int, kSoulSheetCount> kEffectSlots{
     0,  1,  2,              // basic
     3,  4,  5,  9,  6,  7,  // the six tiers
     3,  4,  5,  9,  6,  7,
     3,  4,  5,  9,  6,  7,
    11, 12, 13, 14, 15, 16,
     8,  9,  5,  9, 10,  7,
    11, 12, 13, 14, 15, 16,
    17, 18, 19, 20, 18, 21,  // fusions
    22, 23,  2, 24,  1,      // top souls and producers
};
// clang-format on

constexpr std::array<int, kEffectSlotCount> kEffectSheets{0,  1,  2,  15, 16, 17, 19, 20, 27, 30, 31, 33, 34,
                                                          35, 36, 37, 38, 39, 40, 41, 42, 44, 45, 46, 48};

}  // namespace

int attackFrameCount(int sheet) {
    return kAttackFrames.at(sheet);
}

int kindToEffect(SoulKind kind) {
    return kEffectSlots.at(sheetOf(kind));
}

int effectToPicture(int slot) {
    return kEffectSheets.at(slot);
}

}  // namespace rules

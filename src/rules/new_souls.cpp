/*
 * Looks up the souls that a reveal shows: a special soul's index becomes its plain kind by
 * subtracting `kVariantOffset`, any other index picks a table row.
 */
#include "rules/new_souls.h"

#include <array>

namespace rules {
namespace {

constexpr SoulKind kNobody = 0;

// clang-format off
constexpr std::array<SoulKind, 3> newSoulTable[kNewSoulRows] = {
    {26}, {24},     {22},     {23, 25}, {21},         {28},     {32}, {30, 31}, {27}, {47, 48, 49},
    {29}, {34, 38}, {33, 37}, {35, 36}, {39, 40, 41}, {43, 44}, {42}, {45},     {46},
};
// clang-format on

}  // namespace

std::vector<SoulKind> revealedKinds(NewSoulIndex index) {
    if (isSpecialSoul(index)) return {index - kVariantOffset};
    if (index < 0 || index >= kNewSoulRows) return {};
    std::vector<SoulKind> kinds(newSoulTable[index].begin(), newSoulTable[index].end());
    // Short rows are padded with 0, so {26} is stored as {26, 0, 0}.
    std::erase(kinds, kNobody);
    return kinds;
}

}  // namespace rules

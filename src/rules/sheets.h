// Which sprite sheets a soul kind needs: one with its figure, and one with its shot and impact.
#pragma once

#include "rules/souls.h"

namespace rules {

inline constexpr int kSoulSheetCount = 50;
inline constexpr int kEffectSlotCount = 25;

/// Enemies show these two effects whoever hit them, so they stay loaded for the whole battle.
inline constexpr int kSparkEffectSlot = 4;
inline constexpr int kChainEffectSlot = 18;

/// The number in "soul_%d.plist" and in the kind's frame and animation names. A hero's is its own kind.
constexpr int sheetOf(SoulKind kind) {
    if (kind == kMysterySoul) return kTripleFusion;
    return kind > kMysterySoul && !isHero(kind) ? kind - kVariantOffset : kind;
}

/// The attack animation of a sheet 0..49 shows the even frames below this count.
[[nodiscard]] int attackFrameCount(int sheet);

/// The effect slot of a kind 0..70. Kinds whose shots look alike share a slot.
[[nodiscard]] int kindToEffect(SoulKind kind);

/// The number in "effect_%d.plist" and in the animation name "%d_effect".
[[nodiscard]] int effectToPicture(int slot);

}  // namespace rules

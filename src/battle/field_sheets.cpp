// A battle could show some hundred sheets and needs a dozen at a time, so each is kept only while something uses it.

#include "app/ui/soul_sheets.h"
#include "battle/field_layer.h"

namespace game {
namespace {

/// The ice crystal grows, shrinks a little and grows again.
constexpr int kPulsingEffectSheet = 37;

/// Decoding a large sheet takes half a frame, so it is begun off the main thread before the sheet is first drawn.
void prefetch(const std::string& file) {
    // A sheet already in memory is not asked for again. No caller waits for the load: each goes
    // straight on to register frames or build sprites from the same file name.
    if (!textures().contains(file)) textures().loadAsync(file, {});
}

std::string effectList(int sheet) {
    return formatted("effect_%d.plist", sheet);
}

std::string effectAnimation(int sheet) {
    return formatted("%d_effect", sheet);
}

std::vector<PictureRef> effectFrames(int sheet) {
    // Every second picture is used, up to 11, so a plain effect has six frames. The pulsing sheet
    // gets seven more and runs 1 3 5 7 9 11, 11 9 7 5, 7 9 11: thirteen frames, or 0.715 s at the
    // 0.055 s used below.
    std::vector<int> numbers{1, 3, 5, 7, 9, 11};
    if (sheet == kPulsingEffectSheet) numbers.insert(numbers.end(), {11, 9, 7, 5, 7, 9, 11});
    std::vector<PictureRef> pictures;
    for (const int number : numbers) pictures.push_back(picture(formatted("%d_%04d.png", sheet, number)));
    return pictures;
}

std::string enemyList(int sheet) {
    return formatted("enemy_%d.plist", sheet);
}

std::string walkAnimation(rules::EnemyKind kind) {
    return formatted("enemy%d_act1", kind);
}

void addWalk(rules::EnemyKind kind, float frameSeconds) {
    // The doubled percent sign survives the first formatting, so kind 7 gives the pattern
    // "e7_act1_%05d.png", and frameRange still has a place for the frame number.
    animations().add(walkAnimation(kind), {.frames = frameRange(formatted("e%d_act1_%%05d.png", kind), 0, 10, 2),
                                           .frameSeconds = frameSeconds,
                                           .loops = Animation::kForever});
}

bool carriesMinion(int sheet) {
    return sheet == rules::enemySheetOf(rules::kMinion);
}

}  // namespace

void FieldLayer::prefetchSoul(rules::SoulKind kind) {
    prefetch(formatted("soul_%d.png", rules::sheetOf(kind)));
}

void FieldLayer::loadTextureData(rules::SoulKind kind, bool withEffect) {
    prefetchSoul(kind);
    // Uses are counted by sheet, not by kind, so kinds that share a sheet load it once. The old
    // count is tested: 0 loads, anything higher only adds a user. Each load needs one
    // removeTextureData with the same withEffect, or the counts drift.
    if (soulTextureUses.at(rules::sheetOf(kind))++ == 0) loadSoulSheet(kind);
    if (withEffect) loadEffectTexture(rules::kindToEffect(kind));
}

void FieldLayer::removeTextureData(rules::SoulKind kind, bool withEffect) {
    if (withEffect) removeEffectTexture(rules::kindToEffect(kind));
    if (--soulTextureUses.at(rules::sheetOf(kind)) == 0) unloadSoulSheet(kind);
}

void FieldLayer::loadEffectTexture(int slot) {
    // The batch is tested, not the count, because two slots keep their batch when their count
    // falls to zero. Testing the count would add a second batch for them.
    if (!effectBatches.at(slot)) addEffectBatch(slot);
    ++effectTextureUses[slot];
}

void FieldLayer::addEffectBatch(int slot) {
    const int sheet = rules::effectToPicture(slot);
    const std::string file = formatted("effect_%d.png", sheet);
    prefetch(file);
    frames().addSheet(effectList(sheet));
    animations().add(effectAnimation(sheet), {.frames = effectFrames(sheet), .frameSeconds = 0.055f});
    effectBatches[slot] = add(make<SpriteBatch>(file), {.z = depth::kEffects});
}

void FieldLayer::removeEffectTexture(int slot) {
    const bool staysLoaded = slot == rules::kSparkEffectSlot || slot == rules::kChainEffectSlot;
    // The count goes down before the slot is looked at, so the slots that stay loaded are still
    // counted correctly.
    if (--effectTextureUses.at(slot) > 0 || staysLoaded) return;
    const int sheet = rules::effectToPicture(slot);
    // Emptying the slot is what makes the next loadEffectTexture build a new batch. The batch
    // leaves the field before the animation and frames of its sheet are dropped.
    std::exchange(effectBatches[slot], nullptr)->removeFromParent();
    animations().remove(effectAnimation(sheet));
    frames().removeSheet(effectList(sheet));
}

void FieldLayer::loadTextureEnemy(rules::EnemyKind kind) {
    const int sheet = rules::enemySheetOf(kind);
    if (enemyTextureUses.at(sheet)++ > 0) return;
    prefetch(formatted("enemy_%d.png", sheet));
    frames().addSheet(enemyList(sheet));
    // The walk is registered under the sheet's number, not the kind that was asked for, so kinds
    // on one sheet share it. The minion's sheet carries one more walk, which has to be added and
    // removed along with it.
    addWalk(sheet, 1.0f / 18);
    if (carriesMinion(sheet)) addWalk(rules::kMinion, 0.05f);
}

void FieldLayer::removeTextureEnemy(rules::EnemyKind kind) {
    const int sheet = rules::enemySheetOf(kind);
    if (--enemyTextureUses.at(sheet) > 0) return;
    animations().remove(walkAnimation(sheet));
    if (carriesMinion(sheet)) animations().remove(walkAnimation(rules::kMinion));
    frames().removeSheet(enemyList(sheet));
}

}  // namespace game

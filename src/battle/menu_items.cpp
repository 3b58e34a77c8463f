// The item slots, and what the campaign's items do.
#include "app/screen.h"
#include "app/ui/result_widgets.h"
#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"

namespace game {
namespace {

constexpr float kItemScale = 0.7f;
constexpr Point kStartItemPlace{480, 270};

void dressSlot(Button& button, std::string_view frame, int opacity) {
    button.setNormalLook(make<Sprite>(frame));
    button.setOpacity(opacity);
}

}  // namespace

// Empties each slot before filling any, so that those without an item also get a look and a
// disabled button. The slots are 75 apart, from x = 570.
void MenuLayer::addItemSlots(const rules::ItemCounts& counts, std::string_view framePattern) {
    itemMenu = add(make<Menu>());
    for (int slot = 0; slot < rules::kItemSlotCount; ++slot) {
        itemButtons[slot] = itemMenu->add(stillButton("item_box.png", [this, slot] { menuItemCallback(slot); }),
                                          {.at = {570 + 75 * slot, 40}, .scale = kItemScale});
        emptyItemSlot(slot);
        if (counts[slot] > 0) fillItemSlot(slot, formatted(framePattern, slot));
    }
}

void MenuLayer::fillItemSlot(int slot, std::string_view frame) {
    hasItem[slot] = true;
    Button* button = itemButtons[slot];
    // A reference into the array, so the assignment below stores the new gauge there.
    ProgressTimer*& gauge = itemGauges[slot];
    dressSlot(*button, frame, 50);
    button->setEnabled(true);
    // The gauge carries the item's picture, so a new item needs a new one. The old one must leave
    // the button before its pointer is overwritten.
    if (gauge) gauge->removeFromParent();
    // The bright picture lies over the button's own dim one and covers it fully at 100 percent.
    gauge = button->add(make<ProgressTimer>(frame, ProgressTimer::Shape::Radial), {.anchor = {0, 0}, .z = 1});
    gauge->setPercent(100);
}

void MenuLayer::emptyItemSlot(int slot) {
    hasItem[slot] = false;
    dressSlot(*itemButtons[slot], "item_box.png", 100);
    itemButtons[slot]->setEnabled(false);
    // The gauge is null until the slot is first filled. After that it stays on the button,
    // emptied, for fillItemSlot() to replace.
    if (itemGauges[slot]) itemGauges[slot]->setPercent(0);
}

void MenuLayer::setItemsEnabled(bool enabled) {
    itemMenu->setEnabled(enabled);
}

Sprite* MenuLayer::addItemBadge(int slot, std::string_view frame) {
    return add(make<Sprite>(frame), {.at = {920, 450 - 75 * slot}, .scale = kItemScale, .z = 1});
}

// One pulse lasts twice its `seconds`, so the whole takes 2 * blinks + 1 seconds: with 2 blinks
// that is 2 + 2 + 1 = 5.
Action MenuLayer::runningOut(int blinks) {
    const auto pulse = [](float seconds) { return sequence(fadeOut(seconds), fadeIn(seconds)); };
    return sequence(repeat(blinks, pulse(0.5f)), repeat(2 * blinks, pulse(0.25f)), repeat(5, pulse(0.1f)));
}

// The item waits a second and slides for another, so `takeEffect` is called about 2 seconds after
// the call. The box behind it stays longer and is gone after 5.
void MenuLayer::showStartItem(std::string_view frame, std::function<void()> takeEffect) {
    add(make<Sprite>("item_box.png"), {.at = kStartItemPlace, .scale = 1.14f, .z = kBannerZ, .opacity = 200})
        ->run(sequence(wait(4), fadeOut(1), removeSelf()));
    add(make<Sprite>(frame), {.at = {1260, kStartItemPlace.y}, .scale = 1.2f, .z = kBannerZ})
        ->run(sequence(wait(1), moveTo(1, kStartItemPlace),
                       call([this] { consumeItemSound(*this, kStartItemPlace, kBannerZ); }),
                       call(std::move(takeEffect)), fadeOut(1), removeSelf()));
}

// Using an item fails the mission that forbids it. The slot is emptied before the effect, so
// another press does nothing, and it stays empty even if the profile holds more of the item, until
// fillItemSlot() is called.
void MenuLayer::menuItemCallback(int slot) {
    if (isBattleHalted() || !hasItem[slot]) return;
    failMission(rules::MissionNoItems);
    emptyItemSlot(slot);
    playEffectIfEnabled("snd_recovery.mp3");
    --player().campaignItems[slot];

    // The badge also serves as the clock of the fatal mode: 2 seconds of waiting and 5 of
    // blinking, then endFatalMode(). For the other items it is only a picture that goes after 2
    // seconds.
    addItemBadge(slot, formatted("item0_%d.png", slot))
        ->run(slot == rules::ItemFatalMode
                  ? sequence(wait(2), runningOut(2), call([this] { endFatalMode(); }), removeSelf())
                  : sequence(wait(1), fadeOut(1), removeSelf()));
    switch (slot) {
        case rules::ItemFullMana:
            mana = static_cast<float>(player().maxMana);
            updateMana();
            break;
        case rules::ItemRepair:
            life = rules::repairedLife(life);
            updateDamage();
            break;
        case rules::ItemFatalMode: startFatalMode(); break;
        case rules::ItemFirestorm: burnEnemies(); break;
    }
    // Comes last, so that the save includes the lowered item count. A mode can override it.
    afterItemUsed();
}

void MenuLayer::afterItemUsed() {
    player().saveGameData();
}

void MenuLayer::startFatalMode() {
    fieldLayer->hero->setFatal();
    playEffectIfEnabled(formatted("snd_h%d_voice1.mp3", player().heroKind()));
}

// Called when the badge has blinked out; in the campaign it changes nothing.
void MenuLayer::endFatalMode() {
    // The tutorial counts the steps of its script in the countdown.
    if (player().gameMode != GameMode::Campaign) ++fieldLayer->secondsToWave;
}

void MenuLayer::burnEnemies() {
    // Goes through a copy, so the loop stays valid if a hit takes an enemy off the field, and the
    // copied Refs keep each enemy alive meanwhile.
    for (const Ref<Enemy>& enemy : std::vector(fieldLayer->enemies)) {
        if (!enemy->isAlive) continue;
        // A third of what the enemy has left, not of its full strength: at 90 the hit is 30.
        enemy->hit(enemy->hp / 3, HitKind::Plain);
        enemy->showHPBar();
        enemy->add(make<Sprite>("fire.png"), {.scale = 5 * enemy->scale(), .z = 5, .color = Player::getAuraColor(0)})
            ->run(sequence(together(scaleTo(0.5f, 0), fadeOut(0.5f)), removeSelf()));
    }
    add(make<ColorLayer>(kRed, 0), {.z = 2})->run(sequence(fadeTo(0.05f, 100), wait(0.05f), removeSelf()));
}

}  // namespace game

// What the field pays: coins and gems that enemies drop, what producers make, and mana orbs.

#include <algorithm>

#include "app/player.h"
#include "app/ui/sounds.h"
#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"
#include "battle/unit_effects.h"

namespace game {
namespace {

// Pays out drops, produce and mana orbs. A drop stays in `drops` until it fades, is tapped or is
// collected automatically, and it leaves the list before it is paid, so it can't be paid twice.
// Coins end in increaseGold and the campaign's mana in gainMana, both of which refresh the menu's
// display; gems go straight to the player.
constexpr float kDropSeconds = 3;
constexpr Color kManaColor{0, 228, 255};

Action swoopTo(Point point) {
    return ease(Ease::ExponentialIn, moveTo(0.5f, point));
}

}  // namespace

Drop::Drop(rules::Loot loot) : Sprite(loot.isGem() ? "gem.png" : formatted("coin_%d.png", loot.size)), loot(loot) {
    if (loot.isGem()) setScale(1.5f);
}

Drop* FieldLayer::addDrop(rules::Loot loot, Point position, bool expires) {
    Drop* drop = add(make<Drop>(loot), {.at = position, .z = depth::kDrops});
    drops.emplace_back(drop);

    const Point drift{randomBelow(30) - 15, 0};
    // The three hops add up to twice the drift: a drift of 10 lands the drop 20 to the side.
    const Action bounce = sequence(jumpBy(0.2f, drift, 40), jumpBy(0.15f, drift / 2, 20), jumpBy(0.1f, drift / 2, 10));
    // The drop takes itself off the list before removeSelf; one that fades pays nothing.
    const auto forget = [this, drop] { std::erase(drops, drop); };
    drop->run(expires ? sequence(bounce, wait(kDropSeconds), fadeOut(0.5f), call(forget), removeSelf()) : bounce);
    return drop;
}

void FieldLayer::tapDropAt(Point point) {
    // New drops are appended, so where several overlap the oldest is taken.
    const auto tapped =
        std::ranges::find_if(drops, [point](Drop* drop) { return drop->boundingBox().contains(point); });
    if (tapped == drops.end()) return;
    // The reference is taken before the erase, which invalidates the iterator; the field, as
    // parent, still holds the drop.
    Drop& drop = **tapped;
    drops.erase(tapped);
    drop.stopAllActions();
    collectDrop(drop);
}

void FieldLayer::collectDrop(Drop& drop) {
    payDrop(drop.loot);
    if (drop.picture()) menuLayer->flyToGoldCounter(drop.picture()->name, toScreen(drop.position()));
    drop.removeFromParent();
    playEffectIfEnabled("snd_clickgold.mp3");
}

void FieldLayer::collectDropsAutomatically() {
    if (!menuLayer->autoCollect) return;
    for (Drop* drop : std::exchange(drops, {})) {
        // The loot counts at once; the flight is just for show. Stopping the actions ends the
        // drop's own expiry, which could remove it on the way.
        payDrop(drop->loot);
        drop->stopAllActions();
        removeGold(*drop, swoopTo(hero->position()));
    }
}

void FieldLayer::removeGold(Node& coin, Action flight) {
    coin.run(sequence(std::move(flight), call([] { playEffectIfEnabled("snd_clickgold.mp3"); }), removeSelf()));
}

void FieldLayer::payDrop(rules::Loot loot) {
    if (loot.isGem())
        player().addGems(loot.value);
    else
        increaseGold(loot.value);
}

void FieldLayer::increaseGold(int amount) {
    menuLayer->gold = rules::addCurrency(menuLayer->gold, amount);
    menuLayer->updateGold();
}

void FieldLayer::harvest(Soul& producer) {
    producer.collectDrop();
    if (producer.kind == rules::kManaProducer) {
        playEffectIfEnabled("snd_mix.mp3");
        absorbAnimation(producer.dropPoint(), true);
    } else {
        playEffectIfEnabled("snd_clickgold.mp3");
    }
    // Mana was already sent off as an orb, so the payProduce here returns at once for its
    // producer.
    payProduce(producer);
}

void FieldLayer::payProduce(const Soul& producer) {
    if (producer.kind != rules::kCoinProducer) return;
    increaseGold(skipBonusBase);
    menuLayer->flyToGoldCounter("coin_4.png", toScreen(producer.dropPoint()));
}

void FieldLayer::absorbAnimation(Point from, bool isLarge) {
    Sprite* orb = fireBatch->add(make<Sprite>(fireBatch->picture()),
                                 {.at = from, .scale = isLarge ? 24 : 2, .color = kManaColor});
    // The mana is credited when the orb arrives, half a second later.
    orb->run(sequence(together(swoopTo(hero->position()), scaleTo(0.5f, 2)),
                      call([this, isLarge] { refreshMana(isLarge); }), removeSelf()));
}

void FieldLayer::refreshMana(bool isLarge) {
    const float auraBonus = player().auraEffects.manaBonus;
    // A large orb is worth half the maximum, 10 of 20. Outside the campaign an orb shortens the
    // wait for the next summon instead: a bonus of 2 takes off 0.25 seconds, though the timer
    // stops at zero.
    if (player().gameMode == rules::GameMode::Campaign)
        gainMana(isLarge ? static_cast<float>(player().maxMana) / 2 : auraBonus);
    else
        soulSpawnTimer = std::max(0.0f, soulSpawnTimer - 0.125f * auraBonus);
}

void FieldLayer::gainMana(float amount) {
    menuLayer->mana = std::min(menuLayer->mana + amount, static_cast<float>(player().maxMana));
    menuLayer->updateMana();
}

void FieldLayer::showFloatingText(std::string_view text, Color color, const Enemy& enemy) {
    const float spread = enemy.body->width() / 2;
    const Point scatter = randomOffset({spread, spread});
    add(make<BitmapLabel>(text, "myfont5.fnt"),
        {.at = enemy.position() + scatter, .scale = 0.6f, .z = depth::kLabels, .color = color})
        ->run(sequence(together(moveBy(0.5f, {0, 10}), fadeOut(0.5f)), removeSelf()));
}

}  // namespace game

// The summon panel with its buttons and the endless gate's covers, and the item that summons for free.
#include "app/screen.h"
#include "app/ui/element_pictures.h"
#include "app/ui/soul_sheets.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"

namespace game {
namespace {

constexpr int kWaitingOpacity = 100;
constexpr int kStartItemSouls = 2;

Point summonButtonPlace(int button) {
    // Buttons are numbered from the lower left, row by row. Button 0 lies at (50, 47), and the
    // first one of the next row, number kSummonLineCount, at (50, 132).
    return {50 + 92 * (button % rules::kSummonLineCount), 47 + 85 * (button / rules::kSummonLineCount)};
}

void slidePanel(Node& panel, float y) {
    // A slide that is still running is stopped first; otherwise a quick change between lowering
    // and raising would leave two moves pulling at the panel.
    panel.stopAllActions();
    panel.run(ease(Ease::ExponentialOut, moveTo(0.2f, {0, y})));
}

}  // namespace

void MenuLayer::addSoulPanel() {
    soulPanel = add(make<Layer>(), {.anchor = {0, 0}, .scale = 0.9f});
    // A tray, so that the translucent tiles stand out from any ground.
    soulPanel->add(make<NinePatch>("base_4.png", Size{580, 196}), {.at = {-16, -16}, .anchor = {0, 0}, .opacity = 150});
    scaleToWidth(*addManaBar(*soulPanel, {4, 188}), 552);
    manaLabel = soulPanel->add(berlinBlackLabel(""), {.at = {280, 176}, .anchor = {0.5f, 0}});
    updateMana();

    auto* menu = soulPanel->add(make<Menu>());
    for (int button = 0; button < rules::kSummonButtonCount; ++button) addSummonSlot(*menu, button);
}

void MenuLayer::addSummonSlot(Menu& menu, int button) {
    const Point place = summonButtonPlace(button);
    // The tile depends on the column only, so buttons above each other share an element.
    const std::string tile = elementTileName(button % rules::kSummonLineCount);
    const auto offer = rules::summonOffer(player(), button);

    SummonSlot& slot = summonSlots[button];
    slot.button =
        menu.add(imageButton(tile, [this, button] { menuSlot1Callback(button); }), {.at = place, .scale = 0.75f});
    slot.button->normalLook()->setOpacity(150);
    slot.button->setEnabled(offer.has_value());
    // A slot without an offer keeps its disabled tile and gets no picture. That null picture later
    // marks the slot as empty for setSummonsOpacity and placeCovers.
    if (!offer) return;

    slot.picture = soulPanel->add(make<Sprite>(readyFrameName(offer->kind)), {.at = place + Point{0, 9}});
    if (slot.picture->height() > 55) scaleToHeight(*slot.picture, 55);
    slot.price = soulPanel->add(berlinBlackLabel(std::to_string(offer->mana)), {.at = place - Point{0, 26}});
    scaleToHeight(*slot.price, 30);
}

void MenuLayer::menuSlot1Callback(int button) {
    // While the upgrade layer is open, a press on a summon button only closes it; no soul is
    // summoned and no mana spent.
    if (fieldLayer->upgradeLayer) {
        fieldLayer->closeMixPanel();
        return;
    }
    if (isBattleHalted() || !canSummon) return;
    // The tutorial's script asks for the first wisp only.
    if (fieldLayer->tutorialTextLayer && button != 0) return;
    const auto offer = rules::summonOffer(player(), button);
    // Mana equal to the price is enough. This is the last test, and everything that could refuse
    // the summon stands before the payment, so mana is not taken for nothing.
    if (!offer || mana < static_cast<float>(offer->mana)) return;

    mana -= static_cast<float>(offer->mana);
    updateMana();
    // One summon blocks the next until allowSummons is called; the dimmed pictures and prices show
    // the wait.
    canSummon = false;
    setSummonsOpacity(kWaitingOpacity);
    fieldLayer->hero->setAnimation(spawnAnimationName(fieldLayer->hero->kind), true);
    fieldLayer->spawnSouls(offer->kind, false);
    playEffectIfEnabled("snd_spawn.mp3");
    noteSoulObtained(offer->kind);
}

void MenuLayer::allowSummons() {
    // When summoning is already allowed, the opacities are left alone, so repeated calls cost next
    // to nothing.
    if (std::exchange(canSummon, true)) return;
    setSummonsOpacity(kOpaque);
}

void MenuLayer::setSummonsOpacity(int opacity) {
    for (const SummonSlot& slot : summonSlots) {
        if (!slot.picture) continue;
        slot.picture->setOpacity(opacity);
        slot.price->setOpacity(opacity);
    }
}

void MenuLayer::lowerSoulPanel() {
    // The flag is changed only if the panel exists, and the slide starts only when the flag really
    // changes. Repeated calls therefore don't restart it.
    if (soulPanel && !std::exchange(isPanelLowered, true)) slidePanel(*soulPanel, -157);
}

void MenuLayer::raiseSoulPanel() {
    if (soulPanel && std::exchange(isPanelLowered, false)) slidePanel(*soulPanel, 0);
}

void MenuLayer::placeCovers(const std::vector<int>& top, const std::vector<int>& bottom) {
    // Every filled slot is enabled first, which frees those covered last time; the two rows then
    // disable the newly covered ones. The other order would open the covered buttons again.
    for (const SummonSlot& slot : summonSlots) slot.button->setEnabled(slot.picture != nullptr);
    placeCoverRow(topCovers, top, rules::kSummonLineCount);
    placeCoverRow(bottomCovers, bottom, 0);
}

void MenuLayer::placeCoverRow(std::vector<Sprite*>& covers, const std::vector<int>& positions, int firstButton) {
    while (covers.size() < positions.size()) covers.push_back(addCover());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Positions count within a row from 0 and must stay below kSummonLineCount, or they would
        // reach another row or run past the slots. Covers made earlier are moved, so their
        // entrance plays only once.
        const int button = firstButton + positions[i];
        covers[i]->setPosition(summonButtonPlace(button));
        summonSlots[button].button->setEnabled(false);
    }
}

Sprite* MenuLayer::addCover() {
    auto* cover = soulPanel->add(make<Sprite>("enemy_face.png"), {.scale = 40, .z = 10, .opacity = 0});
    const auto playSound = [] { playEffectIfEnabled("snd_damage.mp3"); };
    const Action demonAnimation = forever(sequence(scaleTo(0.5f, 1.8f), scaleTo(0.5f, 1.9f)));
    // Four full turns in two seconds end just as the cover lands: it waits one second unseen, then
    // fades in and shrinks from 40 to 1.9 within the next, and pulses from there on.
    cover->run(rotateBy(2, 1440));
    cover->run(sequence(wait(1), fadeIn(1), call(playSound)));
    cover->run(sequence(wait(1), ease(Ease::ExponentialOut, scaleTo(1, 1.9f)), demonAnimation));
    return cover;
}

void MenuLayer::spendStartItem() {
    // The caller must know that an item is left, since the count isn't tested here. It is lowered
    // and saved before the souls appear, so the item stays spent if the battle is left early.
    --player().campaignItems[rules::ItemStartSouls];
    player().saveGameData();
    showStartItem("item0_4.png", [this] { useItem(); });
}

void MenuLayer::useItem() {
    for (int i = 0; i < kStartItemSouls; ++i) {
        fieldLayer->spawnSouls(rules::startItemSoul(player().spawnLineStages, randomBelow), false);
    }
    playEffectIfEnabled("snd_spawn.mp3");
}

}  // namespace game

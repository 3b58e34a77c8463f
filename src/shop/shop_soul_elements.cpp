// The soul tab's lower panel: the elements' levels, and the arrival of the seventh element.
#include "app/screen.h"
#include "app/ui/element_pictures.h"
#include "shop/shop_scene.h"
#include "shop/shop_soul_layer.h"
#include "shop/shop_widgets.h"

namespace game {
namespace {

using rules::ElementZintar;

struct ElementKeys {
    const char* name;
    const char* effect;
};

// Indexed by element number in addElement and effectLine, so the order must be that of the element
// constants.
constexpr ElementKeys kElementKeys[] = {
    {"critical", "critical_1"}, {"combo", "combo_1"},   {"splash", "splash_1"}, {"intangle", "intangle_1"},
    {"weak", "slow_1"},         {"poison", "poison_1"}, {"zintar", "zintar_1"},
};

constexpr int kAttackPercentPerLevel = 5;
/// Seven tiles are smaller, and stand closer, than six.
constexpr float kCrowdedScale = 0.85f;
constexpr float kWhiteOutSeconds = 3;
/// The room between the selection marker's corners, in a tile's units, and the name's outline.
constexpr float kMarkerOpening = 98;
constexpr float kNameOutline = 3;
// Together with the outline this leaves the name 98 - 2 * (3 + 2) = 88 units.
constexpr float kNameMargin = 2;

// Six tiles run from x = 164 to 164 + 5 * 125 = 789. Seven run from 159 to 159 + 6 * 106.25 =
// 796.5, so the row keeps nearly the same width.
Point tilePlace(int element, bool isCrowded) {
    return isCrowded ? Point{159 + 106.25 * element, 162} : Point{164 + 125 * element, 162};
}

int levelOf(int element) {
    // The server's copy of a profile may hold -1 for the seventh element.
    return std::max(player().elementLevels[element], 0);
}

std::string levelText(int element) {
    return formatted("%2d", levelOf(element));
}

// Puts the stat into the unit that the player reads. For splash it is a fraction, so 0.3 reads
// 30%; for entangle it is a factor, so 1.2 reads 20%. Poison ignores its own stat and shows an
// eighth of the slow stat at the same level: 2 would read 0.25 seconds. The default case shows the
// level itself.
std::string effectStrength(int element, int level, const Texts& texts) {
    const float stat = rules::getElementStat(element, level);
    const auto percent = [](float value) { return formatted("%d%%", std::lround(value)); };
    const auto seconds = [&](float value) { return formatted("%.2g%s", value, texts["time_count"]); };
    switch (element) {
        case rules::ElementCritical: return percent(stat);
        case rules::ElementCombo: return formatted("%d%s", std::lround(stat), texts["combo_count"]);
        case rules::ElementSplash: return percent(100 * stat);
        case rules::ElementEntangle: return percent(100 * stat - 100);
        case rules::ElementSlow: return seconds(stat);
        case rules::ElementPoison: return seconds(0.125f * rules::getElementStat(rules::ElementSlow, level));
        default: return formatted("%d%s", level, texts["zintar_count"]);
    }
}

// The attack bonus is worked out here from the level alone: level 3 reads +15%.
std::string effectLine(std::string_view whenKey, int element, int level, const Texts& texts) {
    return formatted("%s : %s +%d%%, %s %s", texts[whenKey], texts["attack"], kAttackPercentPerLevel * level,
                     texts[kElementKeys[element].effect], effectStrength(element, level, texts));
}

// Called when a tile is built and again after each upgrade, so a tile that reaches the top level
// lights up at once.
void glowIfMastered(Button& button, int element) {
    if (levelOf(element) < rules::kMaxElementLevel) return;
    button.setOpacity(200);
    auto* glow = button.add(make<Sprite>(elementEmblemName(element)), {.at = button.size().center(), .z = 1});
    glow->setBlend(Blend::Additive);
    glow->run(forever(sequence(fadeTo(2, 100), fadeTo(2, kOpaque))));
}

}  // namespace

void ShopSoulLayer::addElements() {
    // Set first, because addElement takes the place and size of every tile from it.
    zintarUnlocked = rules::isZintarUnlocked(player());
    for (int element = 0; element < rules::kElementCount; ++element) addElement(element);
    if (zintarUnlocked) addElement(ElementZintar);
    elementMarker = add(make<Sprite>("soul_st.png"), {.z = 2});
    elementNow = addDetailLine(88);
    elementNext = addDetailLine(60);
    elementBuyButton = addBuyButton({764, 50}, [this] { menuElementBtnCallback(); });
    // Needs the marker, both lines and the buy button, so it comes last. As selectElement
    // refreshes only on a change, selectedElement must start out as something other than
    // ElementCritical for the lines to be filled.
    selectElement(rules::ElementCritical);
}

// Also called by makeZintarUpgrade. By then zintarUnlocked is true, so the new tile gets the
// crowded place and size.
Button& ShopSoulLayer::addElement(int element) {
    const auto press = [this, element] { menuElementUpCallback(element); };
    Button& button =
        *buttons->add(stillButton(elementEmblemName(element), press),
                      {.at = tilePlace(element, zintarUnlocked), .scale = zintarUnlocked ? kCrowdedScale : 1});
    // The name, outline and all, stays clear of the corners that mark the chosen tile.
    const TextStyle style{.color = kBlack,
                          .outline = kNameOutline,
                          .outlineColor = kWhite,
                          .maxWidth = kMarkerOpening - 2 * (kNameOutline + kNameMargin),
                          .narrowest = 0.85f};
    button.add(textLabel(shop.texts[kElementKeys[element].name], 26, style), {.at = {60.5f, 20}, .z = 2});
    elements[element] = {&button, addLevelLabel(button, levelText(element), 61, 95)};
    glowIfMastered(button, element);
    return button;
}

void ShopSoulLayer::menuElementUpCallback(int element) {
    if (!shop.acceptsInput()) return;
    playSelection();
    selectElement(element);
}

void ShopSoulLayer::selectElement(int element) {
    const Button& button = *elements[element].button;
    dropMarker(*elementMarker, button.position(), 1.2f, button.scale());
    // The new selection is stored before the refresh reads it. A second press on the same tile
    // drops the marker again but leaves the lines alone.
    if (std::exchange(selectedElement, element) != element) refreshElementDetail();
}

// The shown price and the charged one both come from here. Empty means that there is nothing to
// buy.
std::optional<int> ShopSoulLayer::selectedElementPrice() const {
    return rules::elementPrice(selectedElement, levelOf(selectedElement), zintarUnlocked);
}

void ShopSoulLayer::refreshElementDetail() {
    const int level = levelOf(selectedElement);
    showDetail(*elementNow, effectLine("now", selectedElement, level, shop.texts), 25);
    // Must follow showDetail, which stops a rainbow left over from ElementZintar; otherwise that
    // would go on recolouring the line. The remainder keeps the colour number below kElementCount.
    elementNow->setColor(Player::getTextColor(selectedElement % rules::kElementCount));
    if (selectedElement == ElementZintar) elementNow->run(rainbow());

    const std::optional<int> price = selectedElementPrice();
    // Without a price the second line is emptied, and showPrice hides the button.
    showDetail(*elementNext, price ? "- " + effectLine("next", selectedElement, level + 1, shop.texts) : "", 23);
    showPrice(*elementBuyButton, price);
}

void ShopSoulLayer::menuElementBtnCallback() {
    if (!shop.acceptsInput()) return;
    const std::optional<int> price = selectedElementPrice();
    if (!price) return playRefusal();
    if (!shop.payGold(*price)) return;

    const int element = selectedElement;
    // levelOf reads a stored -1 as 0, so the first upgrade leads to level 1.
    player().setElementUpgrade(element, levelOf(element) + 1);
    shop.advanceAchievement(rules::AchieveElementLevels, rules::elementLevelTotal(player()));
    // One save covers the gold, the new level and the achievement, since payGold does not save.
    player().saveGameData();
    celebrate(elements[element], elementEmblemName(element), levelText(element));
    glowIfMastered(*elements[element].button, element);
    refreshElementDetail();
    // The flag makes the arrival play once, right after the upgrade that meets the condition.
    if (!zintarUnlocked && rules::isZintarUnlocked(player())) unlockZintar();
}

// Starts a chain of timed steps. The screen turns white for 3 seconds, and then makeZintarUpgrade
// adds the new tile. The old tiles shrink and move aside until second 5, when the new one appears;
// it lands at 5.3, and doneZintarUpgrade ends the chain.
void ShopSoulLayer::unlockZintar() {
    zintarUnlocked = true;
    // Both menus stay off until doneZintarUpgrade, so every path through the animation has to
    // reach it.
    buttons->setEnabled(false);
    shop.shopMenu->setEnabled(false);
    elementMarker->setVisible(false);
    playEffectIfEnabled("snd_upgrade_special.mp3");

    // The new tile is made before the white layer removes itself, so its creation is not seen.
    shop.add(make<ColorLayer>(kWhite, 0), {.z = 5})
        ->run(sequence(fadeIn(kWhiteOutSeconds), call([this] { makeZintarUpgrade(); }), removeSelf()));
    for (int element = 0; element < rules::kElementCount; ++element) {
        elements[element].button->run(
            sequence(wait(kWhiteOutSeconds), scaleTo(1, kCrowdedScale), moveTo(1, tilePlace(element, true))));
    }
}

void ShopSoulLayer::makeZintarUpgrade() {
    // Equals the second of shrinking plus the second of moving in unlockZintar. Change them
    // together, or the tile lands before its place is free.
    constexpr float kWaitForRoom = 2;
    constexpr float kLandingSeconds = 0.3f;
    Button& button = addElement(ElementZintar);
    button.setVisible(false);
    button.setScale(2);
    button.run(sequence(wait(kWaitForRoom), show(), scaleTo(kLandingSeconds, kCrowdedScale),
                        call([this] { doneZintarUpgrade(); })));
    // The parts fade in on their own while the tile shrinks from scale 2 to its place.
    for (const Ref<Node>& part : button.children()) {
        part->setOpacity(0);
        part->run(sequence(wait(kWaitForRoom), fadeIn(kLandingSeconds)));
    }
}

void ShopSoulLayer::doneZintarUpgrade() {
    playEffectIfEnabled("snd_move_ok.mp3");
    buttons->setEnabled(true);
    shop.shopMenu->setEnabled(true);
    elementMarker->setVisible(true);
    // Only now has the tile its final scale, which selectElement hands to the marker.
    selectElement(ElementZintar);
}

}  // namespace game

// The battle's lucky element: its draw, its button, and the panel that tells what it gives.
#include "app/screen.h"
#include "app/ui/element_pictures.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"

namespace game {
namespace {

constexpr Point kEmblemTop{480, 590};
constexpr int kButtonOpacity = 200;
constexpr float kPanelSeconds = 5;

/// What the extra levels are worth. `unit` is the key of a text that follows the gain.
struct LuckyGain {
    // The key of a text, whereas `gain` is shown as it stands.
    const char* name;
    const char* gain;
    const char* unit = nullptr;
};

// Indexed by the element's number, so the order must match that of the emblems and levels. The
// gains are fixed words, not worked out from rules::kLuckyElementLevels: if that changes, they
// must be changed by hand.
constexpr LuckyGain kLuckyGains[rules::kElementCount] = {
    {"critical", "+8%"}, {"combo", "+4", "combo_count"}, {"splash", "+20%"},
    {"intangle", "+8%"}, {"slow", "+1", "time_count"},   {"poison", "+1", "time_count"},
};

Ref<Node> makeBonusPanel(const Texts& texts, int element) {
    auto panel = make<NinePatch>("item_box.png", Size{230, 76}, 20);
    panel->setOpacity(200);
    const auto addLine = [&panel](float y, std::string_view name, std::string_view gain) {
        panel->add(textLabel(name, 22, {.outline = 2, .maxWidth = 110}), {.at = {14, y}, .anchor = {0, 0.5f}});
        panel->add(textLabel(gain, 22, {.outline = 2, .maxWidth = 88}), {.at = {216, y}, .anchor = {1, 0.5f}});
    };
    const LuckyGain& lucky = kLuckyGains[element];
    // Only a gain with a unit looks up a second text; the null of the others must not be used as a
    // key.
    addLine(52, texts[lucky.name], lucky.gain + (lucky.unit ? texts[lucky.unit] : ""));
    addLine(24, texts["attack"], "+50%");
    return panel;
}

}  // namespace

void MenuLayer::rollBonusElement() {
    // The draw is settled here. The pictures that flicker by for two seconds are drawn separately
    // and may stop on another element; doneBonusStat() then shows the real one.
    bonusElement = randomBelow(rules::kElementCount);
    auto* roll = add(make<Sprite>(), {.at = kEmblemTop, .anchor = {0.5f, 1}, .scale = 0.6f, .z = 3, .opacity = 0});
    const auto changeBonusStat = [roll] { roll->setPicture(elementEmblemName(randomBelow(rules::kElementCount))); };
    roll->run(fadeIn(0.5f));
    roll->run(sequence(repeat(20, sequence(call(changeBonusStat), wait(0.1f))), call([this] { doneBonusStat(); }),
                       removeSelf()));
}

// Reads the texts through fieldLayer, which is still null when the constructor starts the roll.
// The length of the roll leaves time for the scene to link the two.
void MenuLayer::doneBonusStat() {
    const std::string emblem = elementEmblemName(bonusElement);
    auto* button = mainMenu->add(imageButton(emblem, [this](Button& pressed) { menuTouchBonusCallback(pressed); }),
                                 {.at = kEmblemTop, .anchor = {0.5f, 1}, .scale = 0.5f});
    auto* glow = button->add(make<Sprite>(emblem), {.anchor = {0, 0}, .z = 1, .opacity = 0});
    glow->setBlend(Blend::Additive);
    glow->run(forever(sequence(fadeTo(1, 200), fadeTo(1, 0))));

    // Sets the level from the profile's own one plus the extra, so a repeated call would not add
    // the extra twice.
    player().elementStats.setLevel(bonusElement, player().elementLevels[bonusElement] + rules::kLuckyElementLevels);
    bonusPanel = add(makeBonusPanel(fieldLayer->texts, bonusElement), {.at = {480, 530}, .anchor = {0.5f, 1}});
    // Opens the panel once without a press, which is why the panel has to exist by now.
    menuTouchBonusCallback(*button);
}

// The button stays disabled while the panel is open, so there is only one timer to close it.
void MenuLayer::menuTouchBonusCallback(Button& button) {
    button.setEnabled(false);
    button.setOpacity(50);
    bonusPanel->setVisible(true);
    // The callback keeps a reference to the button, which must therefore stay in the menu until
    // the panel closes.
    bonusPanel->after(kPanelSeconds, [this, &button] { hideGoodStat(button); });
}

void MenuLayer::hideGoodStat(Button& button) {
    bonusPanel->setVisible(false);
    button.setOpacity(kButtonOpacity);
    button.setEnabled(true);
}

}  // namespace game

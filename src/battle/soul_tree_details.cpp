// The pop-up that tells about one kind of the chart.
#include "app/screen.h"
#include "app/ui/element_pictures.h"
#include "app/ui/rainbow.h"
#include "app/ui/result_widgets.h"
#include "app/ui/soul_figure.h"
#include "app/ui/soul_sheets.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul_tree_layer.h"

namespace game {
namespace {

using rules::SoulChartState;
using rules::SoulKind;

/// Over the screen's own buttons, and under its message boxes and notices.
constexpr int kPopupZ = 50;
constexpr float kButtonScale = 1.2f;

/// Names stand in their element's colour on dark grounds, with a dark outline. A colour too dark to stand out there
/// (the producers' deep blue, the poison's violet) is lifted towards white until it is as bright as this; 0 to 255.
constexpr float kLeastNameBrightness = 140;

Color readableOnDark(Color color) {
    const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    if (brightness >= kLeastNameBrightness) return color;
    // The weights add up to 1, so moving each channel this share of the way to 255 moves the
    // brightness by the same share. Pure blue has 29: its share is 111 / 226 = 0.49, and it
    // becomes (125, 125, 255), at about 140. The divisor stays above 115, as brighter colours have
    // already returned.
    const float share = (kLeastNameBrightness - brightness) / (255 - brightness);
    const auto lift = [share](std::uint8_t channel) { return static_cast<int>(channel + (255 - channel) * share); };
    return {lift(color.r), lift(color.g), lift(color.b)};
}

// Caption, currency and price are added to each look of the button, so that they show whichever
// look is up. The price ends at x = 160 and is fitted into 100 by 35.
Ref<Button> priceButton(std::string_view caption, std::string_view currency, int price, ButtonHandler handler) {
    auto button = imageButton("hero_button.png", std::move(handler));
    forEachLook(*button, [&](Node& look) {
        look.add(textLabel(caption, 30, {.outline = 4, .maxWidth = 150}), {.at = look.size().center() + Point{0, 15}});
        look.add(make<Sprite>(currency), {.at = {45, 30}, .scale = 0.6f});
        fitInto(*look.add(berlinBlackLabel(std::to_string(price)), {.at = {160, 30}, .anchor = {1, 0.5f}}), {100, 35});
    });
    return button;
}

}  // namespace

void SoulTreeLayer::menuSelectedCallback(SoulKind kind) {
    // detailLayer holds a single pop-up. A second would overwrite it, and the first could no
    // longer be closed through it.
    if (isCovered()) return;
    lookAt(*entries.at(kind).button);
    playEffectIfEnabled("snd_btn_click2.mp3");
    // In a battle the field loads what the kind needs before the portrait is made below;
    // menuCancelCallback gives it back with the same arguments.
    if (field) field->loadTextureData(kind, false);

    detailLayer = screen().add(make<TouchBlocker>(TouchBlocker::kDim, kPopupPriority), {.z = kPopupZ});
    Node& panel = *detailLayer->add(make<Sprite>("mix_back.png"), {.at = kScreenCenter});
    panel.add(nameLabel(kind, 35, 480), {.at = {267.5f, 348}});
    addFacts(panel, kind);
    addPortrait(panel, kind);
    addDetailButtons(panel, kind);
}

void SoulTreeLayer::menuCancelCallback(SoulKind kind) {
    if (field) {
        field->removeTextureData(kind, false);
    } else {
        unloadSoulSheet(kind);
    }
    // Empties detailLayer along with removing the pop-up, so that isCovered lets the chart take
    // touches again.
    std::exchange(detailLayer, nullptr)->removeFromParent();
}

// The first test that fits decides the colour, and a kind that fits none keeps the label's own.
// Only the element and aura colours are lifted for dark grounds.
Ref<TextLabel> SoulTreeLayer::nameLabel(SoulKind kind, float fontSize, float maxWidth) const {
    auto label = textLabel(texts.soulName(kind), fontSize, {.outline = 3, .maxWidth = maxWidth});
    if (rules::hasElement(kind)) {
        label->setColor(readableOnDark(Player::getTextColor(rules::elementOf(kind))));
    } else if (rules::isUniqueSoul(kind)) {
        label->setColor(readableOnDark(Player::getAuraColor(5)));
    } else if (rules::hasZintarElement(kind)) {
        label->setColor(Player::getTextColor(0));
        label->run(rainbow());
    }
    return label;
}

std::string SoulTreeLayer::attackText(SoulKind kind) const {
    return formatted("%s : %d", texts["attack"], rules::treeAttackValues(kind));
}

// Without an emblem the attack line starts further left, at 232 instead of 310, and the
// description begins higher up.
void SoulTreeLayer::addFacts(Node& panel, SoulKind kind) const {
    const bool hasEmblem = rules::hasElement(kind) || rules::hasZintarElement(kind);
    if (hasEmblem) {
        const int element = rules::hasElement(kind) ? rules::elementOf(kind) : rules::ElementZintar;
        panel.add(make<Sprite>(elementEmblemName(element)), {.at = {265, 280}, .scale = 0.6f});
    }
    panel.add(textLabel(attackText(kind), 24, {.color = kBlack, .maxWidth = 200}),
              {.at = {hasEmblem ? 310 : 232, 297}, .anchor = {0, 0.5f}});

    // The lucky element belongs to a battle; elsewhere the bonus is worked out without one.
    const int luckyElement = field ? field->menuLayer->bonusElement : MenuLayer::kNoBonusElement;
    if (const int bonus = rules::treeAttackBonus(player(), kind, luckyElement); bonus > 0) {
        panel.add(berlinBlackLabel(formatted("(+%d)", bonus)),
                  {.at = {500, 271}, .anchor = {1, 0.5f}, .scale = 0.42f, .color = Color{255, 100, 100}});
    }

    const float top = hasEmblem ? 245 : 275;
    // The text hangs from its top and may reach down to y = 145, above the buttons: that leaves it
    // 100 below an emblem and 130 without one.
    const TextStyle style{.color = kBlack, .wrapWidth = 270, .maxHeight = top - 145, .align = Align::Left};
    // The basic souls share one text, that of number 0.
    panel.add(textLabel(texts[formatted("soul_detail_%d", rules::isBasicSoul(kind) ? 0 : kind)], 20, style),
              {.at = {367, top}, .anchor = {0.5f, 1}});
}

void SoulTreeLayer::addPortrait(Node& panel, SoulKind kind) const {
    const SoulChartState state = chart.state(kind);
    auto* figure = panel.add(make<SoulFigure>(kind), {.z = 1});
    if (figure->height() > 150) scaleToHeight(*figure, 150);
    // Puts the figure's lower edge at y = 170 whatever its height: one 150 high has its middle at
    // 245.
    figure->setPosition({130, 170 + figure->boundingBox().height / 2});
    // A registered soul is shown moving and attacking; others get the tint that marks them on the
    // chart.
    if (state == SoulChartState::Registered) {
        figure->idle({.shortestPause = 0.2f});
        figure->attack();
    } else {
        figure->setColor(kUnregistered);
    }
    if (state == SoulChartState::Locked) {
        panel.add(make<Sprite>("lock.png"), {.at = figure->position(), .scale = 1.2f, .z = 2});
    }
    if (!rules::isSpecialSoul(kind)) return;

    figure->glow();
    panel.add(make<Sprite>("fire.png"), {.at = figure->position(), .scale = 6.5f, .opacity = 230});
    // Here the text on the lock goes with the special souls alone, as the others have returned
    // above.
    if (state == SoulChartState::Locked) {
        panel.add(textLabel(texts[formatted("%d_lock_detail", kind)], 19, {.outline = 3, .maxWidth = 170}),
                  {.at = {130, 175}, .z = 10});
    }
}

// For a registered soul the one button just closes the pop-up. Otherwise the state sets the
// currency, gems for a locked soul and gold for the rest, and both buttons lead to
// menuUpgradeCallback, which is told only the kind. showState enables unregistered souls in the
// shop alone, so a tap on the chart leads to a price only there.
void SoulTreeLayer::addDetailButtons(Node& panel, SoulKind kind) {
    auto* menu = panel.add(make<Menu>(kPopupPriority));
    const SoulChartState state = chart.state(kind);
    const auto close = [this, kind] { menuCancelCallback(kind); };
    if (state == SoulChartState::Registered) {
        menu->add(wordButton(texts["confirm"], close, 4), {.at = {panel.width() / 2, 85}, .scale = kButtonScale});
        return;
    }
    const auto buy = [this, kind] { menuUpgradeCallback(kind); };
    menu->add(state == SoulChartState::Locked
                  ? priceButton(texts["dunlock"], "gem.png", rules::registerGemCost(kind), buy)
                  : priceButton(texts["unlock"], "gold.png", rules::registerGoldCost(kind), buy),
              {.at = {140, 85}, .scale = kButtonScale});
    menu->add(wordButton(texts["cancel"], close, 4), {.at = {394, 85}, .scale = kButtonScale});
}

}  // namespace game

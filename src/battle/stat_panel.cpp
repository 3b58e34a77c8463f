/*
 * Builds one card that serves both heroes and souls. The constructor creates every part once, and
 * showHero and showSoul then refill the same portrait and name through showUnit, which also makes
 * the card visible. They differ in the space for the name and in whether the hero's details are
 * shown.
 */
#include "battle/stat_panel.h"

#include "app/screen.h"
#include "rules/battle_controls.h"

namespace game {
namespace {

/// A name that would have to shrink further takes a second row.
constexpr float kSmallestNameScale = 0.82f;

}  // namespace

StatPanel::StatPanel(bool showsEquipment) {
    setSize({120, 110});
    setAnchor({0, 1});
    setVisible(false);
    add(make<Sprite>("item_box.png"), {.at = size().center(), .opacity = 150})->setScale(1.2f, 1.1f);
    portrait = add(make<Sprite>(), {.anchor = {0.5f, 0}});
    nameLabel = add(textLabel("", 18, {.outline = 2}), {.anchor = {0.5f, 0}, .z = 1});

    heroDetails = add(make<Node>());
    levelLabel = heroDetails->add(berlinBlackLabel(""), {.at = {6, 98}, .anchor = {0, 0.5f}, .scale = 0.3f});
    for (int i = 0; i < rules::kEquipmentCount; ++i) {
        const bool isOwned = showsEquipment && rules::owns(player(), i);
        // The places run downwards, 25 apart, from y = 80.
        heroDetails->add(make<Sprite>(isOwned ? formatted("equip_%d.png", i) : "item_box.png"),
                         {.at = {90, 80 - 25 * i}, .anchor = {0, 0}, .scale = 0.24f, .opacity = 200});
    }
}

void StatPanel::showHero(const PictureRef& figure, std::string_view name, int level) {
    showUnit(figure, name, 45, 85);
    // Levels count from 0, so level 0 reads "Lv.1".
    levelLabel->setText(formatted("Lv.%d", level + 1));
    heroDetails->setVisible(true);
}

void StatPanel::showSoul(const PictureRef& figure, std::string_view name) {
    showUnit(figure, name, 60, 115);
    heroDetails->setVisible(false);
}

void StatPanel::showUnit(const PictureRef& figure, std::string_view name, float x, float nameWidth) {
    portrait->setPicture(figure);
    fitInto(*portrait, {80, 80});
    // A picture smaller than the 80 x 80 box keeps its own size.
    portrait->setScale(std::min(portrait->scale(), 1.0f));
    portrait->setPosition({x, 25});
    nameLabel->setText(name);
    nameLabel->setWrapWidth(0);
    // The wrap was cleared first so that this measures the name in one row. With 115 to fill, a
    // name 130 wide only shrinks, to about 0.88, while one wider than about 140 wraps.
    if (nameWidth < kSmallestNameScale * nameLabel->width()) nameLabel->setWrapWidth(nameWidth);
    shrinkToWidth(*nameLabel, nameWidth);
    nameLabel->setPosition({x, 4});
    setVisible(true);
}

}  // namespace game

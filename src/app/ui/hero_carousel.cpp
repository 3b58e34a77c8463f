/*
 * Builds a row of three hero buttons and turns it when a side one is tapped. No field says which
 * hero is in the middle: a button's x tells its place and its tag the hero. A tap starts the three
 * moves, rests the menu and drops the description page. When the chosen hero's move ends, the menu
 * wakes and a new page with its own select button is built. The owner hears of both moments
 * through the handlers.
 */
#include "app/ui/hero_carousel.h"

#include "app/ui/fades.h"
#include "app/ui/sounds.h"
#include "rules/stats.h"

namespace game {
namespace {

constexpr float kLeftX = 240;
constexpr float kCentreX = 480;
constexpr float kRightX = 720;
constexpr float kRowY = 330;
constexpr float kSideScale = 0.7f;
constexpr int kSideOpacity = 150;
constexpr float kSeconds = 0.5f;
constexpr int kNameTag = 3;
// Used as z inside the menu, so the order counts: the hero that crosses the whole row passes
// behind the other two.
enum Depth { kBehind, kBeside, kInFront };

/// From left to right.
std::array<int, rules::kHeroKindCount> heroOrder(int centreHero) {
    // Adding 2 rather than taking 1 keeps the remainder from going negative: hero 0 in the middle
    // gives 2, 0, 1.
    return {(centreHero + 2) % rules::kHeroKindCount, centreHero, (centreHero + 1) % rules::kHeroKindCount};
}

void stepAside(Button& hero, float x, Depth depth) {
    hero.setZ(depth);
    hero.run(together(scaleTo(kSeconds, kSideScale), moveTo(kSeconds, {x, kRowY})));
    hero.normalLook()->run(fadeTo(kSeconds, kSideOpacity));
    // The fade-in from addHero may still be running on the name and would overwrite the opacity
    // set next.
    hero.child(kNameTag)->stopAllActions();
    hero.child(kNameTag)->setOpacity(kSideOpacity);
}

}  // namespace

HeroCarousel::HeroCarousel(int centreHero, Handlers handlers) : handlers(std::move(handlers)) {
    fadeInBranch(*add(textLabel(texts["select_hero"], 36, {.outline = 4}), {.at = {480, 600}}), kSeconds);

    menu = add(make<Menu>());
    const auto [left, centre, right] = heroOrder(centreHero);
    addHero(left, kLeftX);
    addHero(centre, kCentreX);
    addHero(right, kRightX);

    auto* panel = add(make<NinePatch>("base_4.png", Size{775, 170}), {.at = {480, 110}});
    panel->run(fadeIn(kSeconds));
    description = panel->add(make<Node>());
    describe(centreHero);
}

void HeroCarousel::setEnabled(bool enabled) {
    menu->setEnabled(enabled);
    if (selectMenu) selectMenu->setEnabled(enabled);
}

void HeroCarousel::addHero(int hero, float x) {
    const bool isCentre = x == kCentreX;
    auto* button = menu->add(
        imageButton(formatted("hero_%d.png", hero + 1), [this](Button& it) { menuSelectHeroCallback(it); }),
        {.at = {x, kRowY}, .scale = isCentre ? 1 : kSideScale, .z = isCentre ? kInFront : kBeside, .tag = hero});
    setPressedScale(*button, kGentlePress);
    if (hero == rules::HeroPandarin) button->setAnchor({0.5, 0.6});
    auto* name = button->add(textLabel(texts[rules::heroSheetName(hero)], 45, {.outline = 4}),
                             {.at = {button->width() / 2, 330}, .tag = kNameTag});
    for (Node* part : {button->normalLook(), static_cast<Node*>(name)}) {
        part->setOpacity(0);
        part->run(fadeTo(kSeconds, isCentre ? kOpaque : kSideOpacity));
    }
    heroes.push_back(button);
}

void HeroCarousel::describe(int hero) {
    const std::string key = formatted("h%d_skill", hero);
    auto* page = description->add(make<Node>());
    page->add(textLabel(texts[key], 25, {.outline = 4, .maxWidth = 570}), {.at = {20, 125}, .anchor = {0, 0.5}});
    page->add(textLabel(texts[key + "_1"], 30, {.color = {255, 220, 62}, .outline = 3, .maxWidth = 470}),
              {.at = {110, 85}, .anchor = {0, 0.5}});
    page->add(textLabel(texts[key + "_2"], 20, {.wrapWidth = 450, .maxHeight = 52, .align = Align::Left}),
              {.at = {335, 65}, .anchor = {0.5, 1}});
    page->add(make<Sprite>(formatted("skill_h%d.jpg", hero)), {.at = {60, 60}});
    // The page owns this menu, so clearing the description empties the weak pointer and setEnabled
    // then skips it.
    selectMenu = page->add(make<Menu>());
    selectMenu->add(selectButton(hero), {.at = {675, 85}});
    fadeInBranch(*page, kSeconds);
}

Ref<Button> HeroCarousel::selectButton(int hero) {
    const auto makeLook = [&] {
        auto look = make<NinePatch>("base_1.png", Size{160, 130});
        if (handlers.dressSelectButton && handlers.dressSelectButton(*look, hero)) return look;
        look->add(textLabel(texts["select"], 47, {.color = kBlack, .maxWidth = 140}), {.at = {80, 65}});
        return look;
    };
    return growingButton(makeLook, [this, hero] { handlers.select(hero); });
}

void HeroCarousel::menuSelectHeroCallback(Button& chosen) {
    if (chosen.x() == kCentreX) return;
    const float vacatedX = chosen.x();
    // The place that is neither tapped nor the centre: a tap at 720 gives 240 + 720 - 720 = 240,
    // so the middle hero goes to 240 and the left one crosses to 720.
    const float oppositeX = kLeftX + kRightX - vacatedX;
    // The moves take time, so x still holds the old places while the loop runs, and no hero
    // matches both tests.
    for (Button* hero : heroes) {
        if (hero->x() == kCentreX) stepAside(*hero, oppositeX, kBeside);
        if (hero->x() == oppositeX) stepAside(*hero, vacatedX, kBehind);
    }
    chosen.setZ(kInFront);
    chosen.run(sequence(together(scaleTo(kSeconds, 1), moveTo(kSeconds, {kCentreX, kRowY})),
                        call([this, &chosen] { doneSelectHeroAnimation(chosen); })));
    chosen.normalLook()->run(fadeTo(kSeconds, kOpaque));
    playEffectIfEnabled(formatted("snd_h%d_voice1.mp3", chosen.tag()));

    menu->setEnabled(false);
    description->removeAllChildren();
    if (handlers.turnBegan) handlers.turnBegan();
}

// The new select menu exists before turnEnded is called, so an owner that calls setEnabled from
// there reaches it too.
void HeroCarousel::doneSelectHeroAnimation(Button& chosen) {
    menu->setEnabled(true);
    chosen.child(kNameTag)->setOpacity(kOpaque);
    describe(chosen.tag());
    if (handlers.turnEnded) handlers.turnEnded(chosen.tag());
}

}  // namespace game

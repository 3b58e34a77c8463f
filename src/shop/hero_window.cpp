/*
 * Shows a carousel of heroes over the shop and acts on what is chosen there. The carousel reports
 * back through the handlers given to it: turns keep shownHero current for the story button, and a
 * choice runs doneSelectHero, which pays if needed, writes the profile and has the tab redraw.
 * Leaving goes through tab.closeWindow(), which takes this window off its parent, so that call
 * comes last on every path.
 */
#include "shop/hero_window.h"

#include "app/screen.h"
#include "app/ui/hero_carousel.h"
#include "rules/hero_shop.h"
#include "shop/shop_hero_layer.h"
#include "shop/shop_scene.h"
#include "world/scenario_scene.h"

namespace game {

HeroWindow::HeroWindow(ShopScene& shop, ShopHeroLayer& tab)
    : TouchBlocker(220), shop(shop), tab(tab), shownHero(player().heroKind()) {
    const HeroCarousel::Handlers handlers = {
        .select = [this](int hero) { doneSelectHero(hero); },
        .dressSelectButton = [this](Node& look, int hero) { return showPrice(look, hero); },
        .turnBegan = [this] { openingButton->setVisible(false); },
        .turnEnded =
            [this](int hero) {
                shownHero = hero;
                openingButton->setVisible(true);
            },
    };
    carousel = add(make<HeroCarousel>(shownHero, handlers));
    carousel->menu->add(imageButton("cancel.png", [this] { menuHeroBackCallback(); }),
                        {.at = {900, 580}, .scale = 1.2f, .z = 5});
    addOpeningButton();
}

void HeroWindow::addOpeningButton() {
    openingButton = carousel->menu->add(imageButton("main_start.png", [this] { menuHeroOpeningCallback(); }),
                                        {.at = {790, 225}, .scale = 0.4f, .z = 5});
    forEachLook(*openingButton, [](Node& look) {
        look.add(berlinBlackLabel("Opening"),
                 {.at = look.size().center(), .scale = 1.2f, .color = Player::getTextColor(2)});
    });
}

// False means the hero is owned and the look is left untouched; true means a price was drawn on
// it.
bool HeroWindow::showPrice(Node& look, int hero) const {
    if (rules::ownsHero(player().heroId, hero)) return false;
    look.add(textLabel(shop.texts["buy"], 47, {.color = kBlack, .maxWidth = 140}), {.at = {80, 85}});
    look.add(make<Sprite>("gem.png"), {.at = {40, 32}, .scale = 0.6f});
    look.add(berlinBlackLabel(std::to_string(rules::kHeroPrice)),
             {.at = {133, 35}, .anchor = {1, 0.5f}, .scale = 0.6f});
    return true;
}

void HeroWindow::doneSelectHero(int hero) {
    if (!shop.acceptsInput()) return;
    Player& profile = player();
    if (hero == profile.heroKind()) {
        playClick();
        return menuHeroBackCallback();
    }
    if (!rules::ownsHero(profile.heroId, hero)) {
        // payGems takes nothing when gems are short and asks its own question, so only the sound
        // is added and the profile stays as it was.
        if (!shop.payGems(rules::kHeroPrice)) return playRefusal();
        playEffectIfEnabled("snd_boss_dead.mp3");
    }
    // The new id comes first because the level, the save and the tab's redraw all work on the hero
    // chosen here. The one save covers both the payment and the hero.
    profile.heroId = rules::heroIdAfterChoosing(profile.heroId, hero);
    profile.setHeroLevel(profile.heroLevel);
    profile.saveGameData();
    tab.refreshHero();
    menuHeroBackCallback();
}

void HeroWindow::menuHeroBackCallback() {
    tab.closeWindow();
}

void HeroWindow::menuHeroOpeningCallback() {
    if (!shop.acceptsInput()) return;
    // Undone by the callback handed to the story, so the carousel stays off until that runs.
    giveWayToStory(true);
    shop.add(make<ScenarioScene>(shownHero, [this] { giveWayToStory(false); }), {.z = kZ + 1});
}

/// While a story runs, the back key skips it and doesn't leave the shop.
void HeroWindow::giveWayToStory(bool isPlaying) {
    carousel->setEnabled(!isPlaying);
    shop.backKeyListener->setBackKeyEnabled(!isPlaying);
}

}  // namespace game

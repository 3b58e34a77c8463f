// The way into a game: the mode window, or for a new player the choice of a hero.
#include "app/ui/fades.h"
#include "app/ui/hero_carousel.h"
#include "rules/world_map.h"
#include "world/save_card.h"
#include "world/world_scene.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kOpeningFadeSeconds = 6;

// The mode is stored before the loading screen starts. WorldScene's constructor reads it again on
// the way back, to decide whether to open the mode window.
void leaveForShop(GameMode mode) {
    playClick();
    player().gameMode = mode;
    fadeToLoading(LoadingTarget::Shop);
}

}  // namespace

// The constructor calls this without a sender, so coming back from a battle makes no click.
void WorldScene::menuStartCallback(Node* sender) {
    if (player().inputLocked || player().facebookBusy) return;
    if (sender) playClick();
    openModes();
}

void WorldScene::openModes() {
    if (!player().hasHero()) return createHero();

    openWindow();
    // Starts fully transparent and fades to 200 of 255, so the map still shows through the band.
    window->add(make<ColorLayer>(kBlack, 0, Size{960, 220}), {.at = {0, 270}})->run(fadeTo(kFadeSeconds, 200));
    fadeInBranch(*window->add(textLabel(texts["select_slot"], 62, {.outline = 4, .maxWidth = 720}), {.at = {480, 580}}),
                 kFadeSeconds);
    Menu& modeMenu = *window->add(make<Menu>());
    modeMenu.add(cancelButton([this] { menuStartBackCallback(); }), {.at = {900, 580}, .scale = 1.2f});
    addModeButtons(modeMenu);
    // Comes after addModeButtons, so that the buttons are already in the branch that fades in.
    fadeInBranch(modeMenu, kFadeSeconds);
    window->add(make<SaveCard>(texts), {.at = {480, 180}});
    askForRatingIfDue();
}

void WorldScene::addModeButtons(Menu& modeMenu) {
    // The slot number yields the picture, the text key and the place: slot 2 uses "main_slot_2"
    // and stands at x = 480. A closed mode gets a lock but its button stays live, so the start
    // callback has to check again and explain.
    const auto addMode = [&](int slot, bool isOpen, void (WorldScene::*start)()) {
        const std::string name = formatted("main_slot_%d", slot);
        // `start` is captured by value because the handler outlives this call.
        auto* button = modeMenu.add(imageButton(name + ".png", unlessBusy([this, start] { (this->*start)(); })),
                                    {.at = {240 * slot, 380}});
        setPressedScale(*button, kGentlePress);
        const TextStyle style{.color = kBlack, .outline = 4, .outlineColor = kWhite, .maxWidth = button->width() - 30};
        // Every look needs its own label and lock, or they would vanish when the button changes
        // its look.
        forEachLook(*button, [&](Node& look) {
            look.add(textLabel(texts[name], 37, style), {.at = {look.width() / 2, 38}});
            if (!isOpen) look.add(make<Sprite>("lock.png"), {.at = look.size().center(), .scale = 1.2f});
        });
    };
    addMode(1, true, &WorldScene::menuStartCampaignCallback);
    addMode(2, rules::isSurvivalOpen(player().frontier()), &WorldScene::menuStartSurvivalCallback);
    addMode(3, rules::isPuzzleOpen(player().frontier()), &WorldScene::menuStartPuzzleCallback);
}

void WorldScene::askForRatingIfDue() {
    // Once the player has rated, openings are no longer counted either.
    if (settings().getBool(setting::kRated)) return;
    const int openings = settings().getInt(setting::kStartWindowOpenings);
    if (rules::isRatingDue(openings)) {
        showToast(*this, texts["need_rate"], texts["cancel"], texts["rate"], this, kAskRating);
    }
    // Counted after the check, so the check sees only earlier openings. The sum is made in 64 bits
    // because adding one to the largest int would overflow.
    settings().setInt(setting::kStartWindowOpenings, std::int64_t{openings} + 1);
    settings().flush();
}

void WorldScene::menuStartCampaignCallback() {
    playClick();
    player().gameMode = GameMode::Campaign;
    closeWindow();
    fadeClouds(ease(Ease::ExponentialIn, fadeOut(1.5f)));
    // flyToChapter picks its camera by this, so it must be set first.
    shownChapter = player().reachedChapter;
    wakeReachedLand();
    flyToChapter();
}

void WorldScene::menuStartSurvivalCallback() {
    // Reached from a locked button too; the message then takes the place of the start.
    if (!rules::isSurvivalOpen(player().frontier())) return showMessage("warning_survival");
    // Seeded just before the draw, so the survival map depends on the second at which the button
    // is pressed.
    seedRandom(unixTime());
    leaveForShop(rules::survivalMode(randomBelow(rules::kSurvivalMapCount)));
}

void WorldScene::menuStartPuzzleCallback() {
    if (!rules::isPuzzleOpen(player().frontier())) return showMessage("warning_puzzle");
    leaveForShop(GameMode::Puzzle);
}

void WorldScene::createHero() {
    // The carousel's frames must be there before it is built.
    frames().addSheet("heros.plist");
    const HeroCarousel::Handlers handlers{.select = [this](int hero) { doneSelectHero(hero); }};
    openWindow()->add(make<ColorLayer>(Color{28, 21, 49}, 0))->run(fadeTo(0.5f, 190));
    auto* carousel = window->add(make<HeroCarousel>(rules::HeroPandarin, handlers));
    carousel->menu->add(imageButton("cancel.png", [this] { menuHeroBackCallback(); }),
                        {.at = {900, 580}, .scale = 1.2f});
}

void WorldScene::doneSelectHero(int hero) {
    Player& profile = player();
    profile.gameMode = GameMode::Campaign;
    profile.heroId = hero;
    profile.setHeroLevel(0);
    profile.saveGameData();
    profile.reachedChapter = 0;
    profile.reachedStage = 0;
    closeWindow();
    // The heroes' openings are the first stories, in the order of their kinds.
    director().replaceScene(storyScene(hero), kOpeningFadeSeconds);
}

void WorldScene::menuHeroBackCallback() {
    menuStartBackCallback();
    // Goes last, once the window with the carousel has been closed.
    frames().removeSheet("heros.plist");
}

}  // namespace game

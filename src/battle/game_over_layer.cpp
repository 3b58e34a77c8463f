/*
 * Reports the loss and saves the profile while the layer is being built, then fades in the
 * darkness, the picture and the title. Taps count only when the title's sequence has ended, after
 * 1.5 seconds.
 */
#include "battle/game_over_layer.h"

#include "app/screen.h"
#include "battle/campaign_exit.h"

namespace game {

GameOverLayer::GameOverLayer() {
    claimBattleForProfile();
    reportOutcome(StageOutcome::Loss);
    player().saveGameData();

    setTouchEnabled(true);
    setSwallowsTouches(true);
    setTouchPriority(kMenuPriority);
    add(make<ColorLayer>(kBlack, 0))->run(fadeIn(0.5f));
    add(make<Sprite>("game_over.jpg"), {.at = kScreenCenter, .opacity = 0})->run(sequence(wait(0.5f), fadeIn(1)));
    auto* title = add(berlinBlackLabel("GAME OVER"), {.at = kScreenCenter, .opacity = 0});
    title->setWrapWidth(400);
    const auto touchCallback = [this] { tapReady = true; };
    title->run(sequence(wait(0.5f), fadeIn(1), call(touchCallback)));
}

void GameOverLayer::touchBegan(const Touch& /*touch*/) {
    // Reading the flag also clears it, so a second tap can't start the way back again.
    if (std::exchange(tapReady, false)) menuBackCallback();
}

void GameOverLayer::menuBackCallback() {
    if (player().standInHero) player().dropStandInHero();
    fadeBackToWorld();
}

}  // namespace game

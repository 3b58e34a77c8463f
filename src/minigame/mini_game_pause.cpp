// The pause window, the first-time explanation, and the way out.
#include "app/recording.h"
#include "app/screen.h"
#include "app/ui/hold.h"
#include "app/ui/intro_panel.h"
#include "app/ui/pause_window.h"
#include "engine/http.h"
#include "minigame/mini_game_scene.h"

namespace game {

// Both the pause window and the explanation go through here. The board comes back only in a round
// that has started, so closing the explanation before the start does not reveal it.
void MiniGameScene::setPaused(bool paused) {
    round.isPaused = paused;
    player().runningMiniGame = paused ? nullptr : this;
    player().pausedByMenu = paused;
    holdBranch(*this, paused);
    // Nobody gets to study the board while the clock stands.
    board->setVisible(round.isStarted && !paused);
}

void MiniGameScene::menuSlotStopCallback() {
    // A second window would overwrite `pauseWindow`, and the first could no longer be closed
    // through it.
    if (round.isEnded || round.isPaused || round.offerOpen) return;
    playClick();
    setPaused(true);
    const auto resume = [this] { menuBackCallback(); };
    const auto leave = [this] { menuSlotExitCallback(); };
    pauseWindow = add(make<PauseWindow>(texts, TouchBlocker::kDim, resume, leave), {.z = PauseWindow::kZ});
}

void MiniGameScene::menuBackCallback() {
    // Needs an open window. The pointer is emptied first, so it never refers to a closed one.
    std::exchange(pauseWindow, nullptr)->close();
    setPaused(false);
}

void MiniGameScene::showTutorial() {
    setPaused(true);
    const auto closed = [this] { menuTutorialBackCallback(); };
    auto* page =
        add(make<IntroPanel>("tuto_puzzle.png", texts["puzzle"], texts["puzzle_detail"], closed), {.z = kTopZ});
    page->addNote(texts["puzzle_1"], 22, {190, 503}, {345, 84});
    page->addNote(texts["puzzle_2"], 22, {538, 513}, {275, 64});
    page->addNote(texts["puzzle_3"], 22, {773, 63}, {283, 84});
    page->addNote(texts["puzzle_4"], 22, {215, 160}, {403, 64});
    page->add(make<Sprite>("fever_time.png"), {.at = {773, 153}, .scale = 0.6f});
}

void MiniGameScene::menuTutorialBackCallback() {
    setPaused(false);
    // Closing the explanation starts the music, which returning from the pause window does not.
    playMusicIfEnabled(kMusic);
}

void MiniGameScene::menuSlotExitCallback() {
    Player& profile = player();
    // The lock is tested first, so a press refused by it does not mark the scene as exiting. After
    // that only one press gets through.
    if (profile.inputLocked || std::exchange(isExiting, true)) return;
    profile.runningMiniGame = nullptr;
    profile.sceneChangePending = true;
    profile.pausedByMenu = false;
    if (rankLayer) httpClient().removeQueue();
    // The director outlives this scene, and a changed time scale would carry over into the next.
    director().setTimeScale(1);

    if (profile.gameMode == GameMode::Puzzle) {
        fadeToLoading(LoadingTarget::Shop);
    } else {
        // Set before the route is worked out, since that reads the profile.
        profile.gameMode = GameMode::Campaign;
        followRoute(rules::routeAfterBonusPuzzle(profile));
    }
    sendRecord(RecordCommand::Stop);
}

}  // namespace game

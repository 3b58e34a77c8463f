// The start of a round, its clock and its fevers.
#include "app/recording.h"
#include "app/screen.h"
#include "app/ui/soul_sheets.h"
#include "minigame/element_gauges.h"
#include "minigame/mini_game_scene.h"
#include "minigame/puzzle_cell.h"

namespace game {
namespace {

// Forty changes, 0.1 s apart, take 4 s. The "ready" call lasts as long before it starts the game:
// 1 s of waiting, then three rounds of two 0.5 s fades. If one is changed, the other has to
// follow, or the souls stop early.
constexpr int kShuffles = 40;
/// Play time counts frames, each as this long.
constexpr float kFrameSeconds = 0.016f;
constexpr int kWarningSeconds = 5;
constexpr float kFeverWarningSeconds = 3;

Ref<Label> starterCall(std::string_view text) {
    return textLabel(text, 58, {.color = Player::getAuraColor(2), .outline = 4});
}

}  // namespace

void MiniGameScene::menuStartCallback() {
    sendRecord(RecordCommand::Start);
    player().runningMiniGame = this;
    stopMenu->setVisible(true);
    gauges->putOut();
    refreshChangeButton();
    setSecondsLeft(terms.roundTime);
    shuffle();
    showReady();
}

// The pictures are drawn at random for show and never touch a cell's `kind`. They use the same
// cell centres as the hidden board, so the real souls appear in their places when startGame swaps
// the two.
void MiniGameScene::shuffle() {
    board->setVisible(false);
    for (int cell = 0; cell < rules::kPuzzleCellCount; ++cell) {
        Sprite* soul = shuffleLayer->add(make<Sprite>(), {.at = cellCenter(cell)});
        const auto changeSoulItem = [this, soul] {
            soul->setPicture(readyFrameName(rules::getNewSouls(terms, randomBelow)));
            fitToCell(*soul);
        };
        // The repeated sequence waits before it changes anything, so without this call the sprites
        // would have no picture for the first 0.1 s.
        changeSoulItem();
        soul->run(repeat(kShuffles, sequence(wait(0.1f), call(changeSoulItem))));
    }
}

void MiniGameScene::showReady() {
    auto* shade = add(make<ColorLayer>(kBlack, 0), {.z = kBoardZ});
    shade->run(sequence(fadeTo(0.5f, 150), wait(3), fadeOut(0.5f), removeSelf()));

    const bool hasItems = round.isTier2Start || round.isHintMode;
    if (hasItems) showStartItems(*shade);
    add(starterCall(texts["ready"]), {.at = {480, hasItems ? 370 : 320}, .z = kBoardZ, .opacity = 0})
        ->run(sequence(wait(1), repeat(3, sequence(fadeTo(0.5f, kOpaque), fadeTo(0.5f, 50))),
                       call([this] { startGame(); }), removeSelf()));
}

void MiniGameScene::startGame() {
    playEffectIfEnabled("snd_mix.mp3");
    add(starterCall(texts["go"]), {.at = {480, 370}, .z = kBoardZ})
        ->run(sequence(together(jumpBy(0.5f, {}, 60), sequence(wait(0.3f), fadeOut(0.2f))), removeSelf()));
    round.isStarted = true;
    shuffleLayer->removeAllChildren();
    board->setVisible(true);
    checkMixSoul();
}

// Only one of the two clocks runs in a frame. During a fever `timeLeft` keeps its value, and the
// countdown goes on from there afterwards.
void MiniGameScene::gameSchedule(float dt) {
    if (!round.isStarted || round.isEnded || round.offerOpen || round.isChangeMode) return;
    round.elapsed += kFrameSeconds;
    round.isFever() ? countFeverDown(dt) : countDown(dt);
}

// The bar moves in whole seconds. With 30 seconds set, `timeLeft` starts at 31 and the bar shows
// 30. It drops to 29 once `timeLeft` is below 30, and time is out once it is below 1, about 30 s
// after the start.
void MiniGameScene::countDown(float dt) {
    round.timeLeft -= dt;
    const int seconds = static_cast<int>(round.timeLeft);
    if (seconds >= round.shownSeconds) return;

    // This tests for the crossing and not for equality, so a long frame that skips a second still
    // starts the flashing, and later seconds don't start it again.
    if (round.shownSeconds > kWarningSeconds && seconds <= kWarningSeconds) {
        flashLayer->run(forever(sequence(fadeTo(0.1f, 50), fadeTo(0.1f, 0))));
    }
    round.shownSeconds = seconds;
    refreshTimeBar();
    if (seconds <= 0) timeOut();
}

void MiniGameScene::setSecondsLeft(int seconds) {
    round.timeLeft = static_cast<float>(seconds + 1);
    round.shownSeconds = seconds;
    refreshTimeBar();
}

void MiniGameScene::refreshTimeBar() {
    const bool isHeld = round.isFever() || round.isChangeMode;
    timeBar->setColor(isHeld ? kWhite : kRed);
    timeBar->setPercent(isHeld ? 100 : 100.0f * round.shownSeconds / terms.roundTime);
}

void MiniGameScene::stopFlashing() {
    flashLayer->stopAllActions();
    flashLayer->setOpacity(0);
}

void MiniGameScene::startFever() {
    round.feverLeft = terms.feverTime;
    stopFlashing();
    refreshTimeBar();
    gauges->pulse();

    const Action linger = sequence(wait(0.5f), fadeOut(0.5f), removeSelf());
    add(make<ColorLayer>(kBlack, 150, Size{kScreen.width, 200}), {.at = {0, 220}, .z = kBoardZ})->run(linger);
    addSparkle(kScreenCenter, 5, 2);
    add(make<Sprite>("fever_time.png"), {.at = kScreenCenter, .z = kBoardZ})->run(linger);
    playEffectIfEnabled("snd_move_ok.mp3");
}

// The value before the step is kept so that the flicker starts in the one frame that crosses the
// mark, as from 3.01 to 2.99. The bar is refreshed only after `feverLeft` has run out, since
// refreshTimeBar would otherwise still draw it full and white.
void MiniGameScene::countFeverDown(float dt) {
    const float before = std::exchange(round.feverLeft, round.feverLeft - dt);
    if (before > kFeverWarningSeconds && round.feverLeft <= kFeverWarningSeconds) gauges->flicker();
    if (round.isFever()) return;
    refreshTimeBar();
    gauges->putOut();
}

void MiniGameScene::timeOut() {
    stopFlashing();
    stopMenu->setVisible(false);
    if (!offerContinue()) endGame();
    checkMixSoul();
}

}  // namespace game

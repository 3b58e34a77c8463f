// How a battle stands still, is won, or is lost.

#include "app/player.h"
#include "app/recording.h"
#include "app/ui/hold.h"
#include "app/ui/sounds.h"
#include "battle/bullet.h"
#include "battle/clear_layer.h"
#include "battle/field_layer.h"
#include "battle/game_over_layer.h"
#include "battle/menu_layer.h"
#include "battle/upgrade_layer.h"

namespace game {

// Holds and releases the battle and takes it through its two endings. Both set isGameOver first,
// which cuts soulSchedule short, and both end in closeStage, which settles lent souls, bullets and
// play time and pauses the field before the result layer opens. The win waits five seconds for its
// animation; the loss scrolls to the castle first. Since setPause returns early when nothing
// changes, a repeated call does nothing.
void FieldLayer::setPause(bool pause) {
    if (isPaused == pause) return;
    isPaused = pause;
    if (pause) abandonTouch();
    setTouchEnabled(!pause);
    // speedIndex counts from 0, so index 1 plays at double speed. A paused field runs at 1, and
    // the release brings the chosen speed back.
    director().setTimeScale(pause ? 1 : static_cast<float>(menuLayer->speedIndex + 1));

    holdBranch(*this, pause);
    for (Node* control : menuLayer->children()) hold(*control, pause);
    hold(*menuLayer->skillGauge, pause);
}

void FieldLayer::missionSuccess() {
    player().missionSuccess(*menuLayer, texts["mission_clear"], menuLayer->completeMission());
}

void FieldLayer::winStage() {
    isGameOver = true;
    if (upgradeLayer) upgradeLayer->setVisible(false);
    setFinalAnimation();
}

void FieldLayer::setFinalAnimation() {
    pauseMusicIfPlaying();
    playEffectIfEnabled("snd_clear.mp3");
    director().setTimeScale(1);
    menuLayer->mainMenu->setEnabled(false);
    player().runningMenuLayer = nullptr;

    menuLayer->add(make<ColorLayer>(kBlack, 150, Size{kScreen.width, 200}), {.at = {0, 220}});
    menuLayer->add(make<Sprite>("shiningpng.png"), {.at = kScreenCenter})->run(forever(rotateBy(10, 360)));
    menuLayer->add(make<Sprite>("stageclear.png"), {.at = kScreenCenter});

    // Chapter and stage count from 0: chapter 0, stage 4 gives "Chapter 1-5 Clear!".
    const std::string title = playedStage().isGate() ? formatted("Gate %d Clear!", player().reachedGate + 1)
                                                     : formatted("Chapter %d-%d Clear!", chapter + 1, stage + 1);
    after(3, [title] { sendRecord(RecordCommand::Stop, title); });
    after(5, [this] { showClearLayer(); });
}

void FieldLayer::showClearLayer() {
    closeStage();
    resumeMusicIfEnabled();
    parent()->add(make<ClearLayer>(this, souls));
}

void FieldLayer::checkForLoss() {
    if (menuLayer->life > 0) return;
    isGameOver = true;
    director().setTimeScale(1);
    ruinCastle();
    // Scrolling and waiting take 1.5 seconds together, as long as the castle's ruin does.
    run(sequence(moveTo(0.5f, keptOnMap(kScreenCenter - castleSprite->position())), wait(1),
                 call([this] { gameOver(); })));
}

void FieldLayer::ruinCastle() {
    if (playedStage().isGate()) {
        castleSprite->run(scaleTo(1.5f, 0));
        return;
    }
    // A flip that flashFace still has pending would bring the calm face back.
    castleCalm->stopAllActions();
    castleCalm->setOpacity(0);
    castleHurt->stopAllActions();
    castleHurt->setOpacity(kOpaque);
    castleSprite->run(tintTo(1.5f, {150, 150, 150}));
}

void FieldLayer::gameOver() {
    closeStage();
    menuLayer->mainMenu->setEnabled(false);
    player().gold = menuLayer->gold;
    // closeStage has just set playTimeMilestone, so it must run first.
    if (playTimeMilestone) player().achieveSuccess(*parent(), rules::AchievePlayTime);
    parent()->add(make<GameOverLayer>());
    stopMusicIfEnabled();
    playEffectIfEnabled("snd_gameover.mp3");
}

void FieldLayer::closeStage() {
    returnLentSouls();
    // The exchange empties the member first, and its temporary keeps each bullet alive while it is
    // removed.
    for (Bullet* bullet : std::exchange(bullets, {})) bullet->removeBullet();
    playTimeMilestone = player().addPlayTime(static_cast<int>(stageTime));
    setPause(true);
}

}  // namespace game

// The tutorial field's set-up and loop, and the means by which its script holds the battle and points at things.
#include "modes/tutorial_field_layer.h"

#include <algorithm>

#include "app/screen.h"
#include "app/ui/hold.h"
#include "battle/soul.h"
#include "modes/tutorial_menu_layer.h"
#include "modes/tutorial_text_layer.h"

namespace game {
namespace {

constexpr int kWaveCount = 3;
constexpr int kFirstWaveSize = 6;
constexpr int kSkipBonusBase = 60;

// The corners of the part of the screen that is well clear of the dialogue and the controls.
constexpr Point kClearFrom{150, 240};
constexpr Point kClearTo{810, 360};

}  // namespace

TutorialFieldLayer::TutorialFieldLayer() {
    bringInStandInHero();
    waveCount = kWaveCount;
    wavePlan = rules::WavePlan(kWaveCount);
    skipBonusBase = kSkipBonusBase;
    // Keeps the ordinary waves back until startWaves() turns it on, once the script is through.
    isSpawning = false;
    openSouls = rules::tutorialMixTargets();

    loadTexts("strings_scenario");
    buildMap();
    addFurniture();
    targetArrow = add(make<Sprite>("item_sam.png"), {.scale = 1.5f, .visible = false});
    targetArrow->setRotation(-90);
    placeHero();
    FieldWorld::moveBody(hero->physicsBody, kHeroStart);
    centreOn(kHeroStart);
    startLoop();
    playMusicIfEnabled("snd_map_1.mp3");
}

/// Everybody plays the tutorial with a beginner, whatever they own.
void TutorialFieldLayer::bringInStandInHero() {
    Player& profile = player();
    const bool isSecondSlotOpen = profile.auraSlots[1] != rules::kLockedAuraSlot;
    profile.initHero(profile.heroId);
    profile.standInHero = true;
    // A player who has no hero yet gets this back from the stand-in, not from the save.
    if (isSecondSlotOpen) profile.auraSlots[1] = rules::kNoAura;
    profile.setHeroAuraStat();
}

// Souls move and the script runs even while isPaused is set, because holdBattle() freezes the
// fight in the middle of a lesson. Only the menu's own pause stops the script. Everything below
// the return, stageTime included, stands still during a hold.
void TutorialFieldLayer::soulSchedule(float dt) {
    moveSouls(dt);
    if (isScripted && !menuLayer->isPaused) runScript();
    if (isGameOver || isPaused) return;
    stageTime += kFrameTick;
    if (isScripted) {
        spawnScriptedEnemy(dt);
    } else {
        regenerateMana(dt);
        if (!runWaves(dt)) return;
    }
    letSoulsAttack(dt);
    updateEnemies(dt);
    checkForLoss();
}

// Replaces whatever is left of an earlier batch; it does not add to it.
void TutorialFieldLayer::sendEnemies(rules::EnemyKind kind, int count) {
    scriptedKind = kind;
    scriptedEnemiesLeft = count;
    spawnTimer = 0;
}

void TutorialFieldLayer::spawnScriptedEnemy(float dt) {
    // The count is tested first, so the spawn timer is not consulted while nobody is waiting to
    // come.
    if (scriptedEnemiesLeft == 0 || !isSpawnDue(dt)) return;
    --scriptedEnemiesLeft;
    sendDownTheRoad(*addEnemy(scriptedKind, false, false));
}

void TutorialFieldLayer::startWaves() {
    prepareWaves();
    enemiesPerWave = kFirstWaveSize;
    spawnTimer = 0;
    isSpawning = true;
}

// The script's means

TutorialMenuLayer& TutorialFieldLayer::controls() const {
    // Holds because TutorialScene assembles this field with a TutorialMenuLayer.
    return static_cast<TutorialMenuLayer&>(*menuLayer);
}

TutorialTextLayer& TutorialFieldLayer::dialogue() const {
    return static_cast<TutorialTextLayer&>(*tutorialTextLayer);
}

// Also -1 once endScript() has dropped the dialogue, so comparisons with a line need isScripted
// beside them.
int TutorialFieldLayer::line() const {
    return tutorialTextLayer ? dialogue().lineIndex : -1;
}

// Place 0 is filled before the player summons anyone, which is why AwaitSummon waits for a size of
// 2.
Soul& TutorialFieldLayer::firstSoul() const {
    return *souls.at(1);
}

// Hides the arrow and the pointer, so a caller that wants a mark for the next step must set it
// after this call, as longClickSchedule() does.
void TutorialFieldLayer::completeTask() {
    advance();
    targetArrow->setVisible(false);
    controls().cover->setVisible(false);
    dialogue().pointer->setVisible(false);
    dialogue().nextScene();
}

void TutorialFieldLayer::holdBattle() {
    setPause(true);
    // Undoes part of the pause just set: this layer has to run on, or neither the script nor its
    // after() timers would get any further.
    resume();
    targetArrow->resume();
    menuLayer->soulPanel->resume();
    for (Soul* soul : souls) holdBranch(*soul, false);
}

void TutorialFieldLayer::coverField() {
    // A gesture under way is dropped first, since the cover only keeps new touches out.
    abandonTouch();
    clearSelection();
    menuLayer->raiseSoulPanel();
    controls().cover->setVisible(true);
}

void TutorialFieldLayer::pointAt(Point onScreen, float scaleX, float scaleY) {
    Sprite& pointer = *dialogue().pointer;
    pointer.setPosition(onScreen);
    pointer.setScale(scaleX, scaleY);
    pointer.setVisible(true);
}

void TutorialFieldLayer::showArrow(Point point, int z) {
    // Without this, each call would add another endless bounce to the one before.
    targetArrow->stopAllActions();
    targetArrow->setPosition(point);
    targetArrow->setZ(z);
    targetArrow->setVisible(true);
    targetArrow->run(forever(jumpBy(0.5f, {0, 0}, 10)));
}

void TutorialFieldLayer::bringIntoView(Point point) {
    const Point seen = toScreen(point);
    // A point seen at {100, 400} is wanted at {150, 360}, so the field moves by {50, -40}. A point
    // already inside the clear part gives no movement.
    const Point wanted{std::clamp(seen.x, kClearFrom.x, kClearTo.x), std::clamp(seen.y, kClearFrom.y, kClearTo.y)};
    if (wanted != seen) run(ease(Ease::SineInOut, moveTo(0.3f, keptOnMap(position() + wanted - seen))));
}

}  // namespace game

// The tutorial's script. Taps on the dialogue are switched off wherever a line asks for something, so that only doing
// it leads on. The steps that wait for a gesture on the field are completed in tutorial_field_touch.cpp.
#include "app/screen.h"
#include "app/ui/portrait.h"
#include "app/ui/soul_sheets.h"
#include "battle/soul.h"
#include "modes/tutorial_field_layer.h"
#include "modes/tutorial_menu_layer.h"
#include "modes/tutorial_text_layer.h"

namespace game {

using namespace tutorial;

namespace {

constexpr int kDialogueZ = 100;
constexpr Point kArrowLift{0, 60};
/// The top of the bend where the first fights are seen.
constexpr Point kRoadBend{270, 240};
constexpr Point kCoinPlace{300, 200};
// Their number is tied to the script: six friends raise the line from FriendsLine, 22, to
// LastLine, 28.
constexpr rules::SoulKind kFriends[] = {0, 0, 1, 1, 2, 2};
constexpr int kCrowdSize = 3;
constexpr rules::EnemyKind kScout = 0;
constexpr rules::EnemyKind kBrute = 1;

}  // namespace

/// Whether what the present step waits for has happened, as far as the loop watches for it.
bool TutorialFieldLayer::isStepDone() const {
    // The steps missing here are moved on by others: gestures on the field, the chart button, the
    // used item, or actOnLine() for AwaitSecondSummonLine. AwaitLastLine never gets here, as
    // runScript() hands it to finishLesson().
    switch (tutorialStep()) {
        case AwaitOpening: return stageTime >= 1;
        case AwaitSummonLine: return line() == SummonLine;
        case AwaitSummon: return souls.size() >= 2;
        case AwaitManaLine: return line() == ManaLine;
        case AwaitPickUpLine: return line() == PickUpLine;
        case AwaitRingLine: return line() == RingLine;
        case AwaitEnemyLine: return line() == EnemyLine;
        case AwaitSecondSummon: return souls.size() >= 3;
        case AwaitMixLine: return line() == MixLine;
        // Two summoned souls make the size 3; mixing them into one brings it back to 2.
        case AwaitMix: return souls.size() == 2;
        case AwaitChartClosed: return !isPaused;
        case AwaitCrowdLine: return line() == CrowdLine;
        case AwaitItemLine: return line() == ItemLine;
        default: return false;
    }
}

// Called from soulSchedule() and takes at most one step per call. A line step is due as soon as
// its line begins, whereas actOnLine() waits until the line is typed out.
void TutorialFieldLayer::runScript() {
    // The item's fury counts one step more when it runs out.
    if (tutorialStep() >= AwaitLastLine) return finishLesson();
    if (!isStepDone()) return;

    // Cases that break go on to advance() below. Those that return have gone through
    // completeTask(), which advances by itself; doing both would skip a step.
    switch (tutorialStep()) {
        case AwaitOpening: openDialogue(); break;
        case AwaitSummonLine:
        // Switched off while the line is still being typed, so that a tap cannot carry the player
        // past the task that actOnLine() sets at its end.
        case AwaitItemLine: dialogue().setTouchEnabled(false); break;
        case AwaitSummon:
        case AwaitSecondSummon: dialogue().setTouchEnabled(true); return completeTask();
        case AwaitManaLine:
            coverField();
            controls().setManaBlinking(true);
            break;
        case AwaitPickUpLine: askForPickUp(); break;
        case AwaitRingLine: showMoveRing(); break;
        case AwaitEnemyLine: showFirstEnemy(); break;
        case AwaitMixLine: askForMix(); break;
        // Ends the hold that nextScene() began after the first enemy. AwaitChartClosed needs this,
        // as it takes a cleared isPaused to mean that the chart is shut.
        case AwaitMix: setPause(false); return completeTask();
        case AwaitChartClosed:
            controls().setChartEnabled(false);
            dialogue().setVisible(true);
            return completeTask();
        case AwaitCrowdLine: showCrowd(); break;
    }
    advance();
}

void TutorialFieldLayer::actOnLine(int typedLine) {
    switch (typedLine) {
        case SummonLine: askForSummon(30); break;
        case SecondSummonLine:
            askForSummon(25);
            // isStepDone() does not watch AwaitSecondSummonLine, so the step is taken here, after
            // which the loop waits for the soul.
            advance();
            break;
        case ChartLine:
            coverField();
            controls().setChartEnabled(true);
            pointAt(menuLayer->chartButton->position(), 0.85f, 0.45f);
            break;
        case ItemLine: askForItem(); break;
        case CoinLine:
            coin = addDrop({.value = 5, .size = 1}, kCoinPlace, false);
            bringIntoView(kRoadBend);
            break;
        case CollectLine:
            dialogue().setTouchEnabled(false);
            // The coin may have been picked up before this line, in which case there is nothing to
            // point at.
            if (coin && coin->isRunning()) showArrow(coin->position() + kArrowLift, depth::kEffects);
            break;
        case FriendsLine: callFriends(); break;
    }
}

// Runs from the timers of showMoveRing(), showFirstEnemy() and showCrowd(). By then runScript()
// has advanced, so the step tested here is the one after the scene just watched: AwaitEnemyLine
// after the ring, AwaitSkill after the crowd.
void TutorialFieldLayer::nextScene() {
    dialogue().nextScene();
    if (isAt(AwaitEnemyLine)) return;  // That line is spoken over the running battle.
    holdBattle();
    isAt(AwaitSkill) ? askForSkill() : dialogue().setTouchEnabled(true);
}

void TutorialFieldLayer::openDialogue() {
    // The new layer starts its first line while being built; line() stays at -1 until this
    // assignment.
    tutorialTextLayer = parent()->add(make<TutorialTextLayer>(*this), {.z = kDialogueZ});
}

/// The mana is enough for one soul and no more.
void TutorialFieldLayer::askForSummon(float mana) {
    dialogue().setTouchEnabled(false);
    coverField();
    controls().setMana(mana);
    pointAt({45, 43}, 0.7f, 0.7f);
}

void TutorialFieldLayer::askForPickUp() {
    dialogue().setTouchEnabled(false);
    // Takes back the blinking and the cover that the mana line brought, since the player now has
    // to reach the field.
    controls().setManaBlinking(false);
    controls().cover->setVisible(false);
    centreOn(kHeroStart);
    selectSoul(firstSoul());
    refreshStatBack();
    showArrow(firstSoul().position() + kArrowLift, depth::kEffects);
}

void TutorialFieldLayer::showMoveRing() {
    dialogue().setTouchEnabled(false);
    bringIntoView(firstSoul().position());
    showMoveMark(firstSoul());

    Node& ring = *firstSoul().child(kMoveMarkTag);
    // Built before the ring is changed, because it reads the opacity and scale to end on. A ring
    // of scale 1 starts at 3 and closes to 1. It shows after 2 seconds and is closed at 2.5, which
    // leaves 2 more to look at it before the next line.
    const Action closeIn = together(fadeTo(0.5f, ring.opacity()), scaleTo(0.5f, ring.scaleX(), ring.scaleY()));
    ring.setScale(3 * ring.scaleX(), 3 * ring.scaleY());
    ring.setOpacity(0);
    ring.run(sequence(wait(2), fadeIn(0), closeIn));
    after(4.5f, [this] { nextScene(); });
}

void TutorialFieldLayer::showFirstEnemy() {
    bringIntoView(kRoadBend);
    sendEnemies(kScout, 1);
    after(5, [this] { nextScene(); });
}

void TutorialFieldLayer::askForMix() {
    dialogue().setTouchEnabled(false);
    // The battle is still held here, yet the player has to tap souls on the field.
    setTouchEnabled(true);
    showArrow(firstSoul().position() + kArrowLift, depth::kEffects);
    // Aims at the arrow and not at the soul, so that the mark 60 above it is in the clear as well.
    bringIntoView(targetArrow->position());
}

void TutorialFieldLayer::chartOpened() {
    // The chart can also be opened at other times, such as during the waves, when the dialogue is
    // gone.
    if (!isAt(AwaitChart)) return;
    dialogue().setVisible(false);
    advance();
}

void TutorialFieldLayer::showCrowd() {
    bringIntoView(kRoadBend);
    sendEnemies(kBrute, kCrowdSize);
    after(6, [this] { nextScene(); });
}

void TutorialFieldLayer::askForSkill() {
    setTouchEnabled(true);
    showArrow(kSkillSpot, depth::kEffects);
    bringIntoView(kRoadBend);
    // The lesson does not wait for the skill to recharge.
    menuLayer->skillGauge->setPercent(100);
    menuLayer->doneSkill();
    pointAt(menuLayer->skillButton->boundingBox().center(), 0.8f, 0.8f);
}

// releaseSkill() calls this before the base class lets the skill go, so the battle is running
// again and a fresh crowd is on order by then.
void TutorialFieldLayer::skillUsed() {
    setPause(false);
    sendEnemies(kBrute, kCrowdSize);
    // Stays at 100 until endScript() sets it to 40.
    menuLayer->dropChance = 100;
    dialogue().setTouchEnabled(true);
    completeTask();
}

void TutorialFieldLayer::askForItem() {
    holdBattle();
    coverField();
    // One is put in the profile in memory, so that the lesson works whatever the player owns.
    player().campaignItems[rules::ItemFatalMode] = 1;
    menuLayer->fillItemSlot(rules::ItemFatalMode, "item0_2.png");
    pointAt({720, 40}, 0.7f, 0.7f);
}

void TutorialFieldLayer::itemUsed() {
    setPause(false);
    dialogue().setTouchEnabled(true);
    completeTask();
}

/// The friends belong to the field, so that all six come even when taps end the dialogue before them.
void TutorialFieldLayer::callFriends() {
    hero->setAnimation(spawnAnimationName(hero->kind), true);
    playEffectIfEnabled("snd_spawn.mp3");
    // The friends come at 0.5, 0.7 and so on up to 1.5 seconds.
    float delay = 0.5f;
    for (const rules::SoulKind kind : kFriends) {
        after(delay, [this, kind] { subSpawnSouls(kind); });
        delay += 0.2f;
    }
}

void TutorialFieldLayer::subSpawnSouls(rules::SoulKind kind) {
    spawnSouls(kind, false);
    // Taps may have ended the script before the last friends come. The dialogue is then gone and
    // must not be touched.
    if (isScripted) ++dialogue().lineIndex;
}

void TutorialFieldLayer::finishLesson() {
    // At or beyond, not equal: taps and arriving friends both raise the line.
    if (line() >= LastLine) return endScript();
    if (!coin || !coin->isRunning()) targetArrow->setVisible(false);
    // Watched for rather than told by the touch, since the coin may be gone before its line asks for it.
    if (line() == CollectLine && dialogue().isLineComplete && drops.empty()) {
        dialogue().setTouchEnabled(true);
        completeTask();
    }
}

void TutorialFieldLayer::endScript() {
    dialogue().removeFromParent();
    tutorialTextLayer = nullptr;
    unloadPortraitSheets();
    // From here secondsToWave is a countdown again and no longer a step, so isAt() has to answer
    // false before the waves start.
    isScripted = false;
    startWaves();

    menuLayer->dropChance = 40;
    menuLayer->speedButton->setVisible(true);
    controls().setChartEnabled(true);
    // Stored as soon as the lessons are over, so the outcome of the waves has no bearing on it.
    settings().setBool(setting::kTutorialDone, true);
    settings().flush();
}

}  // namespace game

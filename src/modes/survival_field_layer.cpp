// The arena, and a frame of the run: the clock, the summons and the enemies on their lane.
#include "modes/survival_field_layer.h"

#include "app/recording.h"
#include "app/screen.h"
#include "app/ui/hold.h"
#include "app/ui/intro_panel.h"
#include "app/ui/soul_sheets.h"
#include "battle/enemy.h"
#include "battle/soul.h"
#include "modes/survival_menu_layer.h"

namespace game {
namespace {

/// Whoever has just got this far has never seen survival.
constexpr rules::Stage kFirstBonusFrontier{0, 10};
/// What the clock advances by at plain speed, in seconds.
constexpr float kClockStep = 0.04f;
/// Every so many seconds pay a ticket.
constexpr int kMilestoneSeconds = 120;

}  // namespace

SurvivalFieldLayer::SurvivalFieldLayer()
    : showIntro(rules::isBonusStage(player().gameMode) && player().frontier() == kFirstBonusFrontier),
      nextMilestone(kMilestoneSeconds) {
    soulSpawnInterval = rules::soulSpawnIntervalOf(player());
    openRegisteredSouls();
    loadTexts("strings_survival");
    layGround(formatted("map_sur_%d.jpg", rules::survivalMapOf(player().gameMode) + 1));
    for (const rules::Box& wall : rules::laneWalls()) world.addObstacle(wall);
    addFurniture();
    placeHero();
    startLoop();
    // While the intro is due, music and recording wait for menuBackCallback, so the recording
    // starts with the play and not with the panel.
    if (!showIntro) startMusicAndRecording();
}

SurvivalMenuLayer& SurvivalFieldLayer::controls() const {
    return static_cast<SurvivalMenuLayer&>(*menuLayer);
}

void SurvivalFieldLayer::startMusicAndRecording() {
    playMusicIfEnabled("snd_map_survival.mp3");
    sendRecord(RecordCommand::Start);
}

void SurvivalFieldLayer::openIntro() {
    // menuBackCallback, which the panel gets as its close action, undoes these three steps in the
    // same order. A step added here needs its counterpart there, or the run goes on with the menu
    // half shut off.
    setPause(true);
    player().runningMenuLayer = nullptr;
    menuLayer->setBackKeyEnabled(false);

    const auto close = [this] { menuBackCallback(); };
    auto* intro = menuLayer->add(
        make<IntroPanel>("tuto_survival.png", texts["survival"], texts["survival_detail"], close), {.z = 5});
    intro->addNote(texts["survival_1"], 25, {129, 540}, {192, 70});
    intro->addNote(texts["survival_2"], 22, {482, 537}, {340, 64});
    intro->addNote(texts["survival_3"], 22, {216, 83}, {372, 64});
}

void SurvivalFieldLayer::menuBackCallback() {
    setPause(false);
    player().runningMenuLayer = menuLayer;
    menuLayer->setBackKeyEnabled(true);
    startMusicAndRecording();
}

// A frame

void SurvivalFieldLayer::soulSchedule(float dt) {
    // The exchange clears the flag as it reads it, so the intro opens in the first frame alone,
    // and that frame ends before anything has moved.
    if (std::exchange(showIntro, false)) return openIntro();
    moveSouls(dt);
    // The end of a pause lets everything go on at the chosen speed, so these two are seen to in every frame.
    for (Enemy* enemy : enemies) hold(*enemy->body, menuLayer->isTimeStopped && enemy->isAlive);
    if (isContinueOffer) director().setTimeScale(1);
    if (standsStill()) return;

    runSeconds += kFrameTick;
    collectDropsAutomatically();
    if (!isRunStarted) return countDownToStart(dt);
    runClock(dt);
    runSummons(dt);
    if (!menuLayer->isTimeStopped) runSpawns(dt);
    // Asked a second time because runSpawns ends in testForLoss: what held at the top of the frame
    // may have changed, and then neither souls nor enemies should act any more.
    if (standsStill()) return;
    letSoulsAttack(dt);
    updateEnemies(dt);
}

bool SurvivalFieldLayer::standsStill() const {
    return isGameOver || isPaused || isContinueOffer || isMeteorFalling;
}

void SurvivalFieldLayer::countDownToStart(float dt) {
    // The count starts at 5 and the run at the first value below 1, so about four seconds pass.
    // That is when the second word of the start banner in SurvivalMenuLayer appears. The items,
    // locked by that layer's constructor, open here.
    startCountdown -= dt;
    if (startCountdown >= 1) return;
    isRunStarted = true;
    menuLayer->setItemsEnabled(true);
}

void SurvivalFieldLayer::runClock(float dt) {
    // The step grows with the game speed: 0.04 at time scale 1, 0.08 at 2. What is left over stays
    // for the next frame: 0.05 gathered at plain speed counts 0.04 and keeps 0.01.
    const float step = kClockStep * director().timeScale();
    clockAccumulator += dt;
    if (clockAccumulator < step) return;
    clockAccumulator -= step;
    countTime(step);
}

void SurvivalFieldLayer::countTime(float step) {
    stageTime += step;
    // Hundredths, cut off and not rounded: 12.5 seconds give 1250. It is worked out afresh from
    // stageTime, so the cuts don't add up.
    score = static_cast<int>(stageTime * 100);
    controls().showTime(score);
    if (static_cast<int>(stageTime) < nextMilestone) return;
    // On the controls, the end of the run would hold the notice for good, and with it every message box.
    player().timeSuccess(*parent(), nextMilestone / 60, texts["min_success1"], texts["min_success2"]);
    // Moving the mark on makes each milestone count once. The first is 120 seconds, reported as 2
    // minutes, and the next is 240, reported as 4.
    nextMilestone += kMilestoneSeconds;
}

// Souls

void SurvivalFieldLayer::runSummons(float dt) {
    // The timer runs down only while it is above zero. With the field full it rests there, and the
    // summons come in the first frame that has room. The bar shows the part already waited: 2
    // seconds left of 8 fill it to 0.75.
    if (soulSpawnTimer > 0) {
        soulSpawnTimer -= dt;
        menuLayer->setManaBar(1 - soulSpawnTimer / soulSpawnInterval);
    }
    if (soulSpawnTimer <= 0 && std::ssize(souls) < rules::kSoulLimit) summonSouls();
}

void SurvivalFieldLayer::summonSouls() {
    // Added, not assigned, so time below zero shortens the next wait. If a mana producer's half
    // interval takes an 8 second timer from 1 to -3, the next wait is 5.
    soulSpawnTimer += soulSpawnInterval;
    showSummoning();
    // The exchange spends the bonus, so a single summons gets it and later ones count with 0.
    const int count = rules::summonSize(std::exchange(menuLayer->spawnBonus, 0), static_cast<int>(souls.size()));
    for (int i = 0; i < count; ++i) {
        // The kind is rolled now and captured by value, while the soul itself comes later: the
        // first after 0.5 seconds, the second after 0.7, the third after 0.9.
        const rules::SoulKind kind = rules::rollSurvivalSoul(player(), randomBelow);
        after(0.5f + 0.2f * static_cast<float>(i), [this, kind] { subSpawnSouls(kind); });
    }
    // An open mix panel should count the newcomers.
    after(1.2f, [this] {
        if (upgradeLayer) menuTreeCallback();
    });
}

void SurvivalFieldLayer::showSummoning() {
    playEffectIfEnabled("snd_spawn.mp3");
    hero->setAnimation(spawnAnimationName(hero->kind), true);
}

void SurvivalFieldLayer::subSpawnSouls(rules::SoulKind kind) {
    // A delayed summons can come due after the run has ended, and must then add nobody.
    if (!isGameOver) spawnSouls(kind, false);
}

// Enemies

void SurvivalFieldLayer::runSpawns(float dt) {
    spawnTimer -= dt;
    if (spawnTimer > 0) return;

    const rules::SurvivalSpawn spawn = waves.next();
    spawnTimer = spawn.secondsToNext;
    // A boss comes alone, on either leg by chance, after the warning layer has flashed twice.
    // Other spawns send one enemy down each leg, so they add two to the count at a time.
    if (spawn.isBoss) {
        menuLayer->warningLayer->run(repeat(2, sequence(fadeTo(0.2f, 150), fadeTo(0.2f, 0))));
        sendOntoLane(spawn, randomBelow(2) == 1 ? rules::LegUp : rules::LegDown);
    } else {
        sendOntoLane(spawn, rules::LegDown);
        sendOntoLane(spawn, rules::LegUp);
    }
    testForLoss();
}

void SurvivalFieldLayer::sendOntoLane(const rules::SurvivalSpawn& spawn, rules::SurvivalLeg leg) {
    Enemy& enemy = *addEnemy(spawn.kind, spawn.isBoss, spawn.isElite);
    enemy.setHitPoints(spawn.hitPoints);
    if (spawn.scale) enemy.body->setScale(*spawn.scale);
    // One of five tracks, from -2 to 2, so that enemies don't all walk in single file. It has to
    // be set before laneEntrance reads it below.
    enemy.laneOffset = randomBelow(5) - 2;
    enemy.pathIndex = leg;
    enemy.setMirrored(rules::facesRightOn(leg));
    enemy.moveWithShadow(toPoint(rules::laneEntrance(leg, enemy.laneOffset).at));
}

void SurvivalFieldLayer::walkEnemy(Enemy& enemy, float dt) {
    if (menuLayer->isTimeStopped) return;
    const Point aboveFeet{0, enemy.halfWidth};
    // The lane rules reckon with the place at the feet, so the lift is taken off first and put
    // back after the step; otherwise it would build up frame by frame. Speed is a distance per
    // frame tick, so a frame twice as long moves the enemy twice as far.
    const rules::LaneStep step = rules::walkLane({toPlace(enemy.position() - aboveFeet), enemy.pathIndex},
                                                 enemy.getCurSpeed() * dt / kFrameTick, enemy.laneOffset);
    // A step can turn a corner, so leg and facing come from its result.
    enemy.pathIndex = step.leg;
    enemy.setMirrored(rules::facesRightOn(step.leg));
    enemy.moveWithShadow(toPoint(step.at) + aboveFeet);
}

bool SurvivalFieldLayer::walksVertically(const Enemy& enemy) const {
    return rules::isVerticalLeg(enemy.pathIndex);
}

}  // namespace game

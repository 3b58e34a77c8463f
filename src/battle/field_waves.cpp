// Waves: enemies come one by one, then a countdown runs, which the player may skip for gold once the field is empty.

#include "app/player.h"
#include "app/ui/sounds.h"
#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"

namespace game {

void FieldLayer::prepareWaves() {
    enemiesPerWave = rules::firstWaveSize(playedStage());
    spawnTimer = 8;
    windUpCountdown();
}

void FieldLayer::windUpCountdown() {
    secondsToWave = rules::countdownAfter(playedStage(), wave);
    // The extra second lets the first number stand for a full second. From 10 the timer starts at
    // 11, 9 is shown once it falls below 10, and the wave starts below 1, ten seconds after the
    // start.
    waveTimer = static_cast<float>(secondsToWave + 1);
}

int FieldLayer::skipBonus() const {
    return rules::skipBonus(secondsToWave, rules::waveDelay(playedStage(), wave), skipBonusBase);
}

// Goes through three states: enemies are coming, the countdown is running, or the last wave is out
// and the field must be emptied. It returns false when a new wave has just begun or the game is
// over.
bool FieldLayer::runWaves(float dt) {
    if (isSpawning) {
        if (isSpawnDue(dt)) spawnEnemy();
        return true;
    }
    if (wave < waveCount) return countDown(dt);
    if (enemyCount < 1) winStage();
    // Read after winStage, so a game that ends in that call is seen at once.
    return !isGameOver;
}

bool FieldLayer::isSpawnDue(float dt) {
    spawnTimer -= dt;
    if (spawnTimer > 0) return false;
    // Up to 0.3 s is added in steps of a tenth, so that the enemies do not march in an even row.
    spawnTimer = spawnInterval() + 0.1f * static_cast<float>(randomBelow(4));
    return true;
}

void FieldLayer::spawnEnemy() {
    const rules::Spawn spawn = rules::chooseSpawn(playedStage(), wavePlan, wave, spawnedCount, enemiesPerWave);
    Enemy* enemy = addEnemy(spawn.kind, spawn.isBoss, spawn.isElite);
    enemy->baseSpeed *= spawn.speedFactor;
    enemy->speed *= spawn.speedFactor;
    sendDownTheRoad(*enemy);
    ++spawnedCount;

    // An enemy that comes with a warning ends the spawning at once, even if the wave's number has
    // not been reached.
    if (spawn.warningFlashes > 0) {
        isSpawning = false;
        announceBoss(spawn.warningFlashes);
    } else if (spawnedCount >= enemiesPerWave) {
        isSpawning = false;
        spawnedCount = 0;
        // After the last wave there is nothing to count down to.
        if (wave < waveCount) showCountdown(rules::announcedDelay(playedStage(), wave));
    }
}

void FieldLayer::announceBoss(int flashes) {
    if (playedStage().isStory()) playMusicIfEnabled("snd_map_boss.mp3");
    // Each flash takes 0.6 s, so three of them last 1.8 s, and the layer ends fully clear.
    menuLayer->warningLayer->run(repeat(flashes, sequence(fadeTo(0.3f, 150), fadeTo(0.3f, 0))));
}

void FieldLayer::showCountdown(int seconds) {
    menuLayer->nextWaveLabel->setText(formatted("%s%d%s", texts["next_wave1"], seconds, texts["next_wave2"]));
    menuLayer->setSkipBonus(skipBonus());
}

bool FieldLayer::countDown(float dt) {
    waveTimer -= dt;
    // The number drops by one per call at most. After a long frame the following calls catch up,
    // so no number is passed over.
    if (secondsToWave > 0 && static_cast<int>(waveTimer) < secondsToWave) showCountdown(--secondsToWave);
    if (secondsToWave == 0) {
        startNextWave();
        return false;
    }
    // The skip is offered once per countdown, when the field is first empty; startNextWave takes
    // it back.
    if (!isSkipOffered && enemyCount == 0) {
        isSkipOffered = true;
        menuLayer->skipButton->setVisible(true);
    }
    return true;
}

void FieldLayer::startNextWave() {
    // The size is worked out from the wave that is ending, so it comes before the increment.
    // windUpCountdown below needs the new number.
    enemiesPerWave = rules::nextWaveSize(playedStage(), wave, enemiesPerWave);
    ++wave;
    spawnTimer = 2;
    isSpawning = true;
    isSkipOffered = false;
    windUpCountdown();

    menuLayer->nextWaveLabel->setText("");
    menuLayer->skipButton->setVisible(false);
    menuLayer->waveLabel->setText(std::to_string(wave));
    menuLayer->flashLayer->run(repeat(2, sequence(fadeTo(0.1f, kOpaque), fadeTo(0.1f, 100))));
    if (playedStage().isGate()) moveCovers();
    // A pathMode of 0 is left alone; otherwise the road changes with every wave.
    if (pathMode > 0) switchRoad();
}

void FieldLayer::moveCovers() {
    playEffectIfEnabled("snd_damage.mp3");
    topCovers = rules::moveCovers(topCovers, randomBelow);
    bottomCovers = rules::moveCovers(bottomCovers, randomBelow);
    menuLayer->placeCovers(topCovers.covered(), bottomCovers.covered());
}

void FieldLayer::switchRoad() {
    pathMode = pathMode == 1 ? 2 : 1;
    // pathMode flips in either case, and findFreePlace reads it. Only a map with swapping roads
    // also blocks one of them and changes its picture.
    if (layout->roads != rules::Roads::Swapping) return;
    world.blockOnlyRoad(pathMode);
    // The overlay and the map fade in opposite directions over the same half second, so one
    // picture melts into the other.
    mapOverlay->run(fadeTo(0.5f, pathMode == 1 ? kOpaque : 0));
    mapSprite->run(fadeTo(0.5f, pathMode == 1 ? 0 : kOpaque));
}

}  // namespace game

/*
 * Decides which enemies a stage sends, in what number and at what intervals. planWaves fills a
 * table of codes once per stage, and chooseSpawn then turns one slot of it into a Spawn. The final
 * stage has no plan: chooseSpawn hands it to citadelSpawn, which follows a fixed pattern. Waves
 * count from 1 and spawns within a wave from 0.
 */
#include "rules/waves.h"

#include <algorithm>

#include "rules/enemies.h"

namespace rules {
namespace {

constexpr int kLands = kLandEnemyCount / kEnemyGrades;

/// How many slots of a wave a code takes: perStage x stage + perWave x row - offset.
struct Fill {
    int code;
    float perStage;
    float perWave;
    float offset;
    int firstStage;
};

constexpr Fill kFills[] = {
    {1, 0.4f, 2.5f, 2, 0},   {2, 0.35f, 1.7f, 5, 0},  {3, 0.3f, 1.5f, 7, 1},   {4, 0.3f, 1.8f, 9, 10},
    {5, 0.3f, 1.7f, 11, 10}, {6, 0.3f, 1.5f, 13, 10}, {7, 0.3f, 1.3f, 15, 10},
};

// Grades of a citadel wave in order of arrival. firstWaveSize returns this length, so a longer or
// shorter pattern changes the wave size with it.
constexpr std::array kChapter6Pattern{0, 0, 1, 0, 1, 0, 2, 0, 1, 0, 2, 1, 3, 2, 3};

bool applies(const Fill& fill, Stage stage) {
    const bool sparesBeginners = fill.code == 2 && stage.chapter == 0 && stage.index <= 2;
    return stage.index >= fill.firstStage && !sparesBeginners;
}

Spawn planned(int land, int code) {
    // Codes from kEnemyGrades up wrap round to the same grades, as elites.
    return {.kind = enemyKind(land, code % kEnemyGrades), .isElite = code >= kEnemyGrades};
}

/// Each land in turn sends a plain wave, then a wave of quick elites that its boss closes.
Spawn citadelSpawn(Stage stage, int wave, int spawned) {
    if (wave >= waveCount(stage)) return {.kind = kFinalBoss, .isBoss = true, .warningFlashes = 5};
    // Two waves share a land: waves 1 and 2 use land 0, waves 3 and 4 land 1.
    const int kind = enemyKind((wave - 1) / 2, kChapter6Pattern.at(spawned));
    if (wave % 2 == 1) return {.kind = kind};
    if (spawned + 1 == std::ssize(kChapter6Pattern)) return {.kind = kind, .isBoss = true};
    return {.kind = kind, .isElite = true, .speedFactor = 1.3f};
}

}  // namespace

WavePlan planWaves(Stage stage, const Dice& roll) {
    if (stage.isFinal()) return {};
    WavePlan plan(waveCount(stage));
    float rowNumber = 0;
    for (auto& row : plan) {
        const int slots = static_cast<int>(row.size());
        for (const Fill& fill : kFills) {
            if (!applies(fill, stage)) continue;
            const float count =
                static_cast<float>(stage.index) * fill.perStage + rowNumber * fill.perWave - fill.offset;
            // Each fill starts at the front and overwrites the earlier ones, so their order in
            // kFills matters. At stage index 10 and row 4, code 2 takes 5 slots (3.5 + 6.8 - 5)
            // and code 3 then replaces the first 2. A negative count takes none.
            std::fill_n(row.begin(), std::clamp(static_cast<int>(count), 0, slots), fill.code);
        }
        // The fills leave the codes sorted with the highest in front; the swaps scatter them over
        // the wave.
        for (int& code : row) std::swap(code, row[roll(slots)]);
        ++rowNumber;
    }
    return plan;
}

Spawn chooseSpawn(Stage stage, const WavePlan& plan, int wave, int spawned, int waveSize) {
    // Has to come first, since the plan of a final stage is empty and at() would throw.
    if (stage.isFinal()) return citadelSpawn(stage, wave, spawned);
    const int code = plan.at(wave - 1).at(spawned);
    if (stage.isGate()) {
        const bool mixesTwoLands = wave == 1 || wave == kLands;
        // In a mixed wave, spawns 0 to 3 come from land 0 and 4 to 7 from land 1.
        return planned(mixesTwoLands ? spawned / 4 : wave % kLands, code);
    }
    // The whole second half of the last wave is bosses: of 9 spawns, those from number 4 on.
    if (stage.hasBoss() && wave == waveCount(stage) && spawned >= waveSize / 2) {
        const int grade = stage.index / 5;
        return {.kind = enemyKind(stage.chapter, grade), .isBoss = true, .warningFlashes = grade + 1};
    }
    return planned(stage.chapter, code);
}

int firstWaveSize(Stage stage) {
    return stage.isFinal() ? static_cast<int>(kChapter6Pattern.size()) : 8;
}

int nextWaveSize(Stage stage, int endedWave, int size) {
    if (!stage.isStory()) return size;
    // Grows by 1 after an odd wave and by 2 after an even one: 8, 9, 11, 12, 14.
    return size + (endedWave % 2 == 0 ? 2 : 1);
}

int waveDelay(Stage stage, int wave) {
    // The delay rises by one every two waves: 20, 20, 21, 21, 22.
    if (stage.isStory()) return 20 + (wave - 1) / 2;
    return stage.isFinal() && wave % 2 == 0 ? 35 : 25;
}

int countdownAfter(Stage stage, int wave) {
    // The final stage uses the delay of the wave before, so wave 3 gives 35 and wave 2 gives 25.
    // The maximum keeps wave 1 from asking for wave 0, which is even and would give 35.
    return waveDelay(stage, stage.isFinal() ? std::max(1, wave - 1) : wave);
}

int announcedDelay(Stage stage, int wave) {
    return stage.isFinal() && wave % 3 == 0 ? 35 : waveDelay(stage, wave);
}

}  // namespace rules

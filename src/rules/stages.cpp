/*
 * Works out a stage's length, skip pay, souls and covers from its place in the campaign. It keeps
 * no state: randomness comes from the dice passed in, and the caller hands the cover row of one
 * wave to `moveCovers` to get the next.
 */
#include "rules/stages.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace rules {
namespace {

constexpr Stage kStarSpiritStage{5, 9};
constexpr Stage kDragonStage{kFinalChapter, 0};

int thresholdsReached(int gate, std::initializer_list<int> thresholds) {
    return static_cast<int>(std::ranges::count_if(thresholds, [gate](int threshold) { return gate >= threshold; }));
}

}  // namespace

int rewardTenths(Stage stage, Stage frontier) {
    // Frontier {3, 2} and stage {2, 18} are 20 + 2 - 18 = 4 apart, which leaves 6 tenths. A stage
    // ahead of the frontier would get more than 10.
    const int behind = (frontier.chapter - stage.chapter) * kStagesPerChapter + frontier.index - stage.index;
    return 10 - std::min(behind, 9);
}

int waveCount(Stage stage) {
    if (stage.isGate()) return 10;
    if (stage.isFinal()) return 13;
    return static_cast<int>(std::lround((stage.chapter + 5 + stage.index * 0.25) * 0.5));
}

int skipBonusBase(Stage stage, Stage frontier) {
    if (!stage.isStory()) return 400;
    const int worth = (stage.chapter * 10 + 20) * stage.index + (stage.chapter * 70 + 70) * stage.chapter + 300;
    // At the frontier this is 12 percent: stage {2, 5} gives 920 * 12 * 10 / 1000 = 110.
    return worth * 12 * rewardTenths(stage, frontier) / 1000;
}

int skipBonus(int secondsLeft, int delay, int base) {
    // Dividing first would give 0 for any part of a countdown. `delay` must not be 0.
    return secondsLeft * base / delay;
}

std::vector<int> lentSouls(Stage stage) {
    if (stage == kStarSpiritStage) return {45};
    if (stage == kDragonStage) return {46, 42, 43, 44};
    return {};
}

std::vector<int> starterSouls(Stage stage, const Dice& roll) {
    constexpr int kBasicKinds = 3;
    if (stage == kStarSpiritStage) return {39, 40, 41};
    if (stage == kDragonStage) return {47, 48, 49};
    if (stage.chapter > 0) return {};
    // The first chapter introduces the six families, twice over.
    if (stage.index < 6) return {kBasicKinds + stage.index, roll(kBasicKinds)};
    if (stage.index < 12) return {kBasicKinds + stage.index - 6};
    return {roll(kBasicKinds)};
}

int topCoverCount(int gate) {
    return thresholdsReached(gate, {5, 15, 25, 35, 50});
}

int bottomCoverCount(int gate) {
    return 1 + thresholdsReached(gate, {10, 20, 30, 40});
}

CoverRow dealCovers(int count, const Dice& roll) {
    CoverRow row{.count = count};
    scramble(std::span(row.order), roll);
    return row;
}

CoverRow moveCovers(CoverRow row, const Dice& roll) {
    if (row.count == 0) return row;
    // Brings free buttons to the front and leaves the old covered ones in the last `count` places.
    // Two covers turn 0 1 2 3 4 5 into 2 3 4 5 0 1; four turn it into 4 5 2 3 0 1, where the
    // shuffle then picks which old buttons stay covered.
    for (size_t i = 0; i + row.count < row.order.size(); ++i) std::swap(row.order[i], row.order[i + row.count]);
    scramble(std::span(row.order).last(row.count), roll);
    return row;
}

}  // namespace rules

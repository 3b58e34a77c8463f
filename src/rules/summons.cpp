#include "rules/summons.h"

#include <algorithm>

namespace rules {
namespace {

// By line, price class and stage.
constexpr int kSpawnManaCosts[6][3][4] = {
    {{23, 40, 70, 115}, {20, 35, 60, 100}, {17, 30, 52, 85}},   // critical
    {{26, 45, 80, 130}, {23, 40, 70, 115}, {20, 35, 60, 100}},  // combo
    {{28, 48, 85, 140}, {25, 43, 75, 125}, {22, 38, 67, 110}},  // splash
    {{23, 40, 70, 115}, {20, 35, 60, 100}, {18, 32, 55, 90}},   // entangle
    {{17, 30, 52, 85}, {15, 27, 45, 75}, {13, 23, 38, 65}},     // slow
    {{20, 35, 60, 100}, {18, 32, 55, 90}, {16, 28, 48, 80}},    // poison
};

}  // namespace

int manaCost(int line, int spawnClass, int stage) {
    return kSpawnManaCosts[line][spawnClass][stage];
}

std::optional<SummonOffer> summonOffer(const Profile& profile, int button) {
    const int line = button % kSummonLineCount;
    const int stage = profile.spawnLineStages[line] - button / kSummonLineCount;
    // An odd line has no wisp of its own.
    if (stage < line % 2) return std::nullopt;
    return SummonOffer{summonedKind(line, stage), manaCost(line, spawnClass(profile.spawnLevels[line]), stage)};
}

SoulKind startItemSoul(const SummonLines& lineStages, const Dice& roll) {
    int line = roll(kSummonLineCount);
    const bool isLucky = roll(4) == 3;
    // Only odd lines are ever closed. Luck borrows the line before, which shares the closed line's wisp; without
    // luck that wisp is what comes.
    if (isLucky && lineStages[line] == kLineClosed) line -= line % 2;
    const SoulKind kind = summonedKind(line, std::max(lineStages[line], 0) + (isLucky ? 1 : 0));
    return kind >= elementSoul(0, 2) ? kind - kSoulsPerTier : kind;
}

}  // namespace rules

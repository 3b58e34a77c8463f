#include "rules/summons.h"

namespace rules {
namespace {

// By line, price class and stage.
constexpr int kManaCosts[6][3][4] = {
    {{23, 40, 70, 115}, {20, 35, 60, 100}, {17, 30, 52, 85}},   // critical
    {{26, 45, 80, 130}, {23, 40, 70, 115}, {20, 35, 60, 100}},  // combo
    {{28, 48, 85, 140}, {25, 43, 75, 125}, {22, 38, 67, 110}},  // splash
    {{23, 40, 70, 115}, {20, 35, 60, 100}, {18, 32, 55, 90}},   // entangle
    {{17, 30, 52, 85}, {15, 27, 45, 75}, {13, 23, 38, 65}},     // slow
    {{20, 35, 60, 100}, {18, 32, 55, 90}, {16, 28, 48, 80}},    // poison
};

}  // namespace

int manaCost(int line, int spawnClass, int stage) {
    return kManaCosts[line][spawnClass][stage];
}

}  // namespace rules

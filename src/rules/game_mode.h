// What is played or opened next.
#pragma once

namespace rules {

/// The order matters: screens ask for ranges, such as "everything up to the campaign".
enum class GameMode {
    TitleWithPopups = -2,
    Tutorial = -1,
    Campaign = 0,
    Survival1,
    Survival2,
    Survival3,
    BonusSurvival1,
    BonusSurvival2,
    BonusSurvival3,
    Puzzle,
    BonusPuzzle,
};

constexpr int kSurvivalMapCount = 3;

/// The survival run on `map` (0..2).
constexpr GameMode survivalMode(int map) {
    return static_cast<GameMode>(static_cast<int>(GameMode::Survival1) + map);
}

/// The campaign's bonus stage on survival map `map` (0..2).
constexpr GameMode bonusSurvivalMode(int map) {
    return static_cast<GameMode>(static_cast<int>(GameMode::BonusSurvival1) + map);
}

/// True for survival runs and for the bonus stages that borrow their maps.
constexpr bool isOnSurvivalMap(GameMode mode) {
    return mode >= GameMode::Survival1 && mode <= GameMode::BonusSurvival3;
}

constexpr bool isBonusStage(GameMode mode) {
    return (mode >= GameMode::BonusSurvival1 && mode <= GameMode::BonusSurvival3) || mode == GameMode::BonusPuzzle;
}

/// The map (0..2) of a mode that is played on a survival map.
constexpr int survivalMapOf(GameMode mode) {
    return isOnSurvivalMap(mode) ? (static_cast<int>(mode) - 1) % kSurvivalMapCount : 0;
}

}  // namespace rules

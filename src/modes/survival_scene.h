// The scene of a survival run, and of the campaign's bonus stages that are played on its maps.
#pragma once

#include "battle/game_scene.h"

namespace game {

class SurvivalScene : public BattleScene {
public:
    SurvivalScene();
};

}  // namespace game

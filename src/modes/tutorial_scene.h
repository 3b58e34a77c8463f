// The scene of the tutorial: the first stage with a stand-in hero, who explains the game before the waves begin.
#pragma once

#include "battle/game_scene.h"

namespace game {

class TutorialScene : public BattleScene {
public:
    TutorialScene();
};

}  // namespace game

// The scene of a battle: the field, and the controls over it.
#pragma once

#include "app/game.h"

namespace game {

class FieldLayer;
class MenuLayer;

/// What the campaign, survival and tutorial scenes have in common.
class BattleScene : public Scene {
protected:
    /// Loads the sheets and animations that every battle needs, and `itemSheet` for its items.
    explicit BattleScene(std::string_view itemSheet);

    /// The magic circle that the desert's heaviest enemy casts.
    static void loadMagicCircle();
    /// Links the two both ways and puts them on the scene.
    void assemble(const Ref<FieldLayer>& field, const Ref<MenuLayer>& controls);
};

/// The campaign stage that the profile names.
class GameScene : public BattleScene {
public:
    GameScene();
};

}  // namespace game

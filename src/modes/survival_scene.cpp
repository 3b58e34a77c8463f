/*
 * Puts a survival battle together from its own field and controls, the field being made first.
 */
#include "modes/survival_scene.h"

#include "modes/survival_field_layer.h"
#include "modes/survival_menu_layer.h"

namespace game {

SurvivalScene::SurvivalScene() : BattleScene("item_1") {
    loadMagicCircle();
    const auto field = make<SurvivalFieldLayer>();
    assemble(field, make<SurvivalMenuLayer>());
}

}  // namespace game

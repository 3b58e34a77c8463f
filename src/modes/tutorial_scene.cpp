#include "modes/tutorial_scene.h"

#include "modes/tutorial_field_layer.h"
#include "modes/tutorial_menu_layer.h"

namespace game {

TutorialScene::TutorialScene() : BattleScene("item_0") {
    // The field comes first: it brings in the hero whose gold and mana the controls show.
    const auto field = make<TutorialFieldLayer>();
    assemble(field, make<TutorialMenuLayer>());
    field->menuLayer->waveCountLabel->setText(std::to_string(field->waveCount));
}

}  // namespace game

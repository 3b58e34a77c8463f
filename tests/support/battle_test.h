// For tests that play a campaign battle.
#pragma once

#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"
#include "tests/support/game_test.h"

namespace game {

class BattleTest : public GameTest {
protected:
    /// Returns with the stage on screen, a second old. At the endless gate the stage's index is the gate.
    void openBattle(rules::Stage stage, const rules::SavedProfile& profile);
    /// The first play of that stage, with a fair profile.
    void openBattle(rules::Stage stage) { openBattle(stage, fairProfileAt(stage)); }

    [[nodiscard]] FieldLayer& field() const { return *game.find<FieldLayer>(); }
    [[nodiscard]] MenuLayer& controls() const { return *field().menuLayer; }
    /// Where a finger finds that node of the field.
    [[nodiscard]] Point onScreen(const Node& node) const { return field().toScreen(node.position()); }
};

}  // namespace game

// For tests that need a story at a certain line, wherever it is playing.
#pragma once

#include "tests/support/game_test.h"
#include "world/scenario_scene.h"

namespace game {

/// Taps the running story on in fast motion, until that line has begun or is being held back. False if it never does.
[[nodiscard]] inline bool hurryStoryTo(TestGame& game, int line) {
    const Ref<ScenarioScene> story = game.find<ScenarioScene>();
    if (!story) return false;
    const auto arrived = [&] { return story->currentLineIndex() >= line; };
    director().setTimeScale(60);
    while (game.until([&] { return arrived() || story->waitsForTap(); }, 2) && !arrived()) {
        game.down(kScreenCenter);
        director().setTimeScale(story->currentLineIndex() + 1 == line ? 1 : 60);
        game.up(kScreenCenter);
    }
    director().setTimeScale(1);
    return story->currentLineIndex() == line;
}

}  // namespace game

// The game as a whole: how it starts, pauses, resumes and ends.
#pragma once

#include "app/config.h"
#include "bridge/activity.h"
#include "engine/runtime.h"

namespace game {

/// Lives within the lifetime of the engine's runtime and of `host`, and leaves nothing behind.
class GameApplication final : public engine::Application {
public:
    GameApplication(Config settings, Activity& host);
    ~GameApplication() override;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    /// False when the saved game cannot be read; `Player::startupError` then says so.
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

/// Stretches the design screen over the window or shows it whole, as the stored setting says.
void applyScreenFit();

}  // namespace game

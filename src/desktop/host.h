// One run of the game on a desktop: the stand-in server, the engine, the activity and the application, made and ended
// in the right order.
#pragma once

#include <string>

#include "app/game_application.h"
#include "desktop/desktop_activity.h"
#include "server/stand_in_server.h"

namespace game {

class Host {
public:
    /// The options' data folder and language, where given, hold over those of `runtimeConfig`.
    Host(const Options& options, engine::RuntimeConfig runtimeConfig, Shell shell = {});
    ~Host();

    /// False when the game cannot start; `launchError` then says why.
    [[nodiscard]] bool launch() { return game.didFinishLaunching(); }
    [[nodiscard]] const std::string& launchError() const;

    engine::Runtime& runtime() { return engineRuntime; }
    engine::Application& application() { return game; }

private:
    std::unique_ptr<server::StandInServer> standIn;
    engine::Runtime engineRuntime;
    DesktopActivity desktopActivity;
    GameApplication game;
};

}  // namespace game

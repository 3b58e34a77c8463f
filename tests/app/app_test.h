// The fixture of the tests that start the game against a server of their own making.
#pragma once

#include <optional>

#include "tests/support/game_test.h"
#include "tests/support/scripted_server.h"

namespace game {

class AppTest : public testing::Test {
protected:
    static constexpr const char* kCheckValue = "abc123def456ghi";

    /// Makes the next start use a server that answers by `script`.
    void serve(ScriptedServer::Script script) {
        server.emplace(std::move(script));
        Config& config = game.options.game.config;
        config.serverUrl = server->url();
        config.caFile = server->caFile();
        config.check = kCheckValue;
    }

    /// The last thing that the start-up does is to take over the sound switches.
    [[nodiscard]] bool finishStartUp() {
        return game.until([] { return player().effectsOn; }, 10);
    }

    [[nodiscard]] bool start() {
        game.start();
        return finishStartUp();
    }

    /// An empty screen after the start-up, for trying one thing alone.
    Scene& openStage(const rules::SavedProfile& profile = profileAt({0, 3})) {
        game.open([] { return make<Scene>(); }, profile);
        return *director().runningScene();
    }

    std::optional<ScriptedServer> server;
    TestGame game;
};

}  // namespace game

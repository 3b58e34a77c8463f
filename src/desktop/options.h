// The game's settings, from the command line and the environment. Tools that run the game take the same ones.
#pragma once

#include <optional>
#include <string>

#include "app/config.h"

namespace CLI {
class App;
}

namespace game {

/// Who logs in to the social network.
struct Account {
    std::string id = "1000001";
    std::string name = "Player";
};

struct Options {
    /// Where the save, the stored settings and the stand-in server's data live. Empty: the host chooses.
    std::string dataDir;
    /// The device's number for the language that was asked for, if one was.
    std::optional<int> deviceLanguage;
    /// No server was named, so the host starts the stand-in and completes `config`.
    bool useStandInServer = true;
    Config config;
    Account account;
    std::string storeUrl;
    std::string socialPageUrl;
};

/// Makes `app` fill `options` when it parses.
void addGameOptions(CLI::App& app, Options& options);

}  // namespace game

// What the host decides for a run of the game: where the server and the web pages are.
#pragma once

#include <string>

namespace game {

struct Config {
    /// Scheme, host and port of the game server. Empty: there is none, and every request fails at once.
    std::string serverUrl;
    /// The certificates to trust instead of the system's.
    std::string caFile;
    /// The value that the server expects with profiles and scores. It is never logged.
    std::string check;
    /// Scheme, host and port of the social network's profile pictures. Empty: the game server has them.
    std::string pictureHost;
    std::string communityUrl;
    /// The scramble table that is handed to the activity. The game itself never uses it.
    std::string plainAlphabet;
    std::string scrambledAlphabet;
};

[[nodiscard]] const Config& config();
void setConfig(Config settings);

}  // namespace game

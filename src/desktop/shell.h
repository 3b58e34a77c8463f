// What the game asks of the desktop around it.
#pragma once

#include <functional>
#include <string>

namespace game {

/// The default suits a run that nobody watches: no page opens.
struct Shell {
    std::function<void(const std::string& url)> openPage = [](const auto&) {};
};

/// The user's browser.
[[nodiscard]] Shell nativeShell();

}  // namespace game

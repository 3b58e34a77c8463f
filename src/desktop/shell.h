// What the game asks of the desktop around it.
#pragma once

#include <functional>
#include <string>

struct SDL_Window;

namespace game {

/// The defaults suit a run that nobody watches: every question is answered no, and no page opens.
struct Shell {
    std::function<bool(const std::string& question, const std::string& yes, const std::string& no)> confirm =
        [](const auto&, const auto&, const auto&) { return false; };
    std::function<void(const std::string& url)> openPage = [](const auto&) {};
};

/// The system's own dialogs, over `window`, and the user's browser.
[[nodiscard]] Shell nativeShell(SDL_Window* window);

}  // namespace game

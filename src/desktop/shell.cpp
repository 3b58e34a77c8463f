/*
 * Supplies the `Shell` that opens pages in the user's browser through SDL; a failure is only
 * logged.
 */
#include "desktop/shell.h"

#include <SDL.h>

#include "engine/system.h"

namespace game {
namespace {

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::logLine("Cannot open " + url + ": " + SDL_GetError());
}

}  // namespace

Shell nativeShell() {
    return {.openPage = openInBrowser};
}

}  // namespace game

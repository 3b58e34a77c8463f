#include "desktop/shell.h"

#include <SDL.h>

#include "engine/system.h"

namespace game {
namespace {

bool askInDialog(SDL_Window* window, const std::string& question, const std::string& yes, const std::string& no) {
    enum Answer { No, Yes };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, No, no.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, Yes, yes.c_str()},
    };
    const SDL_MessageBoxData dialog{
        .flags = SDL_MESSAGEBOX_INFORMATION,
        .window = window,
        .title = SDL_GetWindowTitle(window),
        .message = question.c_str(),
        .numbuttons = std::size(buttons),
        .buttons = buttons,
    };
    int answer = No;
    if (SDL_ShowMessageBox(&dialog, &answer) != 0) engine::logLine(SDL_GetError());
    return answer == Yes;
}

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::logLine("Cannot open " + url + ": " + SDL_GetError());
}

}  // namespace

Shell nativeShell(SDL_Window* window) {
    return {.confirm = std::bind_front(askInDialog, window), .openPage = openInBrowser};
}

}  // namespace game

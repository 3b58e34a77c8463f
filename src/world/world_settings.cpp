// The settings window, and the reset of the whole game.
#include "app/game_application.h"
#include "app/net/query.h"
#include "bridge/activity.h"
#include "world/world_scene.h"

namespace game {
namespace {

// The switch is flipped before the music is touched, so the conditional resume at the end goes by
// the new setting.
void menuConfigSoundCallback() {
    playClick();
    toggleMusicSwitch();
    pauseMusicIfPlaying();
    resumeMusicIfEnabled();
}

void menuConfigEffectCallback() {
    playClick();
    toggleEffectsSwitch();
}

void menuConfigScreenCallback() {
    playClick();
    setting::toggle(player().screenFit, setting::kScreenFit);
    applyScreenFit();
}

void menuConfigPushCallback() {
    playClick();
    activity().setIsPushJni();
}

void menuHelpCallback() {
    player().gameMode = GameMode::Tutorial;
    fadeToLoading(LoadingTarget::Tutorial);
}

void menuConfigPageCallback() {
    activity().facebookPageJni();
}

// One button of the settings grid. Both members after the picture are plain function pointers, so
// whatever they point to can capture nothing and must reach its state through player() and
// activity().
struct Option {
    const char* picture;
    void (*choose)();
    /// Null for what is no switch.
    bool (*isOn)() = nullptr;
};

// The order here fixes both the place in the grid and the caption. The third row shows
// "option_7.png" but is captioned with the text "option_3", because the caption counts rows from 1
// and ignores the picture's number.
constexpr Option kOptions[] = {
    {"option_1.png", menuConfigSoundCallback, [] { return player().musicOn; }},
    {"option_2.png", menuConfigEffectCallback, [] { return player().effectsOn; }},
    {"option_7.png", menuConfigScreenCallback, [] { return player().screenFit; }},
    {"option_6.png", menuConfigPushCallback, [] { return activity().getIsPushJni(); }},
    {"help.png", menuHelpCallback},
    {"option_8.png", menuConfigPageCallback},
};

}  // namespace

// openPanel has to come first: it closes any earlier window and sets the member `window`, which
// the lines after it fill.
void WorldScene::menuConfigCallback() {
    openPanel({500, 470}, {480, 312});
    window->add(make<ColorLayer>(kWhite, kOpaque, Size{488, 4}), {.at = {236, 448}});
    window->add(textLabel(texts["settings"], 56, {.outline = 4}), {.at = {250, 498}, .anchor = {0, 0.5}});
    auto* menu = window->add(make<Menu>());
    menu->add(cancelButton([this] { menuStartBackCallback(); }), {.at = {680, 498}});

    for (int index = 0; const Option& option : kOptions) {
        // Three columns, filled row by row from the top. Index 4 is column 1 of row 1, at x = 320
        // + 160 = 480 and y = 385 - 145 = 240. The index must still count from 0 here; the next
        // line raises it for the caption key.
        const Point place{320 + 160 * (index % 3), 385 - 145 * (index / 3)};
        const std::string& name = texts[formatted("option_%d", ++index)];
        Node* caption = window->add(textLabel(name, 26, {.maxWidth = 135}), {.at = place - Point{0, 61}});
        // The reference to the option may outlive the loop because kOptions is static. The caption
        // pointer stays good as long as the window that holds both it and the button.
        const auto choose = [&option, caption](Button& button) {
            option.choose();
            // The host may take a while to flip its switch, so the look flips by itself.
            if (option.isOn) showSwitch(button, *caption, button.color() != kWhite);
        };
        auto* button = menu->add(imageButton(option.picture, unlessLocked(choose)), {.at = place - Point{0, 12}});
        if (option.isOn) showSwitch(*button, *caption, option.isOn());
    }

    menu->add(captionButton("hero_up.png", texts["reset"], 38,
                            {.color = Player::getTextColor(0), .outline = 2, .outlineColor = kWhite},
                            unlessLocked([this] { menuSlotDeleteCallback(); })),
              {.at = {670, 110}, .scale = 0.7f});
}

void WorldScene::menuSlotDeleteCallback() {
    // This merely asks. Nothing is deleted until the question, marked with kAskReset, has been
    // answered.
    playClick();
    showToast(*this, texts["warning_delete"], texts["cancel"], texts["delete"], this, kAskReset);
}

/// Unless the server forgets the player too, the game goes on and writes the file again at the next save.
void WorldScene::resetGame() {
    const std::string& path = player().savePath;
    if (!fileExists(path)) return;
    removeFile(path);
    // A file that could not be removed ends the reset here, so the server is not told to forget a
    // player whose save is still on the device.
    if (fileExists(path)) return;
    requestBehindBlocker(serverUrl("zintar_reset_game.php", Query().fbook()), onRequestResetGameCompleted);
}

void WorldScene::onRequestResetGameCompleted(const HttpResponsePacket& response) {
    if (!response.succeed || response.responseData != "1") return;
    // The start-up check names the stored login to the server, so it is emptied and written out
    // before the game ends; the next start then begins without it.
    settings().setString(setting::kLoginId, "");
    settings().flush();
    director().end();
}

}  // namespace game

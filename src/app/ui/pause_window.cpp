/*
 * Shows a panel with a way back, two sound switches and a way out, and marks the player as paused
 * while it is open. The switches toggle the player's settings and are redrawn from them. The
 * constructor sets the paused flag and close clears it, so removing the window without close would
 * leave it set.
 */
#include "app/ui/pause_window.h"

#include "app/screen.h"

namespace game {
namespace {

/// The window may open over anything, so it comes before the chart's details and the message boxes.
constexpr int kPausePriority = -150;

}  // namespace

PauseWindow::PauseWindow(const Texts& texts, int dimOpacity, std::function<void()> onResume,
                         std::function<void()> onLeave)
    : TouchBlocker(dimOpacity, kPausePriority) {
    player().pausedByMenu = true;
    pauseMusicIfPlaying();

    add(make<NinePatch>("base_4.png", Size{542, 250}), {.at = kScreenCenter});
    menu = add(make<Menu>(kPausePriority));
    menu->add(imageButton("cancel_s.png", std::move(onResume)), {.at = {751, 445}});
    musicSwitch = addOption(310, 1, texts["option_1"], [this] { menuConfigSoundCallback(); });
    effectsSwitch = addOption(480, 2, texts["option_2"], [this] { menuConfigEffectCallback(); });
    // The picture number does not follow the caption number, and the returned Option is dropped
    // because this button has no state to show.
    addOption(650, 5, texts["option_3"], std::move(onLeave));
    musicSwitch.show(player().musicOn);
    effectsSwitch.show(player().effectsOn);
}

void PauseWindow::close() {
    player().pausedByMenu = false;
    resumeMusicIfEnabled();
    // Removal comes last because it may destroy the window.
    removeFromParent();
}

PauseWindow::Option PauseWindow::addOption(float x, int picture, std::string_view caption,
                                           std::function<void()> pressed) {
    return {menu->add(imageButton(formatted("option_%d.png", picture), std::move(pressed)), {.at = {x, 340}}),
            add(textLabel(caption, 37, {.maxWidth = 135}), {.at = {x, 280}})};
}

void PauseWindow::menuConfigSoundCallback() {
    playClick();
    toggleMusicSwitch();
    musicSwitch.show(player().musicOn);
}

void PauseWindow::menuConfigEffectCallback() {
    // The click comes before the toggle, so it is played under the setting that is being left.
    playClick();
    toggleEffectsSwitch();
    effectsSwitch.show(player().effectsOn);
}

void PauseWindow::Option::show(bool isOn) const {
    showSwitch(*button, *caption, isOn);
}

}  // namespace game

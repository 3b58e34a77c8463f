#include "app/ui/pause_window.h"

#include "app/screen.h"

namespace game {
namespace {

constexpr Color kSwitchedOff{166, 166, 166};

}  // namespace

PauseWindow::PauseWindow(const Texts& texts, int dimOpacity, std::function<void()> onResume,
                         std::function<void()> onLeave)
    : TouchBlocker(dimOpacity) {
    player().pausedByMenu = true;
    pauseMusicIfPlaying();

    add(make<NinePatch>("base_4.png", Size{542, 250}), {.at = kScreenCenter});
    menu = add(make<Menu>());
    menu->add(imageButton("cancel_s.png", std::move(onResume)), {.at = {751, 445}});
    makeSwitch(addOption(310, 1, texts["option_1"]), toggleMusicSwitch, player().musicOn);
    makeSwitch(addOption(480, 2, texts["option_2"]), toggleEffectsSwitch, player().effectsOn);
    addOption(650, 5, texts["option_3"]).button->setCallback(ButtonHandler(std::move(onLeave)));
}

void PauseWindow::close() {
    player().pausedByMenu = false;
    resumeMusicIfEnabled();
    removeFromParent();
}

PauseWindow::Option PauseWindow::addOption(float x, int picture, std::string_view caption) {
    return {menu->add(imageButton(formatted("option_%d.png", picture), [] {}), {.at = {x, 340}}),
            add(textLabel(caption, 37, {.maxWidth = 135}), {.at = {x, 280}})};
}

void PauseWindow::makeSwitch(Option option, void (*toggle)(), const bool& isOn) {
    const auto showState = [option, &isOn] {
        option.button->setColor(isOn ? kWhite : kSwitchedOff);
        option.caption->setColor(isOn ? kWhite : kSwitchedOff);
    };
    showState();
    option.button->setCallback([toggle, showState](Button&) {
        playClick();
        toggle();
        showState();
    });
}

}  // namespace game

/*
 * Lays a picture, a title, the aim and a cancel button over the screen, then pauses the music and
 * sets off a row of star bursts. Nothing here starts the music again, so that is left to the
 * owner.
 */
#include "app/ui/intro_panel.h"

#include "app/screen.h"
#include "app/ui/star_burst.h"

namespace game {

IntroPanel::IntroPanel(std::string_view picture, std::string_view title, std::string_view aim,
                       std::function<void()> closed)
    : TouchBlocker(kClear) {
    add(make<Sprite>(picture), {.at = {0, 0}, .anchor = {0, 0}});
    add(textLabel(title, 42, {.color = kBlack, .outline = 4, .outlineColor = kWhite, .maxWidth = 170}),
        {.at = {131, 328}});
    addNote(aim, 28, {585, 330}, {650, 104});

    const auto close = [this, closed = std::move(closed)] {
        removeFromParent();
        closed();
    };
    add(make<Menu>(), {.z = 1})->add(imageButton("cancel.png", close), {.at = {918, 598}, .scale = 1.2f});

    pauseMusicIfPlaying();
    playEffectIfEnabled("snd_move_ok.mp3");
    for (int x = 130; x <= 830; x += 100) add(starBurst(2), {.at = {x, 340 - randomBelow(40)}, .z = 1});
}

// The width breaks the lines and the height then lowers the font size, so a long note gets smaller
// type.
void IntroPanel::addNote(std::string_view text, float fontSize, Point at, Size box) {
    add(textLabel(text, fontSize, {.color = kBlack, .wrapWidth = box.width, .maxHeight = box.height}), {.at = at});
}

}  // namespace game

/*
 * Makes buttons, a frame and short effects, and takes the payment for a retry. The price, the
 * shine and the flash are nodes that run one sequence and remove themselves at its end, so the
 * caller need not clear them away. A stamp stays where it lands.
 */
#include "app/ui/result_widgets.h"

#include "app/recording.h"
#include "app/screen.h"
#include "app/ui/star_burst.h"

namespace game {
namespace {

constexpr int kStampZ = 702;

void menuVideoCallback() {
    sendRecord(RecordCommand::Show);
}

}  // namespace

Ref<Button> wordButton(std::string_view caption, ButtonHandler handler, float outline) {
    return captionButton("hero_button.png", caption, 47, {.outline = outline, .maxWidth = 150}, std::move(handler));
}

Ref<Button> retryButton(std::string_view caption, int cubes, ButtonHandler handler, bool dimmed) {
    const int opacity = dimmed ? 80 : kOpaque;
    auto button = imageButton("hero_button.png", std::move(handler));
    button->setEnabled(!dimmed);
    button->setOpacity(opacity);
    // A node can have only one parent, so every look gets its own cube and labels.
    forEachLook(*button, [&](Node& look) {
        constexpr float kCubeScale = 0.8f;
        constexpr float kOutline = 3;
        constexpr float kMargin = 10;
        constexpr float kGapToCube = 6;
        const Point cube{look.width() - 40, look.height() / 2};
        const auto icon = make<Sprite>("cube.png");
        // The caption, outline and all, fills the room left of the cube and keeps clear of it.
        const float roomEnd = cube.x - icon->width() * kCubeScale / 2 - kGapToCube;
        // On a look 200 wide with a cube picture 50 wide, the cube sits at 160 and the room ends
        // at 160 - 20 - 6 = 134. The caption may then be 134 - 10 - 6 = 118 wide and is centred at
        // 72.
        const TextStyle style{
            .color = Player::getAuraColor(4), .outline = kOutline, .maxWidth = roomEnd - kMargin - 2 * kOutline};
        look.add(textLabel(caption, 40, style), {.at = {(kMargin + roomEnd) / 2, cube.y}, .opacity = opacity});
        look.add(icon, {.at = cube, .scale = kCubeScale, .opacity = opacity});
        look.add(berlinBlackLabel(std::to_string(cubes)),
                 {.at = cube + Point{12, -10}, .scale = 0.7f, .opacity = opacity});
    });
    return button;
}

bool payForRetry(Node& screen, Point at, int cubes, rules::WhenExactlyFull whenFull) {
    // The count is brought up to date before it is compared. Having exactly the price is enough,
    // and a refusal spends nothing.
    player().catchUpCubes(whenFull);
    if (player().cubes < cubes) {
        playRefusal();
        return false;
    }
    playClick();
    player().spendCubes(cubes);
    screen.add(berlinBlackLabel(formatted("-%d", cubes)), {.at = at, .scale = 0.8f, .z = kStampZ})
        ->run(sequence(jumpBy(1, {0, 0}, 50), fadeOut(0.7f), removeSelf()));
    return true;
}

Ref<Button> videoButton() {
    auto button = imageButton("everyplay_btn.png", menuVideoCallback);
    button->run(forever(sequence(fadeTo(1, 100), fadeTo(1, kOpaque))));
    return button;
}

Sprite* addStamp(Node& parent, std::string_view frame, Point at, float delay) {
    auto* stamp = parent.add(make<Sprite>(frame), {.at = at, .scale = 2, .z = kStampZ, .opacity = 0});
    // The callback runs on the stamp, a child of parent, so the reference holds while the stamp
    // stays there.
    const auto land = [&parent, at] {
        playEffectIfEnabled("snd_move_down.mp3");
        parent.add(starBurst(), {.at = at, .z = kStampZ - 1});
    };
    // The fade is over after 0.3 seconds but the group lasts 0.5, so with a delay of 1 the sound
    // and the burst come at 1.5.
    stamp->run(sequence(wait(delay), together(ease(Ease::ExponentialIn, scaleTo(0.5f, 1)), fadeIn(0.3f)), call(land)));
    return stamp;
}

void consumeItemSound(Node& parent, Point at, int z) {
    playEffectIfEnabled("snd_move_ok.mp3");
    parent.add(make<Sprite>("shiningpng.png"), {.at = at, .scale = 0, .z = z})
        ->run(sequence(scaleTo(0.2f, 2), removeSelf()));
}

Ref<NinePatch> showcase() {
    auto frame = make<NinePatch>("base_4.png", Size{314, 305});
    frame->add(make<Sprite>("circle_make.png"), {.at = {-2, 5}, .anchor = {0, 0}, .scale = 0.6f, .z = 1})
        ->setFlippedY(true);
    // The same picture serves both left corners: flipped at the bottom, upright at the top.
    frame->add(make<Sprite>("circle_make.png"), {.at = {-2, frame->height()}, .anchor = {0, 1}, .scale = 0.6f, .z = 1});
    return frame;
}

Ref<ColorLayer> whiteFlash(float delay) {
    auto flash = make<ColorLayer>(kWhite);
    // It is hidden until the delay is over, then covers what is below it for 0.1 seconds.
    flash->setVisible(false);
    flash->run(sequence(wait(delay), show(), wait(0.1f), removeSelf()));
    return flash;
}

}  // namespace game

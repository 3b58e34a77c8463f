/*
 * Builds a notice with a text, an amount, an optional icon and star bursts, then slides it in,
 * holds it for three seconds and takes it away. Notices share only the player's count: a new one
 * adds itself, uses the result as its row, and subtracts itself in onExit.
 */
#include "app/ui/notification_sprite.h"

#include <algorithm>

#include "app/player.h"
#include "app/ui/labels.h"
#include "app/ui/sounds.h"
#include "app/ui/star_burst.h"

namespace game {
namespace {

constexpr Size kSize{700, 80};
constexpr Point kAboveScreen{480, 680};
constexpr float kInnerWidth = kSize.width - 40;  // clear of the frame and its corners

}  // namespace

NotificationSprite::NotificationSprite(std::string_view text, Color color, std::string_view amount,
                                       std::string_view icon)
    : NinePatch("base_4.png", kSize) {
    add(textLabel(text, 31, {.color = color, .outline = 3, .maxWidth = kInnerWidth}), {.at = {width() / 2, 53}});
    addAmount(amount, icon);
    addStars();

    const int row = ++player().notificationCount;
    setPosition(kAboveScreen);
    // The first notice moves 80 down from 680 to rest at 600, the second moves 160 to 520.
    run(sequence(moveBy(0.25f, {0, -height() * row}), wait(3), moveTo(0.25f, kAboveScreen), removeSelf()));
    playEffectIfEnabled("snd_achieve.mp3");
}

void NotificationSprite::onExit() {
    // The loading screen and a restore reset the count while notices may still be showing.
    player().notificationCount = std::max(player().notificationCount - 1, 0);
}

void NotificationSprite::addAmount(std::string_view amount, std::string_view icon) {
    auto* label = add(berlinBlackLabel(amount), {.at = {width() / 2 + (icon.empty() ? 0 : 5), 24}});
    fitInto(*label, {kInnerWidth, 35});
    if (icon.empty()) return;
    // The icon goes left of the amount, whose width is reckoned at a height of 30: 200 x 50 counts
    // as 120, so the icon is centred at 350 - 60 - 15 = 275. The lower bound of 1 avoids dividing
    // by a height of 0.
    const float amountWidth = label->width() * 30 / std::max(label->height(), 1.0f);
    scaleToWidth(*add(make<Sprite>(icon), {.at = {width() / 2 - amountWidth / 2 - 15, 22}}), 28);
}

void NotificationSprite::addStars() {
    for (int i = 0; i < 8; ++i) {
        const Point at{i % 4 * 140 + randomBelow(81) + 100, 40 - randomBelow(40)};
        add(starBurst(), {.at = at, .z = 700});
    }
}

}  // namespace game

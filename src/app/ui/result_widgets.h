// What the result screens of the campaign, survival and the puzzle have in common.
#pragma once

#include <string_view>

#include "app/ui/buttons.h"
#include "rules/cube_clock.h"

namespace game {

/// The wide button with one large word on it, such as "Next" or "OK".
[[nodiscard]] Ref<Button> wordButton(std::string_view caption, ButtonHandler handler, float outline = 3);

/// The same button with a price in cubes beside its word. A `dimmed` one is disabled.
[[nodiscard]] Ref<Button> retryButton(std::string_view caption, int cubes, ButtonHandler handler, bool dimmed = false);

/// Pays for a retry after counting the cubes that have grown back, and lets the price jump off `at` in `screen`.
/// Without enough cubes it only sounds a refusal, and returns false.
[[nodiscard]] bool payForRetry(Node& screen, Point at, int cubes, rules::WhenExactlyFull whenFull);

/// Pulses, and shows the recording of the game.
[[nodiscard]] Ref<Button> videoButton();

/// After `delay`, slams a picture such as a star down on `parent`, with a thud and a spray of stars.
Sprite* addStamp(Node& parent, std::string_view frame, Point at, float delay = 0);

/// The flash and chime of an item that is used as a game opens.
void consumeItemSound(Node& parent, Point at, int z);

/// The framed window in which a prize is shown.
[[nodiscard]] Ref<NinePatch> showcase();

/// Lights the whole screen for an instant, after `delay`.
[[nodiscard]] Ref<ColorLayer> whiteFlash(float delay = 0);

}  // namespace game

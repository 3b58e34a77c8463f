// Buttons and effects that several of the shop's tabs and windows share.
#pragma once

#include "app/ui/buttons.h"
#include "app/ui/rainbow.h"

namespace game {

/// The question mark that spins every few seconds.
[[nodiscard]] Ref<Button> helpButton(ButtonHandler handler);

/// A small button with a caption over a price and the icon of its currency.
[[nodiscard]] Ref<Button> priceButton(std::string_view caption, std::string_view icon, float iconScale, int price,
                                      ButtonHandler handler);

/// The soft click of choosing among several things.
void playSelection();
/// The chime of anything bought.
void playPurchase();

/// Makes a selection frame drop onto the picture under it, from `from` times its size to `to`.
void dropMarker(Node& marker, Point at, float from, float to);

/// Shows another text in a label, in `fontSize` or as much smaller as `maxWidth` needs.
void setFittedText(TextLabel& label, std::string_view text, float fontSize, float maxWidth);

}  // namespace game

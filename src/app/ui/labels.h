// Labels in the game's fonts, and ways to make a node fit its box.
//
//     add(textLabel(texts["start"], 33, {.outline = 3, .maxWidth = 180}), {.at = {480, 90}});
#pragma once

#include <string_view>

#include "app/game.h"

namespace game {

struct TextStyle {
    Color color = kWhite;
    /// The outline's width; 0 for none.
    float outline = 0;
    Color outlineColor = kBlack;
    /// A wider text gets a smaller font. 0 for no limit.
    float maxWidth = 0;
    /// Below 1, a wider text is first narrowed, to at most this share of its width, and its font made smaller only
    /// for what is left. This is the label's horizontal scale, which placing it with a scale would undo.
    float narrowest = 1;
    /// Lines are broken to this width. 0 breaks only at '\n'.
    float wrapWidth = 0;
    /// A taller text gets a smaller font. 0 for no limit.
    float maxHeight = 0;
    Align align = Align::Center;
};

/// In the font of the player's language.
[[nodiscard]] Ref<TextLabel> textLabel(std::string_view text, float fontSize, const TextStyle& style = {});

/// In "berlinfont.fnt", whose plain white figures can be tinted.
[[nodiscard]] Ref<BitmapLabel> berlinLabel(std::string_view text);
/// In "berlin_black.fnt", whose figures have a black rim.
[[nodiscard]] Ref<BitmapLabel> berlinBlackLabel(std::string_view text);

// These set the node's scale from its unscaled size, so they can be called again after its text has changed.

/// `scale`, or less if the node would then be wider than `width`.
void shrinkToWidth(Node& node, float width, float scale = 1);
/// As large as fits into `box`, which may be larger than it was.
void fitInto(Node& node, Size box);
void scaleToWidth(Node& node, float width);
void scaleToHeight(Node& node, float height);

}  // namespace game

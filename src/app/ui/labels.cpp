/*
 * Creates labels and sets node scales so that they fit a given size. A text label is fitted
 * through its font size and, if the style allows it, its horizontal scale. The other helpers only
 * set a node's scale.
 */
#include "app/ui/labels.h"

#include <algorithm>

#include "app/player.h"

namespace game {
namespace {

constexpr float kSmallestFont = 8;

/// The scale that brings `length` to `wanted`. An empty label has no length, and any scale suits it.
float scaleFor(float length, float wanted) {
    return length > 0 ? wanted / length : 1;
}

}  // namespace

Ref<TextLabel> textLabel(std::string_view text, float fontSize, const TextStyle& style) {
    auto label = make<TextLabel>(text, player().fontName, fontSize);
    label->setColor(style.color);
    label->setAlign(style.align);
    if (style.outline > 0) Player::createStroke(*label, style.outline, style.outlineColor);
    if (style.wrapWidth > 0) label->setWrapWidth(style.wrapWidth);
    if (style.maxWidth > 0 && label->width() > style.maxWidth) {
        // With a width of 400, a limit of 200 and a narrowest of 0.8, the scale becomes 0.8 and
        // the font 200 / 320 of its size, which together give 200. If narrowing alone is enough,
        // the font size stays.
        const float narrowing = std::max(style.narrowest, style.maxWidth / label->width());
        label->setScaleX(narrowing);
        label->setFontSize(fontSize * style.maxWidth / (label->width() * narrowing));
    }
    // Step by step, because smaller type breaks its lines in other places.
    while (style.maxHeight > 0 && label->height() > style.maxHeight && label->fontSize() > kSmallestFont) {
        // Type of size 8 or less is left alone, which also ends the loop for a text that cannot
        // fit.
        label->setFontSize(label->fontSize() - 1);
    }
    return label;
}

Ref<BitmapLabel> berlinLabel(std::string_view text) {
    return make<BitmapLabel>(text, "berlinfont.fnt");
}

Ref<BitmapLabel> berlinBlackLabel(std::string_view text) {
    return make<BitmapLabel>(text, "berlin_black.fnt");
}

void shrinkToWidth(Node& node, float width, float scale) {
    node.setScale(node.width() * scale > width ? scaleFor(node.width(), width) : scale);
}

void fitInto(Node& node, Size box) {
    // The smaller ratio keeps both sides inside: 300 x 50 into 660 x 35 gives 0.7, not 2.2.
    node.setScale(std::min(scaleFor(node.width(), box.width), scaleFor(node.height(), box.height)));
}

void scaleToWidth(Node& node, float width) {
    node.setScale(scaleFor(node.width(), width));
}

void scaleToHeight(Node& node, float height) {
    node.setScale(scaleFor(node.height(), height));
}

}  // namespace game

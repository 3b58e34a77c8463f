/*
 * Lays out screen-sized layers by their corner while they scale about their middle, and fills a
 * colour layer's own rectangle with its paint.
 */
#include "engine/layer.h"

#include "engine/canvas.h"

namespace engine {

Layer::Layer() {
    setSize(kScreen);
    setAnchor({0.5, 0.5});
    placeByCorner();
}

ColorLayer::ColorLayer(Color color, int opacity, Size size) {
    Node::setColor(color);
    Node::setOpacity(opacity);
    setSize(size);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toScreen) {
    canvas.fill({{}, size()}, toScreen, paintOf(*this));
}

}  // namespace engine

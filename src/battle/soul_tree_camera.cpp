// Moving over the chart: dragging, pinching, double taps, and gliding to a soul.
#include <algorithm>

#include "battle/soul_tree_layer.h"

namespace game {
namespace {

constexpr float kFarZoom = 0.48f;
constexpr Point kOverview{-249.6f, -166.4f};
constexpr float kZoomPerPixel = 0.001f;
constexpr float kDoubleTapSeconds = 0.4f;
/// A finger that went further was dragging.
constexpr float kTapSlack = 20;
/// Left of it lies the puzzle's board.
constexpr float kPuzzleEdge = 640;

/// How far the chart at full size reaches beyond the right edge of the screen.
constexpr float kOverhangX = 1040;
/// The shop shows it below its tabs.
constexpr float kShopViewHeight = 500;

/// Unlike std::clamp it allows limits that meet and, by rounding, cross.
float between(float low, float value, float high) {
    // Where the limits cross, the upper one wins, as it is applied last.
    return std::min(std::max(value, low), high);
}

/// The chart is scaled about the middle of the screen, which moves its corner inwards by this much.
Point insetAt(float zoom) {
    return kScreenCenter * (1 - zoom);
}

}  // namespace

void SoulTreeLayer::setResetCamera() {
    chartNode->stopAllActions();
    chartNode->setScale(kFarZoom);
    chartNode->setPosition(kOverview);
    updateScrollBar();
}

// Sets no limits itself; that is up to the callers. The tween moves nothing, and runs beside the
// glide to keep the scroll bar in step.
void SoulTreeLayer::glideTo(Point position, float zoom) {
    chartNode->stopAllActions();
    chartNode->run(together(ease(Ease::ExponentialOut, together(scaleTo(1, zoom), moveTo(1, position))),
                            tween(1, [this](Node&, float) { updateScrollBar(); })));
}

// Here the chart's top edge meets the top of the view. A chart 2000 high gives 500 - 2000 = -1500
// in the shop at full size.
float SoulTreeLayer::lowestY(float zoom) const {
    const float viewHeight = use == SoulTreeUse::Shop ? kShopViewHeight : kScreen.height;
    return viewHeight - insetAt(zoom).y - chartHeight * zoom;
}

void SoulTreeLayer::lookAt(const Button& button) {
    // At full size the chart's position is a plain shift. The puzzle brings the soul to x = 800,
    // right of its board; the other uses bring it to the middle, as far as the limits allow.
    const float x =
        use == SoulTreeUse::Puzzle ? 800 - button.x() : between(-kOverhangX, kScreenCenter.x - button.x(), 0);
    glideTo({x, between(lowestY(1), button.height() / 2 - button.y() + 50, 0)}, 1);
}

void SoulTreeLayer::setCamera(rules::SoulKind kind) {
    const auto entry = entries.find(kind);
    if (entry == entries.end()) return;
    lookAt(*entry->second.button);
    // Basic souls put the highlight out; fusions and the kinds after them leave it as it was.
    if (kind < rules::kFirstFusion) highlightGroup(rules::isBasicSoul(kind) ? -1 : rules::elementOf(kind));
}

void SoulTreeLayer::highlightGroup(int element) {
    if (highlightedGroup >= 0) {
        groupNodes[highlightedGroup]->setZ(0);
        for (const Ref<Node>& bar : groupNodes[highlightedGroup]->children()) {
            bar->stopAllActions();
            bar->setOpacity(kConnectorOpacity);
        }
    }
    highlightedGroup = element;
    if (element < 0) return;
    // Raised above the other groups, since partners share a rail.
    groupNodes[element]->setZ(1);
    for (const Ref<Node>& bar : groupNodes[element]->children()) {
        bar->run(forever(sequence(fadeTo(0.5f, kOpaque), fadeTo(0.5f, 100))));
    }
}

void SoulTreeLayer::panTo(Point position) {
    const float zoom = chartNode->scale();
    const Point inset = insetAt(zoom);
    const float boardWidth = use == SoulTreeUse::Puzzle ? 666.5f : 0;
    // Keeps the chart's edges from coming inside the screen. At kFarZoom the limits for x meet:
    // 249.6 - 1040 * 0.48 = -249.6, which is also -inset.x. In the puzzle the chart may go 666.5
    // further right, clear of the board.
    chartNode->setPosition({between(inset.x - kOverhangX * zoom, position.x, boardWidth - inset.x),
                            between(lowestY(zoom), position.y, -inset.y)});
    updateScrollBar();
}

void SoulTreeLayer::zoomAbout(Point onScreen, float zoom) {
    // Taken before the scale changes; the chart is then shifted until this point lies under the
    // fingers again.
    const Point held = chartNode->toLocal(onScreen);
    chartNode->setScale(between(kFarZoom, zoom, 1));
    chartNode->setPosition(chartNode->position() + onScreen - chartNode->toScreen(held));
    updateScrollBar();
}

void SoulTreeLayer::updateScrollBar() {
    if (!scrollBar) return;
    const float zoom = chartNode->scale();
    const float highestY = -insetAt(zoom).y;
    // 0 with the chart's bottom edge in view, 1 with its top edge, so the bar climbs as the chart
    // sinks.
    const float share = between(0, (highestY - chartNode->y()) / (highestY - lowestY(zoom)), 1);
    scrollBar->setSize({20, 110 / zoom});
    scrollBar->setY(20 + share * (460 - scrollBar->height()));
}

bool SoulTreeLayer::wantsTouch(const Touch& touch) {
    if (use == SoulTreeUse::Puzzle && touch.location.x < kPuzzleEdge) return false;
    return touch.id < static_cast<int>(touchStart.size()) && isUnclippedAt(touch.location) && !isCovered();
}

void SoulTreeLayer::touchBegan(const Touch& touch) {
    touchStart[touch.id] = touch.location;
    soulMenu->setEnabled(false);
    // Stays set until both fingers are up, so the one left after a pinch neither drags nor taps.
    if (touchStart[0] && touchStart[1]) isPinching = true;
}

void SoulTreeLayer::touchMoved(const Touch& touch) {
    // Each move replaces the stored place, so the chart shifts by the step since the last move,
    // not by the way from the start.
    const Point before = std::exchange(touchStart[touch.id], touch.location).value_or(touch.location);
    if (!isPinching) {
        panTo(chartNode->position() + touch.location - before);
    } else if (const std::optional<Point>& other = touchStart[1 - touch.id]) {
        const float spread = distance(touch.location, *other) - distance(before, *other);
        zoomAbout((touch.location + *other) / 2, chartNode->scale() + spread * kZoomPerPixel);
    }
}

void SoulTreeLayer::touchEnded(const Touch& touch) {
    touchStart[touch.id].reset();
    if (isPinching) {
        // zoomAbout sets no limits to the position; panning to the same spot brings the chart back
        // within them.
        panTo(chartNode->position());
    } else if (distance(touch.start, touch.location) < kTapSlack) {
        tapAt(touch.location);
    }
    if (touchStart[0] || touchStart[1]) return;
    isPinching = false;
    soulMenu->setEnabled(use != SoulTreeUse::Puzzle);
}

void SoulTreeLayer::tapAt(Point onScreen) {
    doubleTapState = !doubleTapState;
    // The first tap arms the state for 0.4 seconds; a second one in that time flips it back and
    // zooms.
    if (doubleTapState) {
        scheduleOnce("doubleTap", kDoubleTapSeconds, [this] { doubleTapState = false; });
    } else if (chartNode->scale() > 0.5f) {
        glideTo(kOverview, kFarZoom);
    } else {
        const Point target = kScreenCenter - chartNode->toLocal(onScreen);
        glideTo({between(-kOverhangX, target.x, 0), between(lowestY(1), target.y, 0)}, 1);
    }
}

}  // namespace game

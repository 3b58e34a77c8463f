/*
 * Shows a row of lamps whose opacity is also their state: `kOpaque` means lit, and the queries
 * read it back from the sprite. A second emblem with additive blending lies on each lamp and
 * carries the pulsing, so a beat never changes what counts as lit. `putOut` restores the starting
 * state, for the constructor too.
 */
#include "minigame/element_gauges.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kUnlit = 100;

Ref<Sprite> emblem(int element) {
    return make<Sprite>(formatted("mini_%d.png", element));
}

}  // namespace

ElementGauges::ElementGauges() {
    for (int element = 0; element < rules::kElementCount; ++element) {
        Gauge& gauge = gauges[element];
        gauge.lamp = add(emblem(element), {.at = {44 + 53 * element, 605}});
        gauge.shine = gauge.lamp->add(emblem(element), {.anchor = {0, 0}});
        gauge.shine->setBlend(Blend::Additive);
    }
    putOut();
}

void ElementGauges::light(int element) {
    gauges[element].lamp->setOpacity(kOpaque);
}

bool ElementGauges::isLit(int element) const {
    return gauges[element].lamp->opacity() == kOpaque;
}

bool ElementGauges::areAllLit() const {
    return std::ranges::all_of(gauges, [](const Gauge& gauge) { return gauge.lamp->opacity() == kOpaque; });
}

void ElementGauges::flyEmblem(int element, Node& screen, Point from, int z) {
    Gauge& gauge = gauges[element];
    // Set at the take-off, so a second soul of the same element sends no emblem even while the
    // first is flying.
    if (std::exchange(gauge.gaugeShown, true)) return;
    // The lamp's position within this node is used as a place in `screen`, so the two need a
    // common origin.
    screen.add(emblem(element), {.at = from, .scale = 4, .z = z, .opacity = 200})
        ->run(sequence(together(moveTo(0.5f, gauge.lamp->position()), scaleTo(0.5f, 1), rotateBy(0.5f, 450)),
                       removeSelf()));
}

void ElementGauges::pulse() {
    shineForever(sequence(fadeIn(0.5f), fadeOut(0.5f)));
}

void ElementGauges::flicker() {
    shineForever(sequence(fadeIn(0.05f), wait(0.05f), fadeOut(0.05f), wait(0.05f)));
}

void ElementGauges::shineForever(const Action& beat) {
    for (const Gauge& gauge : gauges) {
        // Otherwise the slow beat of `pulse` would go on under that of `flicker`.
        gauge.shine->stopAllActions();
        gauge.shine->run(forever(beat));
    }
}

void ElementGauges::putOut() {
    for (Gauge& gauge : gauges) {
        gauge.lamp->setOpacity(kUnlit);
        gauge.shine->stopAllActions();
        gauge.shine->setOpacity(0);
        gauge.gaugeShown = false;
    }
}

}  // namespace game

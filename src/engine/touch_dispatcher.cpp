/*
 * Keeps a contact for each finger that is down: its touch, and the layers that took it. `begin`
 * settles the takers, and `move`, `end` and `cancel` speak to those alone. The layers are called
 * from a contact that is copied or lifted out of the map, so a callback may cancel the finger
 * during the loop.
 */
#include "engine/touch_dispatcher.h"

#include <algorithm>

#include "engine/scroll_view.h"

namespace engine {
namespace {

bool listens(const Layer& layer) {
    return layer.isRunning() && layer.isTouchEnabled();
}

}  // namespace

std::vector<Ref<Layer>> shownLayers(Scene& scene) {
    std::vector<Ref<Layer>> layers;
    scene.forEachShown([&](Node& node) {
        if (auto* layer = dynamic_cast<Layer*>(&node)) layers.emplace_back(layer);
    });
    return layers;
}

void TouchDispatcher::begin(Scene& scene, std::int64_t finger, Point location) {
    // A finger that begins again without having ended first lets its old takers go, which also
    // frees its id.
    cancel(finger);
    Contact contact{.touch = {freeId(), location, location, location}};
    const auto offer = [&](Layer* layer) {
        if (!layer || !listens(*layer) || !layer->wantsTouch(contact.touch)) return false;
        contact.takers.emplace_back(layer);
        layer->touchBegan(contact.touch);
        return true;
    };

    std::vector<Ref<Layer>> layers = shownLayers(scene);
    // Topmost first, and the stable sort keeps that order among equals. Layers drawn as A, B, C
    // with priorities -1, 0, 0 are asked as A, C, B.
    std::ranges::reverse(layers);
    std::ranges::stable_sort(layers, {}, [](const Ref<Layer>& layer) { return layer->touchPriority(); });
    for (const Ref<Layer>& layer : layers) {
        // A layer that takes the touch without swallowing it leaves the ones after it their
        // chance.
        if (!offer(layer) || !layer->swallowsTouches()) continue;
        // A list can be dragged by its buttons too.
        offer(enclosingScrollView(*layer));
        break;
    }
    contacts_[finger] = std::move(contact);
}

void TouchDispatcher::move(std::int64_t finger, Point location) {
    const auto found = contacts_.find(finger);
    if (found == contacts_.end() || found->second.touch.location == location) return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.location, location);

    // Last taker first, so that a list knows it is being dragged before the menu inside it asks.
    const Contact contact = found->second;
    for (auto layer = contact.takers.rbegin(); layer != contact.takers.rend(); ++layer) {
        if (listens(**layer)) (*layer)->touchMoved(contact.touch);
    }
}

void TouchDispatcher::end(std::int64_t finger, Point location) {
    // The takers see the final place as a move first. Should that move cancel the finger, nothing
    // is left to extract.
    move(finger, location);
    const auto lifted = contacts_.extract(finger);
    if (!lifted) return;
    const Contact& contact = lifted.mapped();
    for (const Ref<Layer>& layer : contact.takers) {
        // A taker that was disabled meanwhile is told of a cancel instead of an end, and one that
        // no longer runs hears nothing.
        if (listens(*layer)) {
            layer->touchEnded(contact.touch);
        } else if (layer->isRunning()) {
            layer->touchCancelled(contact.touch);
        }
    }
}

void TouchDispatcher::cancel(std::int64_t finger) {
    const auto lifted = contacts_.extract(finger);
    if (!lifted) return;
    for (const Ref<Layer>& layer : lifted.mapped().takers) {
        if (layer->isRunning()) layer->touchCancelled(lifted.mapped().touch);
    }
}

void TouchDispatcher::cancelAll() {
    while (!contacts_.empty()) cancel(contacts_.begin()->first);
}

// The lowest number not in use: with 0 and 2 down, the next finger gets 1.
int TouchDispatcher::freeId() const {
    int id = 0;
    while (std::ranges::any_of(contacts_, [&](const auto& entry) { return entry.second.touch.id == id; })) ++id;
    return id;
}

}  // namespace engine

// Follows each finger, and tells the layers that took it.
#pragma once

#include <cstdint>
#include <map>

#include "engine/layer.h"

namespace engine {

/// The shown layers of a scene, in drawing order.
std::vector<Ref<Layer>> shownLayers(Scene& scene);

class TouchDispatcher {
public:
    void begin(Scene& scene, std::int64_t finger, Point location);
    void move(std::int64_t finger, Point location);
    void end(std::int64_t finger, Point location);
    void cancel(std::int64_t finger);
    void cancelAll();

private:
    struct Contact {
        Touch touch;
        std::vector<Ref<Layer>> takers;
    };

    int freeId() const;

    std::map<std::int64_t, Contact> contacts_;
};

}  // namespace engine

// The six lamps above the puzzle's board, one for each element. When all are lit, a fever starts.
#pragma once

#include <array>

#include "app/game.h"
#include "rules/stats.h"

namespace game {

class ElementGauges : public Node {
public:
    ElementGauges();

    void light(int element);
    [[nodiscard]] bool isLit(int element) const;
    [[nodiscard]] bool areAllLit() const;

    /// An element's emblem flies over `screen` to its lamp, once until the next `putOut`.
    void flyEmblem(int element, Node& screen, Point from, int z);

    /// Through a fever.
    void pulse();
    /// In its last seconds.
    void flicker();
    void putOut();

private:
    struct Gauge {
        Sprite* lamp = nullptr;
        Sprite* shine = nullptr;
        bool gaugeShown = false;
    };

    void shineForever(const Action& beat);

    std::array<Gauge, rules::kElementCount> gauges;
};

}  // namespace game

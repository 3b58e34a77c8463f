// A small window that lets the player pick one of some auras of the inventory.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/ui/touch_blocker.h"

namespace game {

class AuraStrip;

class AuraPicker : public TouchBlocker {
public:
    /// Gets the inventory box that was picked, or nothing when the picker was closed.
    using Answer = std::function<void(std::optional<int> box)>;

    AuraPicker(std::vector<int> inventoryBoxes, Answer answer);

    void touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    /// The close button.
    void menuMixAuraSelectedConfirmCallback();
    void close(std::optional<int> box);

    const std::vector<int> candidates;
    const Answer answer;
    AuraStrip* strip = nullptr;
    /// Among the candidates.
    std::optional<int> pressedBox;
};

}  // namespace game

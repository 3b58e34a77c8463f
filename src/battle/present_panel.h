// The five presents of a first clear: the player opens one, and is shown what it held.
#pragma once

#include <functional>
#include <vector>

#include "app/game.h"
#include "app/ui/texts.h"
#include "rules/stage_rewards.h"

namespace game {

/// It slides in by itself, and removes itself as it calls `onDone`.
class PresentPanel : public Layer {
public:
    /// `texts` must outlive the panel.
    PresentPanel(const Texts& texts, std::function<void()> onDone);

private:
    void addPresent(float x, rules::Present present);
    void menuSelectItemCallback(const Button& box, rules::Present present);
    void getItemAnimation(rules::Present present);

    const Texts& texts;
    std::function<void()> onDone;
    Menu* boxes;
    std::vector<Node*> contents;
};

}  // namespace game

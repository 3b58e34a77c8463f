// Where the player picks two auras of one grade and mixes them, for a chance at the next grade.
#pragma once

#include <array>
#include <optional>

#include "app/ui/touch_blocker.h"

namespace game {

class AuraAnimation;
class ShopHeroLayer;
class ShopScene;

class AuraMixWindow : public TouchBlocker {
public:
    AuraMixWindow(ShopScene& shop, ShopHeroLayer& tab);

private:
    enum Choice { First, Second, kChoiceCount };

    void addExplanation(Node& panel);
    void addButtons(Node& panel);
    void refresh();
    void menuBackAuraCallback();
    void menuMixAuraSelectedCallback(Choice choice);
    void menuGambleCallback();
    void stopMixCircleAnimation(AuraAnimation& show);

    ShopScene& shop;
    ShopHeroLayer& tab;
    Menu* menu = nullptr;
    Button* mixButton = nullptr;
    Sprite* mixCursor = nullptr;
    std::array<Button*, kChoiceCount> choiceBoxes{};
    /// The inventory boxes of the chosen auras.
    std::array<std::optional<int>, kChoiceCount> choices;
};

}  // namespace game

// The tutorial's controls: the campaign's, without mana, items or a lucky element, and with the chart and the speed
// held back until the script hands them out.
#pragma once

#include "battle/menu_layer.h"

namespace game {

class TutorialFieldLayer;

class TutorialMenuLayer : public MenuLayer {
public:
    TutorialMenuLayer();

    void setMana(float amount);
    /// The mana bar, its number and the prices.
    void setManaBlinking(bool blinks);
    void setChartEnabled(bool enabled);
    void menuSlotInfoCallback() override;

    /// Dims everything but the buttons along the top and the bottom.
    ColorLayer* cover = nullptr;

private:
    void afterItemUsed() override;
    [[nodiscard]] TutorialFieldLayer& field() const;
};

}  // namespace game

// The controls of a survival run: the clock, the count of the enemies, the summon gauge, the skill and four items.
#pragma once

#include "battle/menu_layer.h"

namespace game {

class SurvivalFieldLayer;

class SurvivalMenuLayer : public MenuLayer {
public:
    SurvivalMenuLayer();

    void showTime(int hundredths);
    void updateEnemy(int count) override;
    /// While a continue is offered, and after the run, there are no buttons, warnings or messages.
    void setInterrupted(bool interrupted);

    // Items (survival_menu_items.cpp)

    void menuItemCallback(int slot) override;
    void removeCopyBadge();
    /// After a refused copy: the item is back in the profile and in its slot.
    void returnCopyItem();

private:
    void addClock();
    void addEnemyCounter();
    void addStartBanner(float y);
    void spendSoulRush();
    void stopWarning();

    [[nodiscard]] SurvivalFieldLayer& field() const;
    void stopTime(Node& badge);
    void armCopy(Node& badge);
    void dropMeteors(Node& badge);
    void enemyAttacked();
    void callDragon(Node& badge);

    ColorLayer* enemyBar = nullptr;
    BitmapLabel* enemyLabel = nullptr;
    Node* copyBadge = nullptr;
    bool isEnemyWarning = false;
};

}  // namespace game

// Three cards on which the player gambles tickets, gold or gems for a new aura.
#pragma once

#include "app/ui/touch_blocker.h"
#include "rules/auras.h"

namespace game {

class AuraAnimation;
class ShopHeroLayer;
class ShopScene;

class AuraMakingWindow : public TouchBlocker {
public:
    AuraMakingWindow(ShopScene& shop, ShopHeroLayer& tab);

private:
    void addCard(int index);
    void addOffers(Menu& menu);
    void refreshCurrencies();
    void menuBackCallback();
    void menuAuraTutorialCallback();
    void menuGambleCallback(Button& offer, rules::GambleKind kind);
    void refuse(rules::GambleKind kind);
    void stopCircleAnimation(AuraAnimation& show, rules::GambleKind kind);

    // Each of these gives a prize, shows it, and returns its number for the analytics.
    int award(AuraAnimation& show, rules::AuraId aura);
    int award(AuraAnimation& show, rules::ItemId item);
    int award(AuraAnimation& show, rules::GoldPrize gold);

    ShopScene& shop;
    ShopHeroLayer& tab;
    Label* ticketLabel = nullptr;
};

}  // namespace game

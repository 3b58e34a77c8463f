// Where the player changes to another hero, buys one, or watches a hero's opening story.
#pragma once

#include "app/ui/touch_blocker.h"

namespace game {

class HeroCarousel;
class ShopHeroLayer;
class ShopScene;

class HeroWindow : public TouchBlocker {
public:
    static constexpr int kZ = 5;

    HeroWindow(ShopScene& shop, ShopHeroLayer& tab);

private:
    void addOpeningButton();
    bool showPrice(Node& look, int hero) const;
    void doneSelectHero(int hero);
    void menuHeroBackCallback();
    void menuHeroOpeningCallback();
    void giveWayToStory(bool isPlaying);

    ShopScene& shop;
    ShopHeroLayer& tab;
    HeroCarousel* carousel = nullptr;
    Button* openingButton = nullptr;
    /// The kind of the hero in the middle.
    int shownHero;
};

}  // namespace game

// The choice of a hero: all three side by side, and a panel about the one in the middle. Tapping another turns them.
#pragma once

#include <functional>

#include "app/ui/buttons.h"
#include "app/ui/texts.h"

namespace game {

/// Needs the sheets "heros" and "skill_hero".
class HeroCarousel : public Layer {
public:
    /// Each but the first may be left out. A `hero` is a hero kind.
    struct Handlers {
        std::function<void(int hero)> select;
        /// Fills the select button's look (160 x 130) in place of the word "select". False leaves it to the word.
        std::function<bool(Node& look, int hero)> dressSelectButton;
        std::function<void()> turnBegan;
        std::function<void(int hero)> turnEnded;
    };

    HeroCarousel(int centreHero, Handlers handlers);

    /// The heroes, the owner's buttons and the select button.
    void setEnabled(bool enabled);

    /// The heroes' menu, which rests while they turn. The owner adds its close button here.
    Menu* menu = nullptr;

private:
    void addHero(int hero, float x);
    void describe(int hero);
    Ref<Button> selectButton(int hero);
    void menuSelectHeroCallback(Button& chosen);
    void doneSelectHeroAnimation(Button& chosen);

    Handlers handlers;
    Texts texts{"strings_hero"};
    std::vector<Button*> heroes;
    Node* description = nullptr;
    /// Gone while the heroes turn.
    Weak<Menu> selectMenu;
};

}  // namespace game

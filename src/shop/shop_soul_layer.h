// The shop's soul tab. Above, the six summon lines, whose levels make their souls cheaper; below, the elements, whose
// levels make their souls stronger. Level 10 in all six brings out the seventh element.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/ui/buttons.h"
#include "rules/shop.h"
#include "shop/shop_tab_layer.h"

namespace game {

class ShopSoulLayer : public ShopTabLayer {
public:
    explicit ShopSoulLayer(ShopScene& shop);

    void setMenusEnabled(bool enabled) override { buttons->setEnabled(enabled); }

private:
    static constexpr float kDetailWidth = 520;

    /// A line or an element on its panel.
    struct Tile {
        Button* button = nullptr;
        Label* level = nullptr;
    };

    // What the two panels share (shop_soul_layer.cpp)
    void addPanel(std::string_view titleKey, Point at, float height, float titleY);
    [[nodiscard]] Button* addBuyButton(Point at, ButtonHandler handler);
    [[nodiscard]] TextLabel* addDetailLine(float y);
    [[nodiscard]] static Label* addLevelLabel(Button& button, std::string_view level, float captionX, float levelX);
    static void showDetail(TextLabel& line, std::string_view text, float fontSize, float maxWidth = kDetailWidth);
    /// Without a price the button is hidden.
    static void showPrice(Button& buyButton, std::optional<int> price);
    void celebrate(const Tile& tile, std::string_view picture, std::string_view level);

    // The summon lines (shop_soul_lines.cpp)
    void addLines();
    void addLine(int line);
    void menuSpawnUpCallback(int line);
    void selectLine(int line);
    void refreshSpawnDetail();
    void menuSpawnBtnCallback();

    // The elements (shop_soul_elements.cpp)
    void addElements();
    Button& addElement(int element);
    void menuElementUpCallback(int element);
    void selectElement(int element);
    [[nodiscard]] std::optional<int> selectedElementPrice() const;
    void refreshElementDetail();
    void menuElementBtnCallback();
    void unlockZintar();
    void makeZintarUpgrade();
    void doneZintarUpgrade();

    Menu* buttons = nullptr;

    std::array<Tile, rules::kSummonLineCount> lines;
    int selectedLine = -1;
    Sprite* lineMarker = nullptr;
    TextLabel* spawnDetail = nullptr;
    Button* spawnBuyButton = nullptr;

    std::array<Tile, rules::kElementCount + 1> elements;
    int selectedElement = -1;
    /// The seventh element is on the panel, or on its way there.
    bool zintarUnlocked = false;
    Sprite* elementMarker = nullptr;
    TextLabel* elementNow = nullptr;
    TextLabel* elementNext = nullptr;
    Button* elementBuyButton = nullptr;
};

}  // namespace game

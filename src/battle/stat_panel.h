// The small card at the battle's left edge that names the selected soul or hero.
#pragma once

#include <string_view>

#include "app/game.h"

namespace game {

/// Hidden until it is given someone to show. Placed by its top left corner.
class StatPanel : public Node {
public:
    /// The hero's card lists the equipment; without `showsEquipment` its places stay empty.
    explicit StatPanel(bool showsEquipment);

    void showHero(const PictureRef& figure, std::string_view name, int level);
    void showSoul(const PictureRef& figure, std::string_view name);

private:
    void showUnit(const PictureRef& figure, std::string_view name, float x, float nameWidth);

    Sprite* portrait;
    TextLabel* nameLabel;
    /// What only the hero's card has.
    Node* heroDetails;
    BitmapLabel* levelLabel;
};

}  // namespace game

// How the hero tab and its windows show auras.
#pragma once

#include <optional>
#include <vector>

#include "app/game.h"
#include "app/ui/texts.h"
#include "rules/stats.h"

namespace game {

/// The colour of an aura type, except that mana's deep blue is lightened: it would be lost on the dark boxes.
[[nodiscard]] Color shopAuraColor(int type);

/// Draws an aura on an "item_box.png", in place of any that it showed. What is no aura leaves the box empty.
void addCircle(Node& box, rules::AuraId aura);

/// An aura's name and grade, in its colour.
[[nodiscard]] Ref<TextLabel> auraTitle(const Texts& texts, rules::AuraId aura, float fontSize, float maxWidth);

/// Makes a button hop for as long as it runs, if the player has the tickets to make an aura.
void hopIfTicketsSuffice(Node& button, float height);

/// A row of boxes on a dark band, which scrolls sideways. Placed by its bottom left corner.
class AuraStrip : public ColorLayer {
public:
    explicit AuraStrip(int boxCount);

    [[nodiscard]] std::optional<int> boxAt(Point onScreen) const;
    [[nodiscard]] bool hasMoreToTheLeft() const;
    [[nodiscard]] bool hasMoreToTheRight() const;

    ScrollView* view = nullptr;
    std::vector<Sprite*> boxes;
};

}  // namespace game

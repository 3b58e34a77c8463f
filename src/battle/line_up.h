// The group picture of a won stage: the souls in up to three rows around their hero, the strongest at the back.
#pragma once

#include <vector>

#include "app/ui/soul_figure.h"

namespace game {

class LineUp : public Node {
public:
    /// `kinds` are the souls of the field, in any order and without the hero.
    LineUp(std::vector<rules::SoulKind> kinds, rules::SoulKind heroKind);

    SoulFigure& hero() const { return *heroSprite; }

    /// The souls dissolve, each leaving the experience that it gives the hero. Returns the sum.
    int absorb();

private:
    struct Member {
        SoulFigure* figure;
        Sprite* shadow;
    };

    Member stand(rules::SoulKind kind, Point feet);
    void makeXPFont(Point at, int xp);

    std::vector<Member> soulSprites;
    SoulFigure* heroSprite = nullptr;
};

}  // namespace game

// A character in a dialogue: a body, and for the four leads a face on top of it.
#pragma once

#include "app/game.h"
#include "rules/story_lines.h"

namespace game {

/// The sheets that hold all portraits.
void loadPortraitSheets();
void unloadPortraitSheets();

class Portrait : public Sprite {
public:
    enum class Side { Left, Right };

    /// Hidden until it presents somebody.
    explicit Portrait(Side side);

    /// Takes the triple's pictures, and the size, tint, place and depth of its mode.
    void present(const rules::StoryTriple& triple);
    /// Keeps only that much of the top of the present picture, and stands it on the bottom of the band.
    void cutToBust(float bustHeight);

    /// Both pass on to the face and to whatever else it wears.
    void setOpacity(int opacity) override;
    void setColor(Color color) override;

private:
    void dress(const rules::StoryTriple& triple);
    void pose(const rules::StoryTriple& triple);

    const Side side;
    Sprite* const face;
};

}  // namespace game

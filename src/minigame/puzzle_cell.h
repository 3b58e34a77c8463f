// One of the sixteen places of the puzzle's board, with the soul that stands on it.
#pragma once

#include "app/game.h"
#include "rules/souls.h"

namespace game {

class SoulFigure;

/// Where a cell's centre is on the screen.
[[nodiscard]] Point cellCenter(int cell);

/// Shrinks a soul's picture that is too tall for the board.
void fitToCell(Node& soul);

class PuzzleCell : public Button {
public:
    PuzzleCell(int index, rules::SoulKind kind, Callback tapped);

    const int index;
    /// What the cell counts as. Its figure catches up when it is next shown.
    rules::SoulKind kind;
    /// Its soul is still taking shape, and cannot be mixed.
    bool isBlocked = false;

    void setChosen(bool chosen);

    /// The present figure stands still.
    void freeze();
    /// Shows its kind at once, at ease.
    void showSoul();
    /// Shows its kind as a silhouette that takes on colour.
    void revealSoul();
    /// The soul springs up and shows off its attack.
    void springUp();
    /// The shine of a special soul that stays on the board.
    void glow();

private:
    void resetFigure();

    Sprite* highlight;
    SoulFigure* figure;
    Weak<Node> foam;
};

}  // namespace game

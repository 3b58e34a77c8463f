/*
 * Draws one place of the puzzle's board: a button with a hidden red highlight, the soul's figure,
 * and foam behind it for a soul that glows. Setting `kind` alone changes no picture. The methods
 * that show a soul go through resetFigure first, which drops the foam, takes over the kind and
 * stops the old actions, and then start their own animation.
 */
#include "minigame/puzzle_cell.h"

#include <algorithm>

#include "app/ui/soul_figure.h"
#include "rules/puzzle.h"

namespace game {
namespace {

constexpr Size kCellSize{150, 100};
constexpr float kTallestSoul = 140;
constexpr IdlePlay kAtEase{.shortestPause = 0.5f, .attacks = false};

}  // namespace

Point cellCenter(int cell) {
    return {80 + 160 * (cell % rules::kPuzzleColumns), 510 - 110 * (cell / rules::kPuzzleColumns)};
}

void fitToCell(Node& soul) {
    // Never enlarges: a picture 280 tall is halved, one of 100 keeps its size.
    soul.setScale(std::min(1.0f, kTallestSoul / soul.height()));
}

PuzzleCell::PuzzleCell(int index, rules::SoulKind kind, Callback tapped)
    : Button(kCellSize, std::move(tapped)),
      index(index),
      kind(kind),
      highlight(add(make<Sprite>("red_area.png"), {.at = kCellSize.center(), .scale = 2, .visible = false})),
      figure(add(make<SoulFigure>(kind), {.at = kCellSize.center(), .z = 2})) {
    setPosition(cellCenter(index));
    showSoul();
}

void PuzzleCell::setChosen(bool chosen) {
    highlight->setVisible(chosen);
}

void PuzzleCell::freeze() {
    figure->stopAllActions();
    fitToCell(*figure);
}

void PuzzleCell::resetFigure() {
    if (foam) foam->removeFromParent();
    figure->setKind(kind);
    // Comes after setKind, because the scale depends on the new picture's height.
    freeze();
}

void PuzzleCell::showSoul() {
    resetFigure();
    figure->idle(kAtEase);
}

void PuzzleCell::revealSoul() {
    resetFigure();
    figure->setColor(kBlack);
    figure->run(tintTo(0.2f, kWhite));
}

void PuzzleCell::springUp() {
    showSoul();
    // Read before the scale is set to 0, so that the soul grows back to the size that fits its
    // cell.
    const float fullScale = figure->scale();
    figure->setScale(0);
    figure->run(sequence(ease(Ease::ElasticOut, scaleTo(0.4f, fullScale)), call([this] { figure->attack(); })));
}

void PuzzleCell::glow() {
    figure->glow();
    auto mist = makeBrightFoam(figure->width(), 0.2f, 0);
    mist->settings.startSize.value = 0.8f * figure->width();
    mist->settings.startColor.variance = {1, 1, 1, 0.12f};
    foam = add(mist, {.at = figure->position() - Point{0, figure->height() / 8}, .z = 1});
}

}  // namespace game

/*
 * Tests the animated soul figures on an otherwise empty stage: that they don't depend on the
 * loaded sheet staying loaded, and that stopping a hop restores their place and size.
 */
#include "app/ui/soul_figure.h"

#include "app/ui/soul_sheets.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

class SoulFigureTest : public GameTest {
protected:
    Ref<Node> openStage() {
        const Ref<Node> stage = make<ColorLayer>(Color{96, 128, 96});
        game.open([&] { return sceneOf(stage); }, profileAt({0, 0}));
        return stage;
    }
};

TEST_F(SoulFigureTest, EveryKindPlaysOnAfterItsSheetIsUnloaded) {
    const auto stage = openStage();
    for (rules::SoulKind kind = 0; kind < rules::kSoulKindCount; ++kind) {
        // Twelve figures to a row, filled from the top: kind 13 stands at x = 40 + 80 = 120 and y
        // = 580 - 104 = 476.
        auto* figure =
            stage->add(make<SoulFigure>(kind), {.at = {40 + kind % 12 * 80, 580 - kind / 12 * 104}, .scale = 0.55f});
        figure->dress();
        figure->idle({.hopsIfSmall = true});
        unloadSoulSheet(kind);
    }
    game.wait(10);
    game.shot("soul_figures");
    for (const SoulFigure* figure : game.findAll<SoulFigure>()) EXPECT_TRUE(figure->picture()) << figure->kind();
}

TEST_F(SoulFigureTest, HopsCutShortLeaveItWhereAndAsLargeAsItWas) {
    auto* figure = openStage()->add(make<SoulFigure>(0), {.at = {480, 320}, .scale = 0.55f});
    figure->hop();
    game.wait(0.25f);
    EXPECT_NEAR(figure->y(), 375, 1);
    // The second hop starts in mid-air, 55 above the ground. If it took that height for its
    // resting place, stop() would leave the figure at 375, not 320.
    figure->hop();
    game.wait(0.53f);
    EXPECT_GT(figure->scaleY(), 0.6f);
    figure->stop();
    EXPECT_NEAR(figure->y(), 320, 0.01);
    EXPECT_NEAR(figure->scaleY(), 0.55, 0.001);
}

}  // namespace
}  // namespace game

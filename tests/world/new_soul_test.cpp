/*
 * Puts the reveal scene of a new soul in place of an empty scene and reads back which souls stand
 * where. The tests cover the whole range of indexes, the spacing of one to three souls, and the
 * moment from which a tap is accepted.
 */
#include "app/ui/soul_figure.h"
#include "app/ui/texts.h"
#include "rules/new_souls.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

class NewSoulTest : public GameTest {
protected:
    void SetUp() override {
        game.open([] { return make<Scene>(); }, profileAt({0, 7}));
    }

    // The default of 3.5 seconds outlasts the opening white; at 3 seconds a tap is still ignored.
    void reveal(rules::NewSoulIndex index, float seconds = 3.5f) {
        director().replaceScene(revealScene(index));
        game.wait(seconds);
    }

    /// Each soul's kind and x.
    using Row = std::vector<std::pair<int, float>>;
    Row row() {
        Row souls;
        for (const SoulFigure* soul : game.findAll<SoulFigure>()) souls.emplace_back(soul->kind(), soul->x());
        return souls;
    }
};

TEST_F(NewSoulTest, EveryRevealShowsItsSoulsUntilATap) {
    for (rules::NewSoulIndex index = 0; index < rules::kFirstDarkSoul; ++index) {
        // Indexes from `kNewSoulRows` on are revealed only if they are special.
        if (index >= rules::kNewSoulRows && !rules::isSpecialSoul(index)) continue;
        SCOPED_TRACE(index);
        reveal(index);
        EXPECT_FALSE(row().empty());
        EXPECT_TRUE(game.showsLabel(TextList("strings_newsoul")[0]));
        EXPECT_EQ(game.shows("ParticleSystem"), rules::isSpecialSoul(index));
        game.shot(formatted("reveal_%02d", index));
        game.tap(kScreenCenter);
        EXPECT_TRUE(director().isChangingScene());
    }
    game.waitFor("WorldScene", 5);
}

TEST_F(NewSoulTest, SoulsStandSideBySide) {
    // Souls are centred on x = 480: two stand 192 apart (384 and 576), three stand 150 apart (330,
    // 480, 630).
    const std::pair<rules::NewSoulIndex, Row> cases[] = {
        {0, {{26, 480}}}, {3, {{23, 384}, {25, 576}}}, {9, {{47, 330}, {48, 480}, {49, 630}}}, {52, {{28, 480}}}};
    for (const auto& [index, souls] : cases) {
        reveal(index);
        EXPECT_EQ(row(), souls);
    }
}

TEST_F(NewSoulTest, TapsAreIgnoredUntilTheWhiteIsGone) {
    reveal(0, 3);
    game.tap(kScreenCenter);
    EXPECT_FALSE(director().isChangingScene());
}

}  // namespace
}  // namespace game

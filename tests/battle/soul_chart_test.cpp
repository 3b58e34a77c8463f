/*
 * Drives the soul chart with taps, drags and pinches, and checks what it shows, what it charges
 * and how it moves. The chart is opened from a battle, inside a bare shop that records messages,
 * or as a scene of its own. Helpers find a soul's button by its picture, pull it into view and
 * open its details; the tests then press the panel's buttons and read the player or the saved
 * profile. A details panel has to be dismissed, or its celebration finished, before the next soul
 * is opened.
 */
#include "app/ui/clip_layer.h"
#include "battle/soul_tree_layer.h"
#include "tests/battle/controls_fixture.h"

namespace game {
namespace {

/// Holds the chart as the shop does, and notes what it is asked to say.
class BareShop : public Layer, public SoulChartShop {
public:
    // The chart gets this layer as its shop, so its requests arrive in the overrides below. The
    // clip ends at y 500, which is why openDetails brings a button down to 470 before tapping it.
    BareShop() {
        add(make<ColorLayer>(Color{70, 60, 90}));
        add(make<ClipLayer>(kBlack, 0, Rect{0, 0, 960, 500}))->add(make<SoulTreeLayer>(*this));
    }

    void needGem() override { said = "gems"; }
    void needGold() override { said = "gold"; }
    // The gold is really taken, because a test reads the balance back after a purchase. The amount
    // arrives positive and is subtracted here.
    void consumeGold(int amount) override { player().addGold(-amount); }
    void refreshGems() override {}
    void warningMessage(std::string_view text) override { said = text; }

    // Holds just the latest message, since each call overwrites it; empty until the chart first
    // speaks.
    std::string said;
};

class SoulChartTest : public ControlsFixture {
protected:
    template <class Host>
    void show(const rules::SavedProfile& profile) {
        // The sheets are registered before the host is made, so that its sprites can find their
        // pictures.
        const auto makeScene = [] {
            for (const char* sheet : {"window", "souls", "souls2", "upgrade_1", "upgrade_2"}) {
                frames().addSheet(formatted("%s.plist", sheet));
            }
            return sceneOf(make<Host>());
        };
        game.open(makeScene, profile);
    }

    SoulTreeLayer& chart() { return *game.find<SoulTreeLayer>(); }
    // The node that zooming scales and panning moves. It is looked up afresh on each call, so an
    // open chart is a precondition.
    Node& view() { return *chart().soulMenu->parent(); }

    /// The lowest button with that kind's picture; the special souls at the top borrow theirs.
    Button& buttonOf(rules::SoulKind kind) {
        // Matches are collected in the order of the menu's children, and the special souls take
        // the last while the others take the first. The kind must have at least one button, and
        // each child must be a button with a sprite as its look, because a failed reference cast
        // throws.
        std::vector<Button*> found;
        for (const Ref<Node>& child : chart().soulMenu->children()) {
            auto& button = dynamic_cast<Button&>(*child);
            const std::string& name = dynamic_cast<Sprite&>(*button.normalLook()).picture()->name;
            if (name == formatted("%d_act_ready.png", rules::sheetOf(kind))) found.push_back(&button);
        }
        return *(rules::isSpecialSoul(kind) ? found.back() : found.front());
    }

    /// Drags the chart by its empty left edge until the soul is in view, and taps it.
    void openDetails(rules::SoulKind kind) {
        // Starting from the reset camera makes the search independent of where an earlier test
        // step left the view.
        chart().setResetCamera();
        for (int drags = 0; drags < 4 && drive::centerOf(buttonOf(kind)).y > 470; ++drags)
            game.drag({2, 400}, {2, 200});
        game.tap(buttonOf(kind));
        // A failed ASSERT leaves just this helper, so the calling test still runs on.
        ASSERT_TRUE(game.showsText(formatted("soul_name_%d", kind))) << game.describeScreen();
    }

    // Must follow a successful unlock. The first tap, after 3.5 seconds, has to be ignored; the
    // second, a second later, ends the celebration and frees the input.
    void finishCelebration() {
        game.wait(3.5f);
        game.shot("chart_celebration");
        game.tap(kScreenCenter);
        EXPECT_TRUE(player().inputLocked) << "it cannot be cut short";
        game.wait(1);
        game.tap(kScreenCenter);
        EXPECT_FALSE(player().inputLocked);
    }
};

TEST_F(SoulChartTest, InBattleItTellsOfRegisteredSoulsAndGivesTheirSheetsBack) {
    rules::SavedProfile profile = profileAt({4, 0});
    std::fill_n(profile.registeredSouls.begin(), 15, true);
    profile.elementLevels[rules::ElementCombo] = 4;
    play(profile, {0, 0});
    controls->bonusElement = rules::ElementCombo;
    // A copy of the counts from before the chart opens, to compare with those after it closes.
    const auto usesBefore = field->soulTextureUses;
    game.press("mix.png");
    game.shot("chart_battle");

    game.tap(buttonOf(36));
    EXPECT_FALSE(game.showsPicture("mix_back.png")) << "a silhouette keeps its secret";
    game.wait(0.5f);
    openDetails(28);
    EXPECT_TRUE(game.showsLabel("(+490)"));
    game.shot("chart_details");
    game.pressText(game.text("confirm", "strings_game"));
    game.wait(1);
    game.shot("chart_zoomed");
    game.press("cancel.png");
    EXPECT_EQ(field->soulTextureUses, usesBefore);
    EXPECT_FALSE(field->isPaused);
}

TEST_F(SoulChartTest, OneFingerCannotCloseItUnderTheDetailsThatAnotherHasOpened) {
    play(profileAt({0, 3}), {0, 3});
    game.press("mix.png");
    constexpr Point kCloseButton{910, 590};
    const Point soul = drive::centerOf(buttonOf(4));
    // The first finger rests on the close button while the second opens the details. Lifting the
    // first afterwards must not close the chart beneath the panel.
    game.down(kCloseButton, 0);
    game.down(soul, 1);
    game.up(soul, 1);
    game.up(kCloseButton, 0);
    ASSERT_TRUE(game.showsText("soul_name_4") && game.shows("SoulTreeLayer")) << game.describeScreen();

    game.pressText(game.text("confirm", "strings_game"));
    game.press("cancel.png");
    EXPECT_FALSE(field->isPaused);
}

TEST_F(SoulChartTest, AnAvailableSoulCostsGoldAndALockedOneGems) {
    rules::SavedProfile profile = profileAt({0, 15});
    profile.gold = 1600;
    profile.gems = 6;
    show<BareShop>(profile);
    BareShop& shop = *game.find<BareShop>();

    openDetails(22);
    game.shot("chart_for_gold");
    game.pressText(game.text("unlock"));
    // The price was 1500, which leaves 100 of the 1600 and makes the next soul too dear.
    EXPECT_EQ(game.savedProfile().gold, 100);
    finishCelebration();
    openDetails(24);
    game.pressText(game.text("unlock"));
    EXPECT_EQ(shop.said, "gold");
    game.pressText(game.text("cancel", "strings_tree"));

    // Soul 35 cannot be tapped until soul 23 is unlocked, so the order of these purchases matters.
    EXPECT_FALSE(buttonOf(35).isEnabled());
    openDetails(23);
    game.pressText(game.text("dunlock"));
    finishCelebration();
    openDetails(35);
    game.shot("chart_for_gems");
    game.pressText(game.text("dunlock"));
    EXPECT_EQ(shop.said, "gems");

    // Gems went from 6 to 1 with soul 23, and the two refused purchases changed nothing: one gem
    // is left and two souls are registered.
    const rules::SavedProfile saved = game.savedProfile();
    EXPECT_EQ(saved.gems, 1);
    EXPECT_EQ(std::ranges::count(saved.registeredSouls, true), 2);
    EXPECT_TRUE(chart().isSoulMakable(22) && chart().isSoulMakable(23));
}

TEST_F(SoulChartTest, ASoulNamesItsMissingIngredientsAndCostsNothing) {
    rules::SavedProfile profile = profileAt({rules::kGateChapter, 35});
    profile.gold = 99'000;
    profile.registeredSouls[28 - rules::kFirstRegistrable] = true;
    show<BareShop>(profile);
    game.shot("chart_shop");
    openDetails(40);
    game.pressText(game.text("unlock"));
    // Soul 28 was registered beforehand, so the message names soul 30 alone.
    EXPECT_EQ(game.find<BareShop>()->said,
              game.text("warning_reg1") + " [" + game.text("soul_name_30") + "]\n" + game.text("warning_reg2"));
    game.pressText(game.text("cancel", "strings_tree"));
    openDetails(33);
    game.pressText(game.text("unlock"));
    EXPECT_EQ(game.find<BareShop>()->said,
              game.text("warning_reg1") + game.text("soul_name_21") + "\n" + game.text("warning_reg2"));
    EXPECT_EQ(player().gold, 99'000);
    game.pressText(game.text("cancel", "strings_tree"));

    openDetails(55);
    EXPECT_TRUE(game.showsText("55_lock_detail"));
    game.shot("chart_special");
    game.pressText(game.text("cancel", "strings_tree"));
    // The darkest of the names' colours on the panel's banner.
    for (const rules::SoulKind kind : {rules::kManaProducer, rules::elementSoul(rules::ElementPoison, 4),
                                       rules::elementSoul(rules::ElementCritical, 5)}) {
        openDetails(kind);
        game.shot(formatted("chart_name_%d", kind));
        game.pressText(game.text("cancel", "strings_tree"));
    }
    chart().setResetCamera();
    game.drag({2, 490}, {2, 10});
    game.shot("chart_shop_top");
}

TEST_F(SoulChartTest, PinchesAndDoubleTapsZoomBetweenTheLimits) {
    show<BareShop>(profileAt({0, 0}));
    // The fingers begin about 20 apart and spread to about 947, far more than the zoom allows, so
    // the scale must stop at exactly 1. Bringing them to 1 apart must stop it at 0.48.
    game.down({2, 100}, 0);
    game.down({4, 120}, 1);
    game.move({900, 400}, 1);
    EXPECT_EQ(view().scale(), 1);
    game.move({3, 100}, 1);
    EXPECT_EQ(view().scale(), 0.48f);
    game.up({3, 100}, 1);
    game.up({2, 100}, 0);

    // The pinch ended at the smallest scale, so the first double tap zooms in to 1 and the second
    // back out. The wait lets each zoom finish before the scale is read.
    for (const float zoom : {1.0f, 0.48f}) {
        game.tap({2, 150});
        game.tap({2, 150});
        game.wait(1.1f);
        EXPECT_FLOAT_EQ(view().scale(), zoom);
    }
    // This is the screen centre (480, 320) multiplied by 0.48 - 1, the position that keeps the
    // centre in place.
    EXPECT_LT(distance(view().position(), {-249.6f, -166.4f}), 0.01f);
}

TEST_F(SoulChartTest, BesideThePuzzleItOnlyPansAndOnlyRightOfTheBoard) {
    rules::SavedProfile profile = profileAt({3, 0});
    profile.registeredSouls[0] = true;
    show<SoulTreeLayer>(profile);
    EXPECT_TRUE(chart().isSoulMakable(21) && chart().isSoulMakable(50) && chart().isSoulMakable(57));
    EXPECT_FALSE(chart().isSoulMakable(22));

    chart().setCamera(10);
    game.wait(1.5f);
    game.shot("chart_puzzle");
    // 800 is the middle of the strip from 640 to 960 that is left beside the board.
    EXPECT_NEAR(drive::centerOf(buttonOf(10)).x, 800, 0.1f);
    game.tap(buttonOf(10));
    EXPECT_FALSE(game.showsPicture("mix_back.png"));

    const Point before = view().position();
    // Both drags end at the same point, so just the start decides: 639 still belongs to the board,
    // 640 to the chart.
    game.drag({639, 300}, {600, 200});
    EXPECT_EQ(view().position(), before);
    game.drag({640, 300}, {600, 200});
    EXPECT_NE(view().position(), before);
}

}  // namespace
}  // namespace game

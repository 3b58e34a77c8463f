/*
 * Exercises the shop as a whole: what a start charges, how cubes grow back, the exchanges, the
 * tutorials, the tabs and the ways out. A test opens the shop with a profile of known balances,
 * presses or taps, and compares the save, the live player and the screen. The tests of cube growth
 * move the clock by hand and follow the stored start of the current period. The last one goes on
 * into the battle to see that the purchases arrive there.
 */
#include "tests/shop/shop_test.h"

#include "app/net/async_http_request.h"
#include "app/net/query.h"
#include "app/setting_keys.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"
#include "drive/monkey.h"
#include "rules/soul_chart.h"

namespace game {
namespace {

class ShopSceneTest : public ShopTest {
protected:
    static rules::SavedProfile withCubes(int cubes, int gems = 0) {
        rules::SavedProfile profile = customer(0, gems);
        profile.cubes = cubes;
        return profile;
    }

    // When the running growth period of 300 seconds began, as a stored Unix time. Growth moves it
    // on by whole periods, so tests can see that a remainder is kept.
    static std::int64_t periodStart() { return settings().getInt64(setting::kCubeTime); }

    // The clock moves between the two calls, so the game finds the whole gap at once when it
    // returns. A negative count sets the clock back.
    void stayAway(int seconds) {
        game.background();
        game.shiftClock(seconds);
        game.foreground();
    }

    // The offers stand side by side, 156 apart: row 2 is tapped at x 402 and row 5 at 870.
    void chooseOffer(int row) { game.tap({90 + 156 * row, 230}); }
    void closeHelp() { game.tap({480, 20}); }
};

TEST_F(ShopSceneTest, TheStartButtonSaysWhatItChargesAndChargesOnce) {
    const struct {
        GameMode mode;
        rules::Stage frontier;
        int cost;
    } cases[] = {{GameMode::Campaign, {1, 3}, 1},
                 {GameMode::Campaign, {2, 0}, 2},
                 {GameMode::Campaign, {6, 0}, 3},
                 {GameMode::Survival1, {1, 3}, 2},
                 {GameMode::Puzzle, {4, 0}, 1}};
    for (const auto& [mode, frontier, cost] : cases) {
        rules::SavedProfile profile = profileAt(frontier);
        // Twice the cost is enough for a second charge, so a remainder of exactly one cost proves
        // that the second press was not charged. With a cost of 3, 6 cubes become 3.
        profile.cubes = 2 * cost;
        openShop(profile, mode);
        EXPECT_TRUE(game.showsLabel(std::to_string(cost)));
        game.press("start.png");
        game.press("start.png");
        EXPECT_TRUE(game.showsLabel(formatted("-%d", cost)));
        EXPECT_EQ(game.savedProfile().cubes, cost);
        EXPECT_FALSE(player().openShop);
    }
}

TEST_F(ShopSceneTest, SurvivalAndThePuzzleStartWithTheItemBoughtForThem) {
    const std::tuple<GameMode, rules::ItemList, const char*> cases[] = {
        {GameMode::Survival1, rules::ItemList::Survival, "SurvivalFieldLayer"},
        {GameMode::Puzzle, rules::ItemList::Puzzle, "MiniGameScene"}};
    for (const auto& [mode, list, screen] : cases) {
        openShop(customer(500), mode);
        game.press("main_start.png");
        EXPECT_EQ(rules::ownedCount(game.savedProfile(), {list, 0}), 1);
        game.press("start.png");
        game.waitFor(screen);
        game.wait(3);
        game.shot(formatted("started_%s", screen));
        EXPECT_EQ(rules::consumablesFor(player().gameMode), list);
    }
}

TEST_F(ShopSceneTest, TheBackButtonLeadsFromSurvivalAndThePuzzleToTheModeWindow) {
    for (const GameMode mode : {GameMode::Survival2, GameMode::Puzzle}) {
        openShop(customer(), mode);
        game.press("next.png");
        game.waitFor("SaveCard");
    }
}

TEST_F(ShopSceneTest, WithoutCubesItOffersTheExchangeAndKeepsItsClock) {
    openShop(withCubes(0, 1));
    game.press("start.png");
    answer("warning_cube", "cancel");
    // A refused start must leave the running period alone: 300 seconds later one cube has grown.
    stayAway(300);
    EXPECT_EQ(game.savedProfile().cubes, 1);

    openShop(withCubes(0, 1));
    game.press("start.png");
    answer("warning_cube", "confirm");
    game.shot("shop_cube_exchange");
    chooseOffer(0);
    EXPECT_EQ(game.savedProfile().cubes, 2);
    EXPECT_EQ(game.savedProfile().gems, 0);
    game.press("start.png");
    game.waitFor("FieldLayer");
}

TEST_F(ShopSceneTest, CubesGrowBackWhileItIsOpenInTheBackgroundAndClosed) {
    openShop(withCubes(3));
    const std::int64_t started = periodStart();
    // 290 seconds are ten short of a cube. The ten that then pass with the shop open complete the
    // period, hence 4 cubes.
    stayAway(290);
    EXPECT_EQ(player().cubes, 3);
    game.wait(10);
    EXPECT_EQ(game.savedProfile().cubes, 4);
    EXPECT_NEAR(periodStart() - started, 300, 1);

    const std::int64_t second = periodStart();
    // 650 seconds hold two whole periods. They give two cubes and move the start by 600, so the
    // other 50 seconds count towards the next cube.
    stayAway(650);
    EXPECT_EQ(game.savedProfile().cubes, 6);
    EXPECT_EQ(periodStart(), second + 600);

    // The clock has to be set before the shop is opened, because this step tests growth while the
    // game was closed.
    game.options.now = periodStart() + 650;
    openShop(game.savedProfile());
    EXPECT_EQ(game.savedProfile().cubes, 8);
    EXPECT_EQ(periodStart(), second + 1200);

    // Growth stops at 10, however long the absence. The next period must begin when a cube is
    // spent, or the 1000 idle seconds would give three back at once.
    stayAway(100'000);
    EXPECT_EQ(game.savedProfile().cubes, 10);
    game.shiftClock(1000);
    game.press("start.png");
    EXPECT_NEAR(periodStart(), unixTime(), 1);
}

TEST_F(ShopSceneTest, AClockSetBackEarnsNothingAndLengthensTheWait) {
    openShop(withCubes(3));
    // Puts the clock 601 seconds before the period's start. With the 300 of the period itself,
    // about 900 seconds remain, shown as 15:00.
    stayAway(static_cast<int>(periodStart() - unixTime()) - 601);
    EXPECT_TRUE(game.showsLabel("15:00")) << game.describeScreen();
    // 700 seconds bring the clock to 99 past the start, still short of 300.
    stayAway(700);
    EXPECT_EQ(game.savedProfile().cubes, 3);
}

TEST_F(ShopSceneTest, TheExchangesCreditWhatTheirCardsSay) {
    openShop(withCubes(4, 120));
    game.press("top_gold_plus.png");
    for (const char* amount : {"x25000", "x70000", "x150000", "x350000"}) EXPECT_TRUE(game.showsLabel(amount));
    game.shot("shop_gold_exchange");
    // The gold cards start at row 2. After the first tap 100 gems are left, enough for another 20,
    // so the balance shows that the second tap bought nothing.
    chooseOffer(2);
    chooseOffer(2);
    EXPECT_EQ(game.savedProfile().gold, 25'000);
    EXPECT_EQ(game.savedProfile().gems, 100);

    game.press("top_gold_plus.png");
    chooseOffer(5);
    answer("warning_gem", "confirm");
    game.press("top_cube_plus.png");
    // A single cancel has to be enough, with no exchange window left beneath.
    game.press("cancel.png");
    EXPECT_FALSE(game.shows("ExchangeWindow"));

    game.press("top_cube_plus.png");
    chooseOffer(5);
    // 4 cubes and 280 bought make 284, and the label gives what lies above the 10 that growth can
    // reach.
    EXPECT_TRUE(game.showsLabel("+274"));
    EXPECT_EQ(game.savedProfile().cubes, 284);
    EXPECT_EQ(game.savedProfile().gems, 0);
    EXPECT_EQ(game.savedProfile().gold, 25'000);
}

TEST_F(ShopSceneTest, TheFirstChapterOpensTheTabsOneByOneAndExplainsEachOnce) {
    // Without these settings the shop takes its tutorials as not shown yet.
    std::erase_if(game.options.settings, [](const auto& entry) { return entry.first.starts_with("ShopTutorial"); });
    const struct {
        int stage;
        ShopTab tab;
        const char* page;
        ShopTab tabNextTime;
    } cases[] = {{3, ShopTab::Heroes, "tuto_1_0.png", ShopTab::Heroes},
                 {5, ShopTab::Items, "tuto_0.png", ShopTab::Items},
                 {7, ShopTab::SoulChart, "tuto_3.png", ShopTab::Items},
                 {10, ShopTab::Souls, "tuto_2.png", ShopTab::Items}};
    // The order of the rows matters, as what one stage has explained stays explained in the next.
    // The second opening at a stage shows which tab the shop chooses once the page is known.
    for (const auto& [stage, tab, page, tabNextTime] : cases) {
        SCOPED_TRACE(stage);
        openShop(profileAt({0, stage}));
        EXPECT_EQ(shop().currentTab, tab);
        EXPECT_TRUE(game.showsPicture(page));
        closeHelp();
        if (tab == ShopTab::Heroes) closeHelp();
        game.shot(formatted("shop_stage_%d", stage));
        openShop(profileAt({0, stage}));
        EXPECT_EQ(shop().currentTab, tabNextTime);
        EXPECT_FALSE(game.showsPicture(page));
    }

    openShop(profileAt({0, 4}));
    for (const auto& [tab, message] :
         {std::pair{ShopTab::Items, "warning_1"}, {ShopTab::Souls, "warning_3"}, {ShopTab::SoulChart, "warning_2"}}) {
        openTab(tab);
        answer(message, "confirm");
        EXPECT_EQ(shop().currentTab, ShopTab::Heroes);
    }
}

TEST_F(ShopSceneTest, TheHelpButtonExplainsTheCurrentTab) {
    // Indexed by the number of the tab, so the order has to follow ShopTab.
    const std::vector<const char*> pagesByTab[] = {{"tuto_0"}, {"tuto_1_0", "tuto_1_1"}, {"tuto_2"}, {"tuto_3"}};
    for (const GameMode mode : {GameMode::Campaign, GameMode::Survival1, GameMode::Puzzle}) {
        openShop(customer(1'234'567, 345), mode);
        for (int tab = 0; tab < rules::kShopTabCount; ++tab) {
            openTab(static_cast<ShopTab>(tab));
            game.shot(formatted("shop_mode_%d_tab_%d", mode, tab));
            game.press("help_button.png");
            for (const char* page : pagesByTab[tab]) {
                EXPECT_TRUE(game.showsPicture(formatted("%s.png", page))) << page;
                game.shot(formatted("shop_mode_%d_%s", mode, page));
                closeHelp();
            }
            EXPECT_TRUE(shop().acceptsInput());
        }
    }
    shop().showTutorial(ShopTutorialPage::AuraDetails, true);
    EXPECT_TRUE(game.showsText("aura_ex_detail6"));
    game.shot("shop_tuto_aura");
}

TEST_F(ShopSceneTest, TheBackKeyLeavesFromAnyTabButNotFromUnderAWindow) {
    openShop(customer());
    openTab(ShopTab::Souls);
    game.press("top_gold_plus.png");
    game.back();
    game.wait(1);
    ASSERT_TRUE(game.shows("ExchangeWindow"));
    game.press("cancel.png");
    game.back();
    game.waitFor("WorldScene");
    EXPECT_FALSE(player().openShop);
}

TEST_F(ShopSceneTest, ASoulIsRegisteredOnTheChartTabAfterAnExchangeOverItsDetails) {
    constexpr rules::SoulKind kKind = 22;
    openShop(customer(0, 20));
    openTab(ShopTab::SoulChart);
    game.drag({2, 480}, {2, 280});
    game.press(formatted("%d_act_ready.png", kKind));
    game.shot("shop_chart_details");
    openTab(ShopTab::Items);
    EXPECT_EQ(shop().currentTab, ShopTab::SoulChart);

    game.pressText(game.text("unlock"));
    answer("warning_gold", "confirm");
    chooseOffer(2);
    // Pressed without choosing the soul again, so its details must have stayed open under the
    // exchange. The 20 gems have become 25000 gold, from which the cost is taken.
    game.pressText(game.text("unlock"));
    const int left = 25'000 - rules::registerGoldCost(kKind);
    EXPECT_TRUE(game.savedProfile().registeredSouls[kKind - rules::kFirstRegistrable]);
    EXPECT_EQ(game.savedProfile().gold, left);
    EXPECT_TRUE(game.showsLabel(std::to_string(left)));
}

TEST_F(ShopSceneTest, AChartSoulWhoseIngredientIsNotRegisteredAsksForItFirst) {
    rules::SavedProfile profile = profileAt({rules::kGateChapter, 35});
    profile.gold = 99'000;
    openShop(profile);
    openTab(ShopTab::SoulChart);
    const auto heightOf = [&](std::string_view picture) {
        const auto& seen = game.view().pictures;
        const auto found = std::ranges::find(seen, picture, &drive::Sighting::name);
        // 1000 stands for a picture that is not in sight. It lies above 470, so the loop below
        // goes on dragging, up to six times.
        return found == seen.end() ? 1000.0f : found->at.y;
    };
    for (int drags = 0; drags < 6 && heightOf("33_act_ready.png") > 470; ++drags) game.drag({2, 480}, {2, 280});
    game.press("33_act_ready.png");
    game.pressText(game.text("unlock"));
    game.wait(0.4f);
    const std::string warning =
        game.text("warning_reg1") + game.text("soul_name_21") + "\n" + game.text("warning_reg2");
    EXPECT_TRUE(game.showsLabel(warning)) << game.describeScreen();
    game.shot("shop_chart_register_first");
    game.pressText(shop().texts["confirm"]);
    EXPECT_FALSE(game.shows("ToastBox"));
    EXPECT_EQ(game.savedProfile().gold, 99'000);
}

TEST_F(ShopSceneTest, WaitingGiftsAreCountedOnTheRankingButtonUntilItIsPressed) {
    game.options.game.useStandInServer = true;
    const rules::SavedProfile profile = profileAt({2, 0});
    openShop(profile);
    EXPECT_FALSE(game.showsLabel("1"));
    // Puts a gift on the server without using the screen. The shop is then opened again to show
    // the new count.
    requests().addGetTask(serverUrl("zintar_set_reward.php", Query().fbook().nation()), &shop(),
                          [](const HttpResponsePacket&) {});
    game.wait(0.1f);

    openShop(profile);
    EXPECT_TRUE(game.showsLabel("1")) << game.describeScreen();
    game.shot("shop_gift_badge");
    game.press("friend_cube.png");
    // The ranking may show a 1 of its own, so the text matters only within 10 of the button's
    // badge.
    EXPECT_TRUE(std::ranges::none_of(game.view().texts, [](const drive::Sighting& text) {
        return text.name == "1" && distance(text.at, {466, 542}) < 10;
    }));
}

TEST_F(ShopSceneTest, RandomTouchesNeverLeaveAPurchaseUnsaved) {
    constexpr GameMode kModes[] = {GameMode::Campaign, GameMode::Survival1, GameMode::Puzzle};
    // Three modes and four tabs share no factor, so 12 rounds try each pair once, each with its
    // own seed.
    for (int round = 0; round < 12; ++round) {
        game.options.seed = round;
        openShop(customer(30'000, 60), kModes[round % std::ssize(kModes)]);
        openTab(static_cast<ShopTab>(round % rules::kShopTabCount));
        while (game.elapsed() < 60 && player().openShop) {
            drive::monkey(game, 0.01f);
            // The price of a draw is saved with its prize.
            if (game.shows("AuraAnimation")) continue;
            // Compared after each step, so a failure points at the touch that caused it. The cast
            // leaves out what Player adds to the saved part.
            ASSERT_EQ(game.savedProfile(), static_cast<const rules::SavedProfile&>(player())) << "round " << round;
        }
    }
}

TEST_F(ShopSceneTest, WhatIsBoughtGoesIntoTheNextBattle) {
    rules::SavedProfile profile = customer(13'500, 30);
    profile.auraSlots[0] = rules::auraIdOf(rules::AuraDamage, 3);
    openShop(profile);
    game.press("main_start.png");
    game.press("equip_0.png");
    game.press("main_start.png");
    openTab(ShopTab::Souls);
    game.press("soul_a.png");
    game.tap({764, 292});
    game.tap({764, 50});
    EXPECT_EQ(player().gold, 0);
    game.press("start.png");
    game.waitFor("FieldLayer");

    const FieldLayer& field = *game.find<FieldLayer>();
    EXPECT_TRUE(field.menuLayer->hasItem[0]);
    const auto unarmed = rules::heroBattleStats(rules::kFirstHero, player().heroLevel, player().heroRange, false);
    // The equipped item doubles the damage. The factor of the worn aura is kept apart in
    // auraEffects and is not part of this number.
    EXPECT_NEAR(field.hero->damage, 2 * unarmed.damage, 1);
    EXPECT_TRUE(game.showsLabel("35")) << "the cheaper summon: " << game.describeScreen();
    EXPECT_EQ(player().elementStats.criticalPercent, 12);
    EXPECT_FLOAT_EQ(player().auraEffects.attackFactor, 1.4f);
}

}  // namespace
}  // namespace game

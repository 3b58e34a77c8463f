/*
 * Drives the world map by touches at fixed screen points, from the title through the mode window
 * to the strip of gates, and reads the result from labels, pictures and `player`. The frontier
 * stage of the saved profile decides what is open. Stages count from zero in the code and from one
 * on the screen, so {0, 3} reads "1-4". Many waits let a camera move or a snap end before the next
 * touch, so their order matters. The two tests at the end check the rules without a game.
 */
#include "rules/world_map.h"

#include "app/ui/toast_box.h"
#include "drive/monkey.h"
#include "rules/language.h"
#include "tests/world/world_test.h"

namespace game {
namespace {

constexpr Point kMiddleTile{480, 120};
constexpr Point kPreviousChapter{190, 600};
constexpr Point kNextChapter{770, 600};

class WorldMapTest : public WorldTest {
protected:
    // The gate in the middle is the selected one, so its label tells where the strip stands.
    std::string middleGate() const { return labelAt(kMiddleTile); }
    bool isLeaving() const { return director().isChangingScene(); }

    /// Moves the strip that far, which takes a longer way of the finger.
    void dragStrip(float by) {
        // The strip moves 0.7 of the finger's way: 70 for the strip takes 100 of the finger.
        // Starting near the edge leaves room for long drags: 600 goes from 30 to about 887, and
        // -600 from 930 to about 73.
        const float from = by > 0 ? 30 : 930;
        game.drag({from, 230}, {from + by / 0.7f, 230});
        game.wait(0.7f);
    }

    std::pair<int, int> arrowOpacities() const {
        // Both arrows use the same picture, so they are told apart by x: left at 60, right at 900.
        return {sprite("item_sam.png", 60)->opacity(), sprite("item_sam.png", 900)->opacity()};
    }
};

TEST_F(WorldMapTest, ANewPlayerGetsFromThePrivacyQuestionToTheFirstGate) {
    // Drops the answers that `returningPlayer` gives in advance, so the privacy question is asked
    // and the first gate leads to the tutorial.
    game.options.settings.clear();
    game.start();
    game.waitFor("ToastBox");
    game.wait(0.5f);
    game.pressText(game.text("agree", "strings_logo"));
    game.waitFor("WorldScene");
    game.shot("title");

    openModes();
    game.shot("hero_choice");
    press("hero_2.png");
    EXPECT_TRUE(game.heard("snd_h1_voice1.mp3"));
    game.wait(0.6f);
    EXPECT_TRUE(game.showsText("h1_skill_1", "strings_hero"));
    game.pressText(game.text("select", "strings_hero"));
    // Choosing a hero writes the save file at once, before the opening story plays.
    EXPECT_EQ(game.savedProfile().heroId, rules::HeroRobin);

    game.waitFor("ScenarioScene");
    game.pressText("SKIP");
    game.waitFor("WorldScene");
    game.wait(0.6f);
    EXPECT_EQ(middleGate(), "1-1");
    game.tap(kMiddleTile);
    EXPECT_TRUE(isLoading(LoadingTarget::Tutorial));
}

TEST_F(WorldMapTest, TheHeroesTurnBothWaysAndCancellingSavesNothing) {
    startAtTitle();
    openModes();
    // Reads the heroes from left to right. A hero that isn't exactly at one of the three places
    // leaves a gap, so a turn that hasn't finished gives a shorter string.
    const auto order = [&] {
        std::string heroes;
        for (const float x : {240, 480, 720}) {
            for (const int hero : {1, 2, 3})
                heroes += sprite(formatted("hero_%d.png", hero), x) ? formatted("%d", hero) : "";
        }
        return heroes;
    };
    EXPECT_EQ(order(), "312");
    press("hero_3.png");
    // Pressing the hero on the left moves each one place to the right, and the rightmost comes
    // round to the left: 3 1 2 becomes 2 3 1. The hero in the middle is now the chosen one.
    EXPECT_EQ(order(), "231");
    game.wait(0.5f);
    game.shot("hero_choice_toto");
    press("hero_3.png");
    // A press on the hero in the middle turns nothing.
    EXPECT_EQ(order(), "231");
    press("hero_1.png");
    EXPECT_EQ(order(), "312");

    press("cancel.png");
    EXPECT_TRUE(game.showsPicture("main_title.png"));
    // Turning and cancelling must not create a save file; only the select button does.
    EXPECT_FALSE(fileExists(player().savePath));
    openModes();
    // The window starts over with the first hero in the middle, whatever was turned before.
    EXPECT_EQ(order(), "312");
}

TEST_F(WorldMapTest, TheModeWindowSumsUpTheSaveAndExplainsItsLocks) {
    rules::SavedProfile profile = profileAt({0, 4}, 6, rules::HeroToto);
    profile.gold = 12345;
    // 3600 + 2 * 60 + 5 seconds, shown as 01:02:05.
    profile.playSeconds = 3725;
    startAtTitle(profile);
    openModes();
    game.shot("modes_locked");
    for (const char* figure : {"Lv. 7", "1-5", "x12", "01:02:05", "12345"})
        EXPECT_TRUE(game.showsLabel(figure)) << figure;

    for (const auto& [mode, warning] :
         {std::pair("main_slot_2", "warning_survival"), {"main_slot_3", "warning_puzzle"}}) {
        choose(mode);
        EXPECT_TRUE(shows(warning));
        game.shot(warning);
        // Closes the warning, so the second mode is chosen from the window again and not through a
        // message.
        choose("confirm");
        EXPECT_FALSE(isLeaving());
    }
}

TEST_F(WorldMapTest, SurvivalAndThePuzzleOpenAtTheirGates) {
    // The first stage that opens the puzzle: at {0, 4} it is still locked in the test above.
    startAtTitle(profileAt({0, 5}));
    openModes();
    choose("main_slot_3");
    EXPECT_EQ(player().gameMode, GameMode::Puzzle);
    game.waitFor("ShopScene");

    startAtTitle(profileAt({0, 10}));
    openModes();
    choose("main_slot_2");
    // Which of the three survival modes comes up isn't fixed, so each is accepted.
    EXPECT_THAT(player().gameMode, testing::AnyOf(GameMode::Survival1, GameMode::Survival2, GameMode::Survival3));
    game.waitFor("ShopScene");

    // Arriving with the puzzle as game mode brings the mode window up without `openModes`. The
    // frontier {0, 9} is one stage short of what survival needs.
    game.open(LoadingTarget::WorldTitle, profileAt({0, 9}), [](Player& player) { player.gameMode = GameMode::Puzzle; });
    game.wait(0.3f);
    choose("main_slot_2");
    EXPECT_TRUE(shows("warning_survival"));
}

TEST_F(WorldMapTest, TheModesWaitForALogInThatIsUnderWay) {
    startAtTitle(profileAt({0, 10}));
    openModes();
    // While this is set, a press on a mode must neither change the game mode nor leave the window.
    player().facebookBusy = true;
    const GameMode before = player().gameMode;
    for (const char* mode : {"main_slot_1", "main_slot_2", "main_slot_3"}) {
        choose(mode);
        EXPECT_TRUE(shows("select_slot")) << mode;
        EXPECT_EQ(player().gameMode, before) << mode;
        EXPECT_FALSE(isLeaving()) << mode;
    }
    player().facebookBusy = false;
    choose("main_slot_3");
    EXPECT_EQ(player().gameMode, GameMode::Puzzle);
}

TEST_F(WorldMapTest, TheCampaignFliesToTheFrontierAndAGateLeadsThroughTheShopIntoBattle) {
    startAtTitle(profileAt({1, 7}));
    openModes();
    choose("main_slot_1");
    game.wait(3);
    EXPECT_EQ(middleGate(), "2-8");

    // One tile to the left of the middle, so the strip steps from 2-8 to 2-7, which is stage 6
    // counted from zero.
    tap({320, 120});
    game.tap(kMiddleTile);
    // A second tap while the scene is already changing must not alter the chosen stage.
    game.tap(kMiddleTile);
    EXPECT_EQ(std::pair(player().currentChapter, player().currentStage), std::pair(1, 6));
    game.waitFor("ShopScene");
    game.wait(1);
    game.press("start.png");
    game.waitFor("FieldLayer");
}

TEST_F(WorldMapTest, TapsStepTheStripAndALockedGateIgnoresThem) {
    openChapter(profileAt({0, 3}), {0, 1});
    EXPECT_EQ(middleGate(), "1-2");
    // Tiles are 160 apart, with the selected one at 480. From 1-2, a tap at 160 points two tiles
    // to the left, where there is no gate, so nothing moves. The tap at 320 leads to 1-1, a second
    // one finds the end, 800 jumps two tiles to 1-3, and 640 goes one on to 1-4.
    const std::pair<float, const char*> steps[] = {
        {160, "1-2"}, {320, "1-1"}, {320, "1-1"}, {800, "1-3"}, {640, "1-4"}};
    for (const auto& [x, gate] : steps) {
        tap({x, 120});
        EXPECT_EQ(middleGate(), gate) << x;
    }
    // 1-4 is the frontier, so this selects the locked 1-5: the strip may show it, but a tap on it
    // must not start it.
    tap({640, 120});
    EXPECT_TRUE(sprite("lock.png", 480));
    game.tap(kMiddleTile);
    EXPECT_FALSE(isLeaving());
}

TEST_F(WorldMapTest, ADragSnapsToAGateAndStopsAtTheEnds) {
    openChapter(profileAt({1, 0}), {0, 4});
    EXPECT_EQ(arrowOpacities(), std::pair(255, 255));
    // From 1-5, a drag of 70 is less than half a tile and springs back, while 90 is more and moves
    // one gate. 600 is 3.75 tiles and rounds to four: 1-6 becomes 1-2. The next would pass the
    // first gate and stops at 1-1; at the other end the strip stops at 1-20.
    const std::pair<float, const char*> drags[] = {{-70, "1-5"},   {-90, "1-6"},  {600, "1-2"},   {600, "1-1"},
                                                   {-600, "1-5"},  {-600, "1-9"}, {-600, "1-13"}, {-600, "1-17"},
                                                   {-600, "1-20"}, {-600, "1-20"}};
    for (const auto& [by, gate] : drags) {
        dragStrip(by);
        EXPECT_EQ(middleGate(), gate) << by;
    }
    // At the last gate the right arrow is dimmed to 100, while the left one stays full.
    EXPECT_EQ(arrowOpacities(), std::pair(255, 100));
}

TEST_F(WorldMapTest, ADragThatEndsExactlyOnAGateSelectsIt) {
    openChapter(profileAt({1, 0}), {0, 4});
    // About one tile of 160, so the strip comes to rest on the next gate with nothing left to
    // snap. That gate must be selected all the same: stage 4 becomes 5.
    dragStrip(-160.5f);
    EXPECT_EQ(sprite("item_sam.png", 480)->opacity(), 255);
    game.tap(kMiddleTile);
    EXPECT_EQ(player().currentStage, 5);
}

TEST_F(WorldMapTest, OnlyAShortDragStillStartsThePressedGate) {
    openChapter(profileAt({0, 3}), {0, 3});
    // A finger that has moved 25 is dragging, so lifting it starts nothing; 20, further down,
    // still counts as a tap.
    game.drag(kMiddleTile, kMiddleTile + Point{25, 0});
    game.wait(0.7f);
    game.down(kMiddleTile);
    // Going to the background in the middle of a press must drop it, or the gate would start on
    // the return.
    game.background();
    game.foreground();
    game.wait(0.1f);
    EXPECT_FALSE(isLeaving());
    game.drag(kMiddleTile, kMiddleTile + Point{20, 0});
    EXPECT_TRUE(isLeaving());
}

TEST_F(WorldMapTest, TheArrowsLeadThroughEveryReachedChapterAndNoFarther) {
    rules::SavedProfile profile = profileAt({rules::kGateChapter, 11});
    profile.stageStars[0][0] = 1;
    profile.stageMissions[0][1] = rules::kMissionDone;
    openChapter(profile, {0, 1});
    // There is no chapter before the first, so this must leave the strip on 1-2.
    tap(kPreviousChapter);
    EXPECT_EQ(middleGate(), "1-2");
    game.shot("chapter_1");

    // Each round goes one chapter on and then taps the tile on the right, which must not lead past
    // the chapter's end. Stage 11 of the gate chapter reads "Gate 12". It is listed twice because
    // the last press on the arrow has nowhere to go.
    for (int chapter = 2; const char* gate : {"2-20", "3-20", "4-20", "5-20", "6-20", "7-1", "Gate\n12", "Gate\n12"}) {
        tap(kNextChapter);
        game.wait(0.5f);
        tap({640, 120});
        EXPECT_EQ(middleGate(), gate);
        // The eighth round stays in the gate chapter, so the number is capped at 8 and the shot is
        // taken again under the same name.
        game.shot(formatted("chapter_%d", std::min(chapter++, 8)));
    }
    press("cancel.png");
    game.wait(2);
    EXPECT_TRUE(shows("select_slot"));
    game.shot("modes_finished");
}

TEST_F(WorldMapTest, WhatIsOpenedWhileTheCameraDrawsBackStaysTheOnlyView) {
    openChapter(profileAt({2, 6}), {2, 6});
    game.wait(0.3f);
    game.shot("chapter_frontier");
    // Leaving a chapter brings the mode window up once the camera is back. Opening the settings
    // before that must cancel it, or two views would lie on top of each other.
    press("cancel.png");
    choose("settings");
    game.wait(2);
    EXPECT_TRUE(shows("reset"));
    EXPECT_FALSE(shows("select_slot"));

    press("cancel.png");
    openModes();
    choose("main_slot_1");
    game.wait(3);
    // The same with the chapter itself: it is left and entered again, and the window due from the
    // first departure must not appear over it.
    press("cancel.png");
    openModes();
    choose("main_slot_1");
    game.wait(3);
    EXPECT_EQ(middleGate(), "3-7");
    EXPECT_FALSE(shows("select_slot"));
}

TEST_F(WorldMapTest, OnlyKoreaHasTheMessengerButtonAndItLeavesTheChapterOpen) {
    game.options.game.deviceLanguage = static_cast<int>(DeviceLanguage::Japanese);
    openChapter(profileAt({0, 3}), {0, 3});
    EXPECT_FALSE(game.showsPicture("kakao_btn.png"));

    game.options.game.deviceLanguage = static_cast<int>(DeviceLanguage::Korean);
    openChapter(profileAt({0, 3}), {0, 3});
    game.shot("chapter_messenger");
    EXPECT_TRUE(shows("need_kakao") && shows("need_facebook"));
    press("kakao_btn.png");
    // The chapter's title is still there, so the button has not closed the view.
    EXPECT_TRUE(game.showsLabel("Chapter 1"));
}

TEST_F(WorldMapTest, TheEndlessGateIsIntroducedOnce) {
    const rules::Stage gate{rules::kGateChapter, 0};
    openChapter(profileAt(gate), gate);
    // The messages come one after the other; confirming the first brings up the second.
    for (const char* message : {"final_msg1", "final_msg2"}) {
        EXPECT_TRUE(shows(message));
        game.shot(message);
        choose("confirm");
    }
    // Input that stayed locked after the last message would leave the map dead.
    EXPECT_FALSE(player().inputLocked);
    // This writes the same fresh profile again, so the game must remember the introduction
    // somewhere other than in the profile.
    openChapter(profileAt(gate), gate);
    EXPECT_FALSE(game.shows("ToastBox"));
}

TEST_F(WorldMapTest, TheTitlesButtonCaptionsStayLargeAndWithinTheirButtonsInEveryLanguage) {
    constexpr float kSmallestReadable = 16;
    constexpr float kBandWidth = 92;
    for (const rules::Language& language : rules::kLanguages) {
        game.options.game.deviceLanguage = language.deviceLanguage;
        startAtTitle();
        game.shot(formatted("title_%s", language.code));
        for (const std::string& caption : {text("settings"), text("help"), text("achieve"), std::string("Community")}) {
            // Without this count a missing caption would pass, as the loop would have nothing to
            // check.
            int seen = 0;
            for (const TextLabel* label : game.findAll<TextLabel>()) {
                if (label->text() != caption) continue;
                ++seen;
                EXPECT_GE(label->fontSize(), kSmallestReadable) << caption;
                // A long caption may be squeezed sideways, so the width is measured after scaling.
                EXPECT_LE(label->width() * label->scaleX(), kBandWidth) << caption;
            }
            EXPECT_GT(seen, 0) << caption;
        }
    }
}

TEST_F(WorldMapTest, TheBackKeyEndsTheGameOnlyAfterAYes) {
    const auto questions = [&] { return game.findAll<ToastBox>().size(); };
    startAtTitle();
    // No comes first, because yes ends the game and nothing could be asked after it.
    for (const char* answer : {"exit_no", "exit_yes"}) {
        game.back();
        game.wait(0.5f);
        // Pressed again while the question is open: it must neither stack a second one nor close
        // the first.
        game.back();
        game.wait(0.5f);
        EXPECT_TRUE(game.showsText("exit_question", "strings_logo"));
        EXPECT_EQ(questions(), 1u) << "asked once";
        game.shot("exit_question");
        game.pressText(game.text(answer, "strings_logo"));
        game.wait(1);
        EXPECT_EQ(questions(), 0u);
        // Compared as a `string_view`, since two `const char*` would be compared by address.
        EXPECT_EQ(game.hasEnded(), answer == std::string_view("exit_yes"));
    }
}

TEST_F(WorldMapTest, RandomTouchesNeverOpenTwoViewsAtOnce) {
    for (int round = 0; round < 16; ++round) {
        // The round is the seed, so a failing round can be played again with the same touches.
        game.options.seed = round;
        // Sixteen rounds open each of the eight chapters twice.
        openChapter(profileAt({rules::kGateChapter, 3}), {round % 8, 0});
        while (game.elapsed() < 60 && game.shows("WorldScene")) {
            // Each term is a picture, class or text that belongs to one view and counts as 0 or 1,
            // so a sum of 2 means that two are open. A sum of 0 is allowed, as between two views.
            const int views = game.showsPicture("main_title.png") + game.showsPicture("main_mist.png") +
                              game.shows("SaveCard") + shows("reset") + game.showsPicture("bar_down.png");
            ASSERT_LE(views, 1) << "round " << round << ": " << game.describeScreen();
            drive::monkey(game, 0.01f);
        }
    }
}

TEST(WorldMapRules, AStripHalfWayBetweenTwoGatesSettlesTowardsZero) {
    // Gate 0 rests at x = 320, and each further gate 160 lower: gate 1 at 160, gate 2 at 0, gate 3
    // at -160. Half way, the position nearer to zero wins: 240 goes to gate 1 at 160, and -80 goes
    // to gate 2 at 0. -2780 is nearest to -2720, which is gate 19.
    const std::pair<float, int> cases[] = {{380, 0}, {240, 1}, {241, 0}, {80, 2}, {-80, 2}, {-81, 3}, {-2780, 19}};
    for (const auto& [x, gate] : cases) EXPECT_EQ(rules::nearestGate(x), gate) << x;
}

TEST(WorldMapRules, RewardDaysAreNumberedTo28AndStartOver) {
    // The pair is the place in the week, from 0, and the number of the week's first day. Day 28 is
    // the seventh of the week that starts with 22; day 29 is day 1 again.
    const std::pair<int, rules::RewardWeek> cases[] = {
        {1, {0, 1}}, {7, {6, 1}}, {8, {0, 8}}, {28, {6, 22}}, {29, {0, 1}}};
    for (const auto& [day, week] : cases) EXPECT_EQ(rules::rewardWeekOf(day), week) << day;
}

}  // namespace
}  // namespace game

/*
 * Drives a running game as a player would, by tapping, pressing captions and waiting, and then
 * reads the nodes, the sounds and the saved profile. The fixture opens one scene, to which the
 * tests add boxes, buttons and notices, and it is itself the delegate the boxes report to, so
 * answers pile up in the order they were given. Some tests measure layout; others follow state
 * that the widgets share through the player, such as the input lock and the notification count.
 */
#include "app/screen.h"
#include "app/ui/notification_sprite.h"
#include "app/ui/result_widgets.h"
#include "rules/language.h"
#include "tests/app/app_test.h"

namespace game {
namespace {

class WidgetTest : public AppTest, public ToastBoxDelegate {
protected:
    using Answer = std::pair<int, int>;

    void clickedButtonAtIndex(ToastBox& box, int index) override { answers.emplace_back(box.tag(), index); }

    Scene& stage = openStage();
    /// The box's tag and the button's index.
    std::vector<Answer> answers;
};

TEST_F(WidgetTest, AMessageBoxFitsItsMessageAndButtons) {
    // Each call leaves the earlier boxes open, so the lookup has to give the box just shown; the
    // three different widths depend on that.
    const auto widthOf = [&](const std::string& message, const char* secondCaption) {
        showToast(stage, message, "OK", secondCaption);
        return game.find<NinePatch>()->width();
    };
    EXPECT_EQ(widthOf("Hi", ""), 256);
    EXPECT_EQ(widthOf("Hi", "No"), 462);
    // This box has a single button, like the first one, so the growth from 256 to 660 comes from
    // the message alone.
    EXPECT_EQ(widthOf("This message is a good deal too long to stand on one line of a box", ""), 660);
}

TEST_F(WidgetTest, OnlyTheUppermostBoxTakesTouches) {
    int pressesBehind = 0;
    stage.add(make<Menu>())->add(imageButton("hero_button.png", [&] { ++pressesBehind; }), {.at = {120, 60}});
    showToast(stage, "First?", "No", "Yes", this, 1);
    showToast(stage, "Second", "OK", "", this, 2);
    game.wait(0.5f);
    EXPECT_TRUE(player().inputLocked);

    // The first tap is aimed at the button behind the boxes; its count is checked below, once both
    // boxes are gone.
    game.tap({120, 60});
    game.tap({330, 290});
    EXPECT_TRUE(answers.empty());
    // "OK" belongs to the box tagged 2 and "Yes" is the second button of the box tagged 1, hence
    // {2, 0} before {1, 1}. The lower box can answer only because the upper one has gone.
    game.pressText("OK");
    game.pressText("Yes");
    EXPECT_EQ(answers, (std::vector<Answer>{{2, 0}, {1, 1}}));
    EXPECT_FALSE(player().inputLocked);

    EXPECT_EQ(pressesBehind, 0);
    // The same tap now counts, which proves that the zero came from the boxes and not from a tap
    // that missed.
    game.tap({120, 60});
    EXPECT_EQ(pressesBehind, 1);
}

TEST_F(WidgetTest, NoticesStackPayAndHoldBackAnswersUntilTheyLeave) {
    const rules::SavedProfile before = game.savedProfile();
    showToast(stage, "Ready?", "OK", "", this, 1);
    player().achieveSuccess(stage, rules::AchieveAllStars);
    player().achieveSuccess(stage, rules::AchievePlayTime);
    player().timeSuccess(stage, 3, "Lasted ", " minutes");
    game.wait(0.4f);
    game.shot("notices");

    std::vector<long> heights;
    // Rounding and sorting keep float noise and the search order out of the comparison; the three
    // notices then stand 80 apart.
    for (const auto* notice : game.findAll<NotificationSprite>()) heights.push_back(std::lround(notice->y()));
    std::ranges::sort(heights);
    EXPECT_EQ(heights, (std::vector<long>{440, 520, 600}));
    EXPECT_TRUE(game.showsLabel("Lasted 3 minutes"));
    EXPECT_TRUE(game.heard("snd_achieve.mp3"));

    const rules::SavedProfile after = game.savedProfile();
    EXPECT_EQ(after.gems, before.gems + 11);
    EXPECT_EQ(after.tickets, before.tickets + 1);
    EXPECT_TRUE(after.achievements[rules::AchieveAllStars].claimed());
    EXPECT_FALSE(after.achievements[rules::AchievePlayTime].claimed());

    // This press comes while the notices are up and gives no answer, but the box stays open: the
    // same press works 3.5 seconds later.
    game.pressText("OK");
    EXPECT_TRUE(answers.empty());
    game.wait(3.5f);
    game.pressText("OK");
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(WidgetTest, ANoticeThatIsTakenAwayEarlyHoldsNothingBack) {
    Layer* popup = stage.add(make<Layer>());
    player().achieveSuccess(*popup, rules::AchieveLogin);
    game.wait(1);
    // The notice goes with its parent before its time is up, so its share of the count has to be
    // given back on removal too.
    popup->removeFromParent();
    EXPECT_EQ(player().notificationCount, 0);
}

TEST_F(WidgetTest, APressedButtonGrowsAroundItsCentre) {
    Button* button =
        stage.add(make<Menu>())
            ->add(captionButton("hero_button.png", "A caption much too long", 33, {}, [] {}), {.at = {300, 200}});
    // The touch is held and not released, because the pressed look is shown only meanwhile.
    game.down({300, 200});
    const Node& look = *button->pressedLook();
    EXPECT_TRUE(look.isShown());
    EXPECT_GT(look.scale(), 1);
    EXPECT_LT(distance(drive::centerOf(look), {300, 200}), 0.01f);
    EXPECT_LE(game.find<TextLabel>()->width(), button->width() - 19);
}

TEST_F(WidgetTest, ARetryButtonsCaptionKeepsClearOfItsPriceInCubes) {
    constexpr float kLeastGap = 4;
    stage.add(make<Menu>())->add(retryButton("A caption much too long", 2, [] {}), {.at = {300, 200}});
    const TextLabel& caption = *game.find<TextLabel>();
    const std::vector<Sprite*> sprites = game.findAll<Sprite>();
    const auto cube = std::ranges::find_if(
        sprites, [](const Sprite* sprite) { return sprite->picture() && sprite->picture()->name == "cube.png"; });
    ASSERT_NE(cube, sprites.end());
    // Half the drawn width plus the outline on one side: a caption 200 wide at scale 0.5 with an
    // outline of 2 reaches 102 / 2 + 1, or 52, from its centre.
    const float halfCaption = caption.width() * caption.scaleX() / 2 + caption.outline().width;
    EXPECT_GE(caption.position().x - halfCaption, 0);
    EXPECT_GE((*cube)->position().x - (*cube)->width() * (*cube)->scaleX() / 2,
              caption.position().x + halfCaption + kLeastGap);
}

TEST_F(WidgetTest, MusicFollowsItsSwitchThroughTripsToTheBackground) {
    const auto playsAfterATrip = [&] {
        game.background();
        EXPECT_FALSE(audio().isMusicPlaying());
        game.foreground();
        return audio().isMusicPlaying();
    };
    // Off from here on. The tune is asked for while the switch is off, and no other is named
    // later, so the music heard after the second toggle rests on this request.
    toggleMusicSwitch();
    playMusicIfEnabled("snd_map_shop.mp3");
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(playsAfterATrip());

    toggleMusicSwitch();
    EXPECT_TRUE(playsAfterATrip());
    // The switch is still on here; the menu's pause alone has to keep the music silent on return.
    player().pausedByMenu = true;
    EXPECT_FALSE(playsAfterATrip());
}

TEST_F(WidgetTest, EveryTipFitsItsWindowInEveryLanguage) {
    for (const rules::Language& language : rules::kLanguages) {
        // Code and font are set before the list is loaded and the labels are made, so that both
        // belong to the language under test.
        player().language = language.code;
        player().fontName = language.fontName;
        const TextList tips("strings_tip");
        // An empty list would let the loop below pass without checking a single tip.
        ASSERT_GT(tips.size(), 0);
        for (int i = 0; i < tips.size(); ++i) {
            EXPECT_LE(textLabel(tips[i], 27, {.wrapWidth = 580})->height(), 135) << tips[i];
        }
        EXPECT_EQ(TextList("strings_achieve").size(), rules::kAchievementCount + 1);
    }
}

}  // namespace
}  // namespace game

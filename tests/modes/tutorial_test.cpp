/*
 * Plays the scripted tutorial from its entrances, the first gate and the settings, to its
 * different ends. A test enters, lets a bot follow the script to a chosen line or to its end, and
 * then wins, loses or leaves. What matters afterwards is the profile, both as saved and as held by
 * the player: a first clear has to count, while a replay has to leave no mark. Other tests touch
 * the script in awkward ways and check that it still runs on into the waves. The helpers look the
 * layers up anew through the shared game, so a tutorial has to be open before they are used.
 */
#include "app/setting_keys.h"
#include "app/ui/dialogue_box.h"
#include "drive/bots/tutorial_bot.h"
#include "drive/play.h"
#include "modes/tutorial_field_layer.h"
#include "modes/tutorial_text_layer.h"
#include "rules/language.h"
#include "tests/support/battle_test.h"

#include <random>

namespace game {
namespace {

using namespace tutorial;

// The limit for one followUntil() call, counted from that call and not from the start of the
// script.
constexpr float kScriptSeconds = 150;
/// The hero, the mixed soul and line 22's six friends.
constexpr std::size_t kSoulsAfterScript = 8;

// The enter helpers and replay() come first; then the follow helpers move the script on, and
// win(), lose(), leave() or runOutOfLines() bring the game back to the world map.
class TutorialTest : public GameTest {
protected:
    // Gold, gems and items are set to known amounts above zero, so that a replay that spends or
    // resets them shows up in a comparison.
    static rules::SavedProfile veteran(int hero = 0) {
        rules::SavedProfile profile = fairProfileAt({2, 3}, hero);
        profile.gold = 5000;
        profile.gems = 7;
        profile.campaignItems.fill(2);
        // The tutorial's play time completes an achievement, which saves.
        profile.playSeconds = rules::kAchievementGoals[rules::AchievePlayTime] - 5;
        return profile;
    }

    // Forgets a finished tutorial first, since the gate is meant to lead into it as for a new
    // player. The profile is handed to open() and not saved here, unlike in replay().
    void enterFromGate(const rules::SavedProfile& profile) {
        std::erase_if(game.options.settings, [](const auto& entry) { return entry.first == setting::kTutorialDone; });
        game.open(LoadingTarget::WorldMap, profile, [](Player& player) { player.gameMode = GameMode::Campaign; });
        game.wait(1);
        game.tap({480, 120});  // The gate in the middle of the strip.
        game.waitFor("TutorialScene");
    }

    // Starts from whatever save there is, or from none, which is how the test of the lent hero
    // uses it.
    void enterFromSettings() {
        game.start();
        game.waitFor("WorldScene");
        game.pressText(game.text("settings", "strings_world"));
        game.wait(0.6f);
        game.press("help.png");
        game.waitFor("TutorialScene");
    }

    // The save has to be written before the start that loads it.
    void replay(const rules::SavedProfile& profile) {
        game.save(profile);
        enterFromSettings();
    }

    TutorialFieldLayer& field() const { return *game.find<TutorialFieldLayer>(); }
    MenuLayer& controls() const { return *field().menuLayer; }
    // Null when no line is on show, as after the script; hasTyped() relies on that, and tests use
    // it to see that the text has gone.
    TutorialTextLayer* dialogue() const { return game.find<TutorialTextLayer>(); }
    bool hasTyped(int line) const { return dialogue() && dialogue()->lineIndex == line && dialogue()->isLineComplete; }

    /// The bot follows the script until `done`, which is asked before each of its moves.
    void followUntil(const std::function<bool()>& done) {
        // Each call has a bot of its own, so a test may touch the game itself between two calls
        // and then let the script go on.
        drive::TutorialBot bot(game);
        // Measured in the game's time, so a slow machine doesn't shorten it.
        const double end = game.elapsed() + kScriptSeconds;
        while (!done()) {
            ASSERT_LT(game.elapsed(), end)
                << "stuck at step " << field().tutorialStep() << ": " << game.describeScreen();
            bot.takeTurn();
            // Asked again after the move, so that the game isn't stepped 5 frames past the state
            // the caller wants to catch.
            if (!done()) game.step(5);
        }
    }
    // Stops with the line fully typed and its task still open, because the bot isn't given another
    // turn. The task is then the test's to do, or to get wrong.
    void followToLine(int line) {
        followUntil([=, this] { return hasTyped(line); });
        game.wait(0.5f);
    }
    // Ends where the script does; the battle goes on with the waves.
    void followToEnd() {
        followUntil([this] { return !field().isScripted; });
    }

    /// Through the result or the game-over screen, and whatever follows it.
    void tapOnToWorld() {
        // The map can be on show while the change of scene is still running, so both are checked
        // before the next touch.
        const auto isThere = [this] { return game.shows("WorldScene") && !director().isChangingScene(); };
        for (int turn = 0; turn < 100 && !isThere(); ++turn) {
            // The first button found ends the chain, so a turn presses one at most. If none is
            // there, a tap on the centre moves on whatever waits for a touch. With up to 100 turns
            // of up to a second each, the loop ends even when the map never comes.
            const bool pressed = game.tryPressText(game.text("next_stage")) || game.tryPressText("SKIP") ||
                                 game.tryPress("present.png") || game.tryPressText(game.text("confirm"));
            if (!pressed) game.tap(kScreenCenter);
            (void)game.until(isThere, 1);
        }
        ASSERT_TRUE(isThere()) << game.describeScreen();
    }

    // Can be called right after entering, as the play that it starts also takes in the script.
    void win() {
        ASSERT_TRUE(drive::play(game, 400));
        game.waitFor("ClearLayer");
        game.wait(5);
        game.shot("tutorial_result");
        tapOnToWorld();
    }

    /// With everybody disarmed, the waves walk into the castle.
    void lose() {
        followToEnd();
        // Taps through the last lines end the script before all the friends are in; the late ones come armed.
        const auto areAllIn = [this] { return field().souls.size() == kSoulsAfterScript; };
        ASSERT_TRUE(game.until(areAllIn, 5)) << field().souls.size() << " souls";
        // Done once, which is why the wait above has to see all eight souls first: one that came
        // later would still shoot.
        for (Soul* soul : field().souls) soul->attackMode = rules::AttackMode::None;
        game.waitFor("GameOverLayer", 200);
        EXPECT_EQ(controls().life, 0);
        tapOnToWorld();
    }

    /// As with a list of lines that is shorter than the script.
    void runOutOfLines() {
        // Moves the index to the end by hand, so that the next tap asks for a line beyond it. The
        // tutorial should then close to the map.
        followToLine(0);
        dialogue()->lineIndex = LastLine;
        game.tap(kScreenCenter);
        game.waitFor("WorldScene");
    }

    // The back key opens the pause window, whose button leads out to the map.
    void leave() {
        game.back();
        game.press("option_5.png");
        game.waitFor("WorldScene");
    }
};

// The parameter is the hero's kind, from 0 to kHeroKindCount - 1.
class EachHeroTest : public TutorialTest, public testing::WithParamInterface<int> {};

// Starts at stage {0, 0} with nothing cleared. The win has to give that stage its stars and move
// the frontier on to {0, 1}, just as an ordinary victory would.
TEST_P(EachHeroTest, TheFirstGatesTutorialCountsAsItsClear) {
    enterFromGate(profileAt({0, 0}, 0, GetParam()));
    win();
    EXPECT_EQ(game.savedProfile().heroId, GetParam());
    EXPECT_GT(game.savedProfile().stageStars[0][0], 0);
    EXPECT_GT(game.savedProfile().gold, 0);
    EXPECT_EQ(player().frontier(), (rules::Stage{0, 1}));
    EXPECT_TRUE(settings().getBool(setting::kTutorialDone));
}

TEST_P(EachHeroTest, TheSkillGaugeIsSlowerThanInTheCampaign) {
    // Indexed by hero kind, so kind 1 waits 80 seconds.
    constexpr float kSeconds[rules::kHeroKindCount] = {65, 80, 50};
    enterFromGate(profileAt({0, 0}, 0, GetParam()));
    EXPECT_EQ(controls().skillCooldown, kSeconds[player().heroKind()]);
}

TEST_P(EachHeroTest, AReplayFromTheSettingsIsWonAndLeavesTheProfileAsItWas) {
    // The replay draws its hero.
    for (int draw = 0; draw == 0 || player().heroKind() != GetParam(); ++draw) {
        ASSERT_LT(draw, 20);
        game.options.seed += 1;
        game.options.now += 1;
        replay(veteran());
    }
    // Read with the replay already open, so it is the state that the replay itself must not
    // change.
    const rules::SavedProfile before = game.savedProfile();
    // The veteran's own hero isn't the one that plays: the lent one starts at level 0.
    EXPECT_EQ(player().heroLevel, 0);
    win();
    EXPECT_EQ(game.savedProfile(), before);
    // The player in memory is compared too, since a lent hero left there would reach the file with
    // a later save.
    EXPECT_EQ(static_cast<rules::SavedProfile>(player()), before);
}

// Walks through the lines in order and takes a picture of each. The line after PickUpLine needs a
// finger that stays down, so the test plays that one by hand.
TEST_P(EachHeroTest, EveryLineIsShownInItsTurn) {
    enterFromGate(profileAt({0, 0}, 0, GetParam()));
    const auto shoot = [this](std::string_view name) {
        // The pointer fades, so the picture waits until it is fully opaque.
        const auto isPointerLit = [this] { return dialogue()->pointer->opacity() == kOpaque; };
        ASSERT_TRUE(game.until(isPointerLit));
        game.shot(formatted("tutorial_%d_%s", GetParam(), name));
    };
    for (int line = 0; line <= FriendsLine; ++line) {
        if (line == PickUpLine + 1) {
            // Picks up the newest soul and holds it away from its place. The line shows while the
            // soul is held, so the finger must not lift before the picture is taken.
            game.down(field().toScreen(field().souls.back()->position()));
            game.wait(0.3f);
            game.move({330, 330});
            game.wait(2);
            ASSERT_TRUE(hasTyped(line));
            shoot("05");
            game.move(field().toScreen(TutorialFieldLayer::kSoulPost));
            // Letting go at the post completes the task, and the bot can take over at the next
            // line.
            game.up(field().toScreen(TutorialFieldLayer::kSoulPost));
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(followToLine(line));
        shoot(formatted("%02d", line));
        // Only the mixing line has a second picture, of the panel that a tap on a soul opens.
        if (line != MixLine) continue;
        game.tap(field().toScreen(field().souls[1]->position()));
        game.wait(0.6f);
        game.shot(formatted("tutorial_%d_12_panel", GetParam()));
    }
    game.wait(3);
    EXPECT_FALSE(dialogue());
    game.shot(formatted("tutorial_%d_waves", GetParam()));
}

// The upper end of Range is left out, so the last kind tested is kHeroKindCount - 1.
INSTANTIATE_TEST_SUITE_P(Tutorial, EachHeroTest, testing::Range<int>(0, rules::kHeroKindCount));

TEST_F(TutorialTest, AReplayThatIsLostLeftOrKilledLeavesTheProfileAsItWas) {
    // The third ending stands for an app that is killed: it goes to the background and starts anew
    // without leaving the tutorial, so the map has to come from the save.
    const std::function<void()> endings[] = {
        [this] { lose(); },
        [this] { followToLine(CollectLine), leave(); },
        [this] { followToEnd(), game.background(), game.start(), game.waitFor("WorldScene"); },
        [this] { runOutOfLines(); },
    };
    for (const auto& end : endings) {
        // Saves the veteran again, so that one ending can't pass on its result to the next.
        replay(veteran());
        const rules::SavedProfile before = game.savedProfile();
        end();
        EXPECT_EQ(game.savedProfile(), before);
        EXPECT_EQ(static_cast<rules::SavedProfile>(player()), before);
    }
}

// Unlike a replay, this way in may pay, so level and gold may rise. Stars, stats, elements, items
// and registered souls have to stay equal even after a win.
TEST_F(TutorialTest, EnteredFromAGateItNeverLowersAProfileWithProgress) {
    const rules::SavedProfile before = veteran();
    const std::function<void()> endings[] = {[this] { followToLine(CollectLine), leave(); }, [this] { lose(); },
                                             [this] { win(); }};
    for (const auto& end : endings) {
        game.options.settings.emplace_back(setting::kTutorialDone, "false");
        // Campaign mode is what marks the tutorial as entered from a gate, though it is opened
        // directly here and not through the map.
        game.open(LoadingTarget::Tutorial, before, [](Player& player) { player.gameMode = GameMode::Campaign; });
        end();
        // Checks the file and the live player alike, as one could be right while the other has
        // lost something.
        for (const rules::SavedProfile& after : {game.savedProfile(), static_cast<rules::SavedProfile>(player())}) {
            EXPECT_GE(after.heroLevel, before.heroLevel);
            EXPECT_GE(after.gold, before.gold);
            EXPECT_EQ(after.stageStars, before.stageStars);
            EXPECT_EQ(after.heroStats, before.heroStats);
            EXPECT_EQ(after.elementLevels, before.elementLevels);
            EXPECT_EQ(after.campaignItems, before.campaignItems);
            EXPECT_EQ(after.registeredSouls, before.registeredSouls);
        }
    }
}

// With no save to go back to, the player must end without a hero, and the win must not create a
// file.
TEST_F(TutorialTest, WithoutASaveTheLentHeroIsGivenBack) {
    enterFromSettings();
    win();
    EXPECT_FALSE(player().hasHero());
    EXPECT_FALSE(fileExists(player().savePath));
}

// Tries both drops just outside and just inside their limits, so a changed tolerance in either
// direction fails here.
TEST_F(TutorialTest, TheSoulAndTheSkillMustBeLetGoNearTheArrow) {
    replay(veteran());
    followToLine(PickUpLine);
    const Soul& soul = *field().souls.back();
    const Point home = soul.position();
    // Drops the soul the given distance from its post along y: 71 is refused and 69 accepted, so
    // the limit lies between them. The start is fixed beforehand, which works for the second try
    // because a refused soul goes back there.
    const auto carry = [&](float off) {
        game.drag(field().toScreen(home), field().toScreen(TutorialFieldLayer::kSoulPost + Point{0, -off}), 1, 0.3f);
    };
    carry(71);
    EXPECT_TRUE(game.heard("snd_btn_no.mp3"));
    EXPECT_EQ(soul.position(), home);
    carry(69);
    EXPECT_TRUE(field().isAt(AwaitRingLine));
    EXPECT_FALSE(soul.isNew);

    followToLine(CrowdLine + 1);
    const auto aim = [&](Point off) {
        game.drag({910, 50}, field().toScreen(TutorialFieldLayer::kSkillSpot + off), 1);
    };
    // One offset for each axis, both just too far. The skill must stay ready and the field paused,
    // so that the player can try again.
    for (const Point off : {Point{61, 0}, Point{0, -61}}) {
        aim(off);
        EXPECT_TRUE(controls().isSkillReady && field().isPaused);
    }
    // About 83 from the spot in a straight line, yet accepted: each axis is held to its own limit
    // of about 60, which makes the area a square and not a circle.
    aim({59, -59});
    EXPECT_FALSE(controls().isSkillReady || field().isPaused);
}

TEST_F(TutorialTest, AFingerLiftedUnderThePauseWindowCompletesNoTask) {
    replay(veteran());
    // The finger is already over its goal when the back key opens the window, and lifts while the
    // window covers the field. Closing the window afterwards must not make up for the missed
    // release.
    const auto pauseBetween = [this](Point from, Point to) {
        game.down(from);
        game.move(to);
        game.back();
        game.up(to);
        game.press("cancel_s.png");
    };
    followToLine(CrowdLine + 1);
    pauseBetween({910, 50}, field().toScreen(TutorialFieldLayer::kSkillSpot));
    EXPECT_TRUE(field().isAt(AwaitSkill));
    followToLine(ItemLine);
    // The item needs a tap and no drag, so both points are the same.
    pauseBetween({720, 40}, {720, 40});
    EXPECT_TRUE(field().isAt(AwaitItem));
    // The interrupted tasks must still be possible to complete.
    followToEnd();
}

TEST_F(TutorialTest, AnEarlyCoinAndTapsAmongTheSixFriendsStillEndInTheWaves) {
    // The same touches in both modes, as the tutorial can be entered from a gate or as a replay.
    for (const GameMode mode : {GameMode::Campaign, GameMode::Tutorial}) {
        game.open(LoadingTarget::Tutorial, profileAt({0, 0}), [mode](Player& player) { player.gameMode = mode; });
        followToLine(CoinLine);
        while (!field().drops.empty()) game.tap(field().toScreen(field().drops.front()->position()));
        followUntil([this] { return hasTyped(FriendsLine); });
        // Sends quick taps while the friends are still arriving, which may end the script before
        // they are all in. All eight souls must be there 3 seconds later nevertheless.
        for (int tap = 0; tap < 60; ++tap) {
            game.down({480, 560});
            game.up({480, 560});
        }
        game.wait(3);
        EXPECT_FALSE(dialogue() || field().isScripted);
        EXPECT_EQ(field().souls.size(), kSoulsAfterScript);
    }
}

TEST_F(TutorialTest, TheWavesHoldSixSevenAndNineAndASkipPaysThreeGoldASecond) {
    replay(veteran());
    followToEnd();
    // Makes the waves fall fast, so that counting them doesn't depend on the battle.
    for (Soul* soul : field().souls) soul->damage = 1000;
    // Starts with the enemies of the script, which belong to no wave. The references also keep
    // fallen enemies alive, so a new enemy can't get the address of an old one and be taken for
    // it.
    std::vector<Ref<Enemy>> seen = field().enemies;
    std::array<int, 3> sizes{};
    // Counts inside the condition, which is asked again and again while the game runs, so enemies
    // are noted before they fall. Each is counted once, under the wave in which it is first seen.
    const auto countUntil = [&](const std::function<bool()>& done) {
        return game.until(
            [&] {
                for (const Ref<Enemy>& enemy : field().enemies) {
                    if (std::ranges::count(seen, enemy) > 0) continue;
                    seen.push_back(enemy);
                    // Waves count from 1 and the array from 0; at() throws if a fourth wave ever
                    // comes.
                    ++sizes.at(field().wave - 1);
                }
                return done();
            },
            200);
    };
    // The first enemy of the waves may have come with the end of the script.
    std::erase_if(seen, [](const Enemy* enemy) { return enemy->isAlive && enemy->kind == 0; });
    ASSERT_TRUE(countUntil([this] { return controls().skipButton->isVisible(); }));
    game.shot("tutorial_skip");
    // With 10 seconds to go, the skip should add 30 gold.
    const int expected = controls().gold + 3 * field().secondsToWave;
    game.pressText("SKIP");
    // Allows for one second's worth, as the clock may tick between the reading and the press.
    EXPECT_NEAR(controls().gold, expected, 3);
    // Goes on counting with the same list, so the enemies from before the skip aren't counted
    // twice.
    ASSERT_TRUE(countUntil([this] { return field().isGameOver; }));
    EXPECT_EQ(sizes, (std::array{6, 7, 9}));
}

TEST_F(TutorialTest, EveryLineFitsTheBandInEveryLanguage) {
    for (const rules::Language& language : rules::kLanguages) {
        // Has to be set before open(), so that the layer and the lines read below are both in this
        // language.
        game.options.game.deviceLanguage = language.deviceLanguage;
        game.open(LoadingTarget::Tutorial, profileAt({0, 0}), [](Player& p) { p.gameMode = GameMode::Tutorial; });
        game.waitFor("TutorialTextLayer");
        Typewriter& label = *dialogue()->box->typewriter;
        for (const rules::StoryLine& line : readStoryLines("txtdata_tuto")) {
            // Sets the whole text at once, without waiting for it to be typed; a line with too
            // many rows would reach below 0.
            label.setText(line.text);
            EXPECT_GE(label.boundingBox().y, 0) << line.text;
        }
    }
}

// The parameter seeds the dice, so a failing order of touches can be played again.
class FidgetTest : public TutorialTest, public testing::WithParamInterface<int> {
protected:
    /// A tap, a drag or a long press, mostly on a soul or a button; or the pause window opened and closed.
    void fidget() {
        // The fixed places and the random ones come first, then each soul on the field. With 8
        // souls there are 15 places, of which 3 are random.
        std::vector<Point> places{{45, 43}, {714, 615}, {720, 40}, {910, 50}, anywhere(), anywhere(), anywhere()};
        for (const Soul* soul : field().souls) places.push_back(field().toScreen(soul->position()));
        const Point place = places[roll(static_cast<int>(places.size()))];
        // Three of the six rolls drag or open the pause window; the other three tap.
        switch (roll(6)) {
            case 0: game.drag(place, anywhere(), 3, 0.3f); break;
            case 1: game.drag(place, anywhere(), 3); break;
            case 2:
                game.down(place);
                // Holds for 0 to 19 frames, so the window opens over a short touch as well as a
                // longer one.
                game.step(roll(20));
                game.back();
                game.up(place);
                game.step(roll(60));
                break;
            default: game.tap(place);
        }
        // The window would otherwise stay over the field and stop the script for good.
        if (controls().isPaused) game.press("cancel_s.png");
    }

    // From 0 to sides - 1; sides must be above 0.
    int roll(int sides) { return static_cast<int>(dice() % sides); }
    // Braces fix the order of the two rolls, x before y, which keeps a seed's touches the same
    // with every compiler.
    Point anywhere() { return {roll(960), roll(640)}; }

    std::mt19937 dice{static_cast<unsigned>(GetParam())};
};

TEST_P(FidgetTest, NoOrderOfTouchesLeavesTheScriptStuck) {
    enterFromGate(profileAt({0, 0}, 0, GetParam() % rules::kHeroKindCount));
    drive::TutorialBot bot(game);
    // The bot gets one move after each 0 to 5 touches, so the script advances between them and
    // they meet its different steps.
    for (int turn = 0; turn < 200 && field().isScripted; ++turn) {
        for (int count = roll(6); count > 0; --count) fidget();
        bot.takeTurn();
    }
    // Without further touches the bot must be able to finish from wherever the fidgeting left the
    // script.
    followToEnd();
    EXPECT_FALSE(dialogue());
}

// Seed 3 lifts a finger under the pause window; 22 opens that window over a soul's details.
INSTANTIATE_TEST_SUITE_P(Tutorial, FidgetTest, testing::Values(0, 1, 2, 3, 22));

}  // namespace
}  // namespace game

/*
 * Plays the stories by tapping and compares what the dialogue box shows with the text files. The
 * helpers share one rhythm: run the game until the story waits for a tap or has reached a line,
 * then tap. A story runs either as a scene of its own, which ends with a scene change, or as an
 * overlay in another scene, which ends with a callback; `story` turns null in both cases. The
 * tests also cover skipping, cues, typing speed and what is left in memory afterwards.
 */
#include "app/ui/dialogue_box.h"
#include "app/ui/texts.h"
#include "rules/language.h"
#include "tests/support/game_test.h"
#include "tests/support/hurry_story.h"
#include "world/scenario_scene.h"

namespace game {
namespace {

constexpr Point kAnywhere{480, 400};
constexpr ScenarioIndex kRobinOpening = 1;
constexpr ScenarioIndex kMeeting = 3;
constexpr ScenarioIndex kDream = 7;
constexpr ScenarioIndex kEnding = 15;

class StoryTest : public GameTest {
protected:
    void openStory(ScenarioIndex index, rules::Stage frontier = {0, 1}) {
        game.open([index] { return storyScene(index); }, profileAt(frontier));
    }

    /// Null once the story is over.
    ScenarioScene* story() { return director().isChangingScene() ? nullptr : game.find<ScenarioScene>(); }
    // Needs a running story, since `story` is null after the end.
    std::string typedText() { return story()->dialogue->typewriter->text(); }

    // False when the story is over, and also when 20 seconds pass without a wait for a tap. A
    // stuck story thus ends the loop in `readToTheEnd`, and the comparison of its lines then
    // fails.
    bool awaitTap() {
        return game.until([this] { return !story() || story()->waitsForTap(); }, 20) && story();
    }

    /// Taps on until that line has begun, or is being held back.
    void tapUpTo(int line) {
        // The line must exist in the running story: this dereferences `story`, which is null once
        // the story has ended.
        const auto arrived = [&] { return story()->currentLineIndex() >= line; };
        while (game.until([&] { return arrived() || story()->waitsForTap(); }, 20) && !arrived()) game.tap(kAnywhere);
        // The loop stops at this line or any later one, so a story that jumped past it is caught
        // here.
        ASSERT_EQ(story()->currentLineIndex(), line);
    }

    /// Taps through the running story and returns the lines that waited for a tap, as they stood on the screen.
    std::vector<std::string> readToTheEnd(ScenarioIndex index, Point where = kAnywhere) {
        const StoryScript script = ScenarioScene::scriptOf(index);
        std::vector<std::string> read;
        while (awaitTap()) {
            const int line = story()->currentLineIndex();
            read.push_back(typedText());
            // Only lines that have a cue change the picture, so only these are shot.
            if (std::ranges::count(script.cues, line, &StoryCue::line) > 0)
                game.shot(formatted("story_%02d_%02d", index, line));
            game.tap(where);
        }
        return read;
    }

    static std::vector<std::string> linesThatWaitForATap(ScenarioIndex index) {
        // Story to line index, counted from zero. These lines go on without a tap, so
        // `readToTheEnd` never sees them and they are taken out of the expected texts.
        const std::map<ScenarioIndex, int> advanceByThemselves = {{1, 24}, {4, 5}, {15, 6}};
        std::vector<std::string> texts = TextList(ScenarioScene::scriptOf(index).file).all();
        if (advanceByThemselves.contains(index)) texts.erase(texts.begin() + advanceByThemselves.at(index));
        return texts;
    }
};

class EveryStoryTest : public StoryTest, public testing::WithParamInterface<ScenarioIndex> {};
// Stories 13 and 14 aren't played here, but the test of the band in every language goes through
// every index below `kStoryCount`.
INSTANTIATE_TEST_SUITE_P(Alone, EveryStoryTest, testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16));

TEST_P(EveryStoryTest, ShowsEveryLineByTapsAndLeavesForTheWorldMap) {
    openStory(GetParam());
    EXPECT_EQ(readToTheEnd(GetParam()), linesThatWaitForATap(GetParam()));
    game.waitFor("WorldScene", 5);
    EXPECT_EQ(player().gameMode, GameMode::Campaign);
}

TEST_P(EveryStoryTest, CanBeSkippedAtEveryLine) {
    openStory(GetParam());
    // From the wait for the first line to the curtain after the last.
    const int lineCount = TextList(ScenarioScene::scriptOf(GetParam()).file).size();
    // Both ends are included: a story of 3 lines is skipped at -1, 0, 1, 2 and 3, where 3 is the
    // index after its last line.
    for (int line = -1; line <= lineCount; ++line) {
        SCOPED_TRACE(line);
        director().replaceScene(storyScene(GetParam()));
        // One step lets the new scene take over, since `hurryStoryTo` gives up at once when it
        // finds no story.
        game.step();
        ASSERT_TRUE(hurryStoryTo(game, line));
        game.press("hero_up.png");
        EXPECT_TRUE(game.until([this] { return game.shows("LoadingScene"); }, 1));
    }
}

TEST_F(StoryTest, EveryLineFitsItsBandInEveryLanguageAndEveryCueHasItsLine) {
    for (const rules::Language& language : rules::kLanguages) {
        game.options.game.deviceLanguage = language.deviceLanguage;
        openStory(kMeeting);
        // One running story lends its box to the texts of all the others, which saves a start of
        // the game for each file.
        DialogueBox& box = *story()->dialogue;
        for (ScenarioIndex index = 0; index < ScenarioScene::kStoryCount; ++index) {
            const StoryScript script = ScenarioScene::scriptOf(index);
            const std::vector<rules::StoryLine> lines = readStoryLines(script.file);
            // Checks the last cue only, which covers the others as long as a script lists its cues
            // in line order.
            EXPECT_LT(script.cues.back().line, std::ssize(lines)) << script.file;
            for (const rules::StoryLine& line : lines) {
                box.say(line, [] {});
                // Sets the whole text at once, so the box is measured at its full height instead
                // of after the first typed characters.
                box.typewriter->setText(line.text);
                EXPECT_GE(box.typewriter->boundingBox().y, 0) << script.file << ": " << line.text;
            }
        }
    }
}

TEST_F(StoryTest, TypesThreeWholeCharactersAtATime) {
    openStory(kMeeting);
    Typewriter* label = story()->add(make<Typewriter>(40));
    bool isTyped = false;
    // The characters take 1, 2, 3 and 4 bytes, then come b, c and d: seven in all, shown as 3, 6
    // and 7. Cutting by bytes would split one of them. The literal is in two parts because b, c
    // and d are hex digits and would otherwise belong to the escape before them.
    label->type(
        "a\xC3\xA9\xEA\xB0\x80\xF0\x90\x90\x80"
        "bcd",
        [&] { isTyped = true; });
    EXPECT_EQ(label->text(), "a\xC3\xA9\xEA\xB0\x80");
    game.wait(0.1f);
    EXPECT_EQ(label->text(),
              "a\xC3\xA9\xEA\xB0\x80\xF0\x90\x90\x80"
              "bc");
    // Six of the seven characters are out, so the callback has to wait for the next round.
    EXPECT_FALSE(isTyped);
    game.wait(0.1f);
    EXPECT_TRUE(isTyped);
}

TEST_F(StoryTest, TheEndingsFleeingSoulsSwellBehindTheBandAndLeaveTheLineReadable) {
    // The band is black, and the white words cover little of it.
    const auto bandBrightness = [](const Screenshot& screen) {
        float sum = 0;
        int count = 0;
        // Every fourth pixel each way is enough for a mean: 230 columns by 38 rows, 8740 samples.
        for (int x = 20; x < 940; x += 4) {
            for (int y = 10; y < 160; y += 4, ++count) {
                const Color pixel = screen.at(x, y);
                sum += (pixel.r + pixel.g + pixel.b) / 3.0f;
            }
        }
        return sum / static_cast<float>(count);
    };
    openStory(kEnding);
    tapUpTo(14);
    // The waits add up, so the shots fall 3, 6 and 9 seconds after the line began.
    for (const int seconds : {3, 6, 9}) {
        game.wait(3);
        game.shot(formatted("story_ending_souls_%d", seconds));
        // Souls drawn in front of the black band would lift its mean brightness; behind it they
        // leave the mean low.
        EXPECT_LT(bandBrightness(game.screenshot()), 120) << seconds << " s into the line";
    }
}

TEST_F(StoryTest, ATapNeverCutsALineShort) {
    openStory(kRobinOpening);
    game.tap(kAnywhere);
    // -1 means that the first line hasn't begun; a tap before it must not start it early.
    EXPECT_EQ(story()->currentLineIndex(), -1);

    for (const int line : {0, 24, 25}) {
        tapUpTo(line);
        game.tap(kAnywhere);
        EXPECT_EQ(story()->currentLineIndex(), line);
    }
}

TEST_F(StoryTest, ASceneChangeClearsTheDialogueAndBringsItBackWithItsLine) {
    openStory(kMeeting);
    tapUpTo(24);
    game.wait(2);
    EXPECT_FALSE(game.shows("DialogueBox"));
    // Empties the list of sounds, so the one expected below must belong to the box's return.
    game.takeSounds();
    ASSERT_TRUE(awaitTap());
    EXPECT_TRUE(game.showsLabel(TextList("txtdata3")[24]));
    EXPECT_TRUE(game.heard("snd_map_shop.mp3"));
}

TEST_F(StoryTest, SkippedAfterABonusStageItLeadsToTheReveal) {
    openStory(kDream, {2, 0});
    // Set after the start, because opening the story loads the player anew from the profile.
    player().gameMode = GameMode::BonusSurvival2;
    player().currentChapter = 2;
    player().currentStage = 0;
    game.back();
    game.waitFor("NewSoulScene", 2);
    EXPECT_EQ(player().gameMode, GameMode::Campaign);
}

TEST_F(StoryTest, AnOverlayOpeningCallsItsHostOnceAndLeavesNothingBehind) {
    game.open([] { return make<Scene>(); }, profileAt({0, 1}));
    for (const bool skips : {false, true}) {
        for (ScenarioIndex opening = 0; opening < 3; ++opening) {
            int endings = 0;
            // The story joins a scene that is already running and reports its end through the
            // callback instead of changing the scene.
            director().runningScene()->add(make<ScenarioScene>(opening, [&] { ++endings; }));
            if (skips) {
                tapUpTo(24);
                game.back();
            } else {
                EXPECT_EQ(readToTheEnd(opening), linesThatWaitForATap(opening));
            }
            // Leaves time for a second, wrong call of the callback to show up in the count.
            game.wait(5);
            EXPECT_EQ(endings, 1);
            EXPECT_TRUE(game.heard("snd_map_shop.mp3"));
            EXPECT_FALSE(story());
            // The sheet and the background must go with the overlay, as its host lives on and no
            // scene change would clear them.
            EXPECT_FALSE(frames().hasSheet("story_body.plist"));
            EXPECT_FALSE(textures().contains(ScenarioScene::scriptOf(opening).background));
        }
    }
}

}  // namespace
}  // namespace game

/*
 * Checks how a story's byte table and its texts are joined into lines, and where the game goes
 * after the story. A table holds one speaker byte per line, then three bytes per line for the left
 * portraits and three for the right, so seven bytes a line. The helpers build such tables and
 * numbered texts, which makes a wrong index visible in the result.
 */
#include "rules/story_lines.h"

#include <gtest/gtest.h>

#include "rules/campaign_route.h"

namespace rules {
namespace {

std::string bytes(std::initializer_list<int> values) {
    // Values above 127 become negative where char is signed, so a reader has to treat each byte as
    // unsigned for the codes 0x80 and 0xFF to work as intended.
    return {values.begin(), values.end()};
}

std::vector<std::string> numbered(std::string_view stem, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(std::string(stem) + std::to_string(i));
    return texts;
}

StoryLine onlyLine(std::initializer_list<int> table) {
    // at() throws if the table yields no line, so a broken table fails the test instead of reading
    // past the end.
    return parseStoryLines(bytes(table), numbered("line", 1), numbered("name", 20)).at(0);
}

TEST(StoryLinesTest, ATableIsSpeakersThenLeftThenRightPortraits) {
    const std::string table = bytes({1, 0, /**/ 10, 2, 1, 44, 0, 3, /**/ 0, 0, 0, 100, 5, 2});
    const std::vector<StoryLine> expected = {
        {"name0", "line0", {10, 2, PortraitMode::Small}, {}},
        {"", "line1", {44, 0, PortraitMode::Dimmed}, {100, 5, PortraitMode::Large}},
    };
    EXPECT_EQ(parseStoryLines(table, numbered("line", 2), numbered("name", 4)), expected);
}

TEST(StoryLinesTest, SpeakerCodesPickTheirNamesAndUnknownOnesNone) {
    // The codes have gaps: 4 picks name 3, 5 and 6 pick none, and 7 to 26 count from name 0 again,
    // so 26 gives name 19. Code 100 also gives name 19.
    const std::pair<int, const char*> cases[] = {{4, "name3"}, {7, "name0"}, {26, "name19"}, {100, "name19"},
                                                 {5, ""},      {6, ""},      {27, ""},       {0x80, ""}};
    for (const auto& [code, name] : cases) EXPECT_EQ(onlyLine({code, 0, 0, 0, 0, 0, 0}).speaker, name) << code;
}

TEST(StoryLinesTest, UnknownCharactersAndModesAreHidden) {
    // A portrait with an unknown character or mode is reset as a whole, so its other bytes leave
    // no trace.
    const StoryLine nobody{.text = "line0"};
    EXPECT_EQ(onlyLine({0, 11, 1, 1, 40, 0, 2}), nobody);
    EXPECT_EQ(onlyLine({0, 10, 1, 5, 0xF0, 0, 1}), nobody);
    EXPECT_EQ(onlyLine({0, 10, 1, 0xFF, 20, 1, 0}), nobody);
}

TEST(StoryLinesTest, ATableThatDisagreesWithItsTextsGivesTheLinesThatBothHave) {
    const auto count = [](std::size_t tableBytes, int texts) {
        return parseStoryLines(std::string(tableBytes, '\1'), numbered("line", texts), {}).size();
    };
    // The shorter side decides: 21 bytes make three lines but there are two texts, and 20 bytes
    // make just two whole lines. The list of names is empty here, so speaker code 1 has nothing to
    // point to.
    EXPECT_EQ(count(21, 2), 2U);
    EXPECT_EQ(count(20, 5), 2U);
    EXPECT_EQ(count(6, 5), 0U);
    EXPECT_EQ(count(21, 0), 0U);
}

TEST(StoryLinesTest, OnlyAStoryAtTheFrontierAfterABonusStageLeadsToAReveal) {
    const auto route = [](Stage played, Stage frontier, GameMode mode) {
        Profile profile;
        profile.currentChapter = played.chapter;
        profile.currentStage = played.index;
        profile.reachedChapter = frontier.chapter;
        profile.reachedStage = frontier.index;
        return routeAfterStory(profile, mode);
    };
    EXPECT_EQ(route({2, 10}, {2, 10}, GameMode::BonusSurvival1), (Route{Route::NewSoul, 9}));
    EXPECT_EQ(route({2, 10}, {2, 10}, GameMode::Campaign), Route{});
    EXPECT_EQ(route({2, 10}, {3, 0}, GameMode::BonusSurvival1), Route{});
    // Being at the frontier after a bonus stage is not enough; the stage must also have a soul to
    // reveal.
    EXPECT_EQ(route({3, 10}, {3, 10}, GameMode::BonusSurvival3), Route{});
}

}  // namespace
}  // namespace rules

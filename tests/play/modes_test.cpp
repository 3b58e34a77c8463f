// Survival and the puzzle, from the title and back to it.

#include "app/setting_keys.h"
#include "tests/play/journey_test.h"

namespace game {
namespace {

using enum Screen;
using Mode = drive::Traveller::Mode;

// Both modes share one course, which differs in the screen and the record.
class ModeTest : public JourneyTest {
protected:
    void expectARoundToPayAndBeRecorded(Mode mode, Screen field, const char* recordSetting) {
        const rules::SavedProfile before = fairProfileAt({1, 0});
        startWith(before);
        traveller.mode = mode;
        ASSERT_TRUE(reaches(field));
        // The entry is paid for and saved by the time the round begins, not at its end.
        EXPECT_LT(game.savedProfile().cubes, before.cubes);
        ASSERT_TRUE(reaches(Title));
        // The whole trail since the logo, as nothing has cut it.
        EXPECT_EQ(traveller.trail, (Trail{Logo, Title, Shop, field, Shop, Title}));

        const rules::SavedProfile after = game.savedProfile();
        EXPECT_GT(after.gold, before.gold);
        // Pairs compare the level first, so a level gained counts even if the experience starts
        // again from a lower number.
        EXPECT_GT(std::pair(after.heroLevel, after.heroXp), std::pair(before.heroLevel, before.heroXp));
        EXPECT_EQ(after.stageStars, before.stageStars);
        EXPECT_GT(settings().getInt(recordSetting), 0);

        // The round must not have moved the campaign, which goes on at the stage from before.
        traveller.mode = Mode::Campaign;
        ASSERT_TRUE(reaches(Battle));
        EXPECT_EQ(player().playedStage(), (rules::Stage{1, 0}));
    }
};

TEST_F(ModeTest, ASurvivalRunPaysAndSetsARecord) {
    expectARoundToPayAndBeRecorded(Mode::Survival, Survival, setting::kBestSurvival);
}

TEST_F(ModeTest, APuzzleRoundPaysAndSetsARecord) {
    expectARoundToPayAndBeRecorded(Mode::Puzzle, Puzzle, setting::kBestPuzzle);
}

}  // namespace
}  // namespace game

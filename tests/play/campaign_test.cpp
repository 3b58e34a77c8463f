// The campaign, from a new player's first start to the endless gate.

#include "tests/play/journey_test.h"

namespace game {
namespace {

using enum Screen;
using testing::Each;

// Starts with no profile and uses only what the game pays, so prices and rewards have to fit
// together for these stages to be won.
class NewPlayerTest : public JourneyTest {
protected:
    /// Tries each of the hero's stats, as far as the gold goes.
    void goShopping() {
        // A press may open a window or buy nothing, so the way back to the shop is found again
        // after each one. Whether gold was really spent shows later, in the hero's stats.
        ASSERT_TRUE(reaches(Shop));
        game.press("top_hero.png");
        ASSERT_TRUE(reaches(Shop));
        for (const char* stat : {"charge_up_0", "mana_up_0", "aura_up"}) {
            game.pressText(game.text(stat));
            ASSERT_TRUE(reaches(Shop));
        }
    }
};

// The tutorial is stage {0, 0}; the loop then wins stages 1 to 4, the last of which opens the
// puzzle.
TEST_F(NewPlayerTest, GetsFromTheFirstStartToTheBonusPuzzleWithWhatTheGamePays) {
    // A first start has no settings either, or the story and the tutorial might be passed over.
    game.options.settings.clear();
    game.start();
    ASSERT_TRUE(reaches(Tutorial));
    EXPECT_EQ(traveller.trail, (Trail{Logo, Title, Story, Map, Tutorial}));
    ASSERT_TRUE(winsNextStage());
    ASSERT_TRUE(reaches(Map));
    EXPECT_EQ(takeTrail(), (Trail{Story, Map}));

    for (int stage = 1; stage < 5; ++stage) {
        ASSERT_EQ(player().frontier(), (rules::Stage{0, stage}));
        ASSERT_NO_FATAL_FAILURE(goShopping());
        ASSERT_TRUE(winsNextStage());
        ASSERT_TRUE(reaches(Map));
        // winsNextStage() has already cut the trail at the result, so this holds just what came
        // after it.
        EXPECT_EQ(takeTrail(), (stage == 4 ? Trail{Puzzle, Map} : Trail{Map}));
    }

    const rules::SavedProfile earned = player();
    EXPECT_GT(earned.heroLevel, 2);
    EXPECT_GT(earned.heroStats[rules::HeroStatCharge], 0);

    // Moves the clock on by the time played, so that the second start doesn't lie before the save.
    game.options.now += static_cast<int>(game.elapsed());
    game.start();
    // The trail goes on across a restart, so it is emptied to show the second start alone.
    traveller.trail.clear();
    ASSERT_TRUE(reaches(Map));
    EXPECT_EQ(traveller.trail, (Trail{Logo, Title, Map}));
    EXPECT_EQ(player().frontier(), (rules::Stage{0, 5}));
    // Compares the whole player with the copy taken before the restart.
    EXPECT_EQ(player(), earned) << "the next start finds everything as it was left";
}

// One victory and where it should lead; stages count from 0, so {0, 9} is shown as 1-10.
struct Milestone {
    rules::Stage stage;
    /// The screens that follow its first victory.
    Trail sequel;
    rules::Stage next;
};

// GoogleTest finds this by the type's namespace and uses it to name the parameter in its messages.
void PrintTo(const Milestone& milestone, std::ostream* out) {
    *out << milestone.stage.chapter + 1 << '-' << milestone.stage.index + 1;
}

class MilestoneTest : public JourneyTest, public testing::WithParamInterface<Milestone> {
protected:
    // Sheets still in use after a battle would pile up over a long campaign. The enemies' counts
    // must be 0 at once, the souls' when all but the hero are dismissed. The effects' come last.
    void expectOnlyTheArmysSheetsInUse() {
        EXPECT_THAT(field().enemyTextureUses, Each(0));
        // Loops over a copy, because dismissing a soul changes the field's own list.
        for (Soul* soul : std::vector(field().souls))
            if (!soul->isHero()) field().dismissSoul(*soul);
        EXPECT_THAT(field().soulTextureUses, Each(0));
        EXPECT_THAT(field().effectTextureUses, Each(0));
    }
};

TEST_P(MilestoneTest, IsWonWithAFairProfileAndLeadsOnToTheMap) {
    const auto& [stage, sequel, next] = GetParam();
    // Spreads the heroes over the milestones: with three kinds, {1, 9} gets 10 % 3 = 1.
    const rules::SavedProfile before = fairProfileAt(stage, (stage.chapter + stage.index) % rules::kHeroKindCount);
    startWith(before);
    ASSERT_TRUE(winsNextStage());
    ASSERT_EQ(player().playedStage(), stage);
    expectOnlyTheArmysSheetsInUse();

    ASSERT_TRUE(reaches(Map));
    EXPECT_EQ(takeTrail(), sequel);
    EXPECT_TRUE(game.showsLabel(next.isGate() ? formatted("Gate\n%d", next.index + 1)
                                              : formatted("%d-%d", next.chapter + 1, next.index + 1)));
    // Loads the saved data into a full profile, which can work out the frontier; this proves that
    // the progress was written and not just shown.
    rules::Profile saved;
    saved.load(game.savedProfile());
    EXPECT_EQ(saved.frontier(), next);
    EXPECT_GT(saved.gold, before.gold);

    ASSERT_TRUE(reaches(Battle));
    EXPECT_EQ(takeTrail(), (Trail{Shop, Battle}));
    // A gate is played on a stage of its own, so its place on the map is translated first.
    EXPECT_EQ(field().playedStage(), next.isGate() ? rules::gateStage(next.index) : next);
}

/// A boss on each of the twelve story maps, the citadel, and a gate that opens a special soul.
const Milestone kMilestones[] = {
    {{0, 9}, {Survival, Map}, {0, 10}},
    {{0, 14}, {Puzzle, Reveal, Map}, {0, 15}},
    {{1, 9}, {Survival, Story, Reveal, Map}, {1, 10}},
    {{1, 19}, {Survival, Story, Reveal, Map}, {2, 0}},
    {{2, 4}, {Puzzle, Reveal, Map}, {2, 5}},
    {{2, 14}, {Puzzle, Reveal, Map}, {2, 15}},
    {{3, 9}, {Survival, Story, Map}, {3, 10}},
    {{3, 14}, {Puzzle, Map}, {3, 15}},
    {{4, 4}, {Puzzle, Map}, {4, 5}},
    {{4, 19}, {Survival, Story, Reveal, Map}, {5, 0}},
    {{5, 9}, {Survival, Reveal, Map}, {5, 10}},
    {{5, 19}, {Survival, Story, Reveal, Map}, {6, 0}},
    {{6, 0}, {Story, Map}, {7, 0}},
    {{7, 9}, {Reveal, Map}, {7, 10}},
};

// Each row is a test of its own, with its own profile.
INSTANTIATE_TEST_SUITE_P(Campaign, MilestoneTest, testing::ValuesIn(kMilestones));

}  // namespace
}  // namespace game

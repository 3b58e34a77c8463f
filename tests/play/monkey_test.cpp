// Random touches, from several saves and screens.

#include "drive/monkey.h"

#include "tests/play/journey_test.h"

namespace game {
namespace {

using enum Screen;
using Mode = drive::Traveller::Mode;

struct Outing {
    const char* name;
    /// None for a first start.
    std::optional<rules::Stage> frontier;
    Screen from;
    Mode mode = Mode::Campaign;
    bool hasServer = true;
};

// GoogleTest finds this overload through the namespace of Outing and shows the name when a case
// fails, instead of the raw bytes of the struct.
void PrintTo(const Outing& outing, std::ostream* out) {
    *out << outing.name;
}

class MonkeyTest : public JourneyTest, public testing::WithParamInterface<Outing> {};

TEST_P(MonkeyTest, LeavesAGameThatGoesOnAndASaveThatLoads) {
    const Outing& outing = GetParam();
    game.options.game.useStandInServer = outing.hasServer;
    if (outing.frontier) {
        rules::SavedProfile profile = fairProfileAt(*outing.frontier);
        profile.gold = 50'000;
        profile.gems = 200;
        // Two of each of the first three kinds of item, in every mode, so that the touches have
        // something to use up.
        for (rules::ItemCounts* items : {&profile.campaignItems, &profile.survivalItems, &profile.puzzleItems})
            std::fill_n(items->begin(), 3, 2);
        game.save(profile);
    } else {
        game.options.settings.clear();
    }
    game.start();
    traveller.mode = outing.mode;
    ASSERT_TRUE(reaches(outing.from));

    drive::monkey(game, 240);

    // The touches may end on any screen and the outing may have used another mode, so the
    // traveller goes back to the campaign before it is sent to the map.
    traveller.mode = Mode::Campaign;
    ASSERT_TRUE(reaches(Map));
    rules::Profile saved;
    saved.load(game.savedProfile());
    // Compares the stored progress with that of the running game, which shows a step forward that
    // was never saved.
    EXPECT_EQ(saved.frontier(), player().frontier());
    // The second start has to cope with whatever save the touches left behind.
    game.start();
    EXPECT_TRUE(reaches(Map));
}

const Outing kOutings[] = {
    {"FirstStart", {}, Title},
    {"Tutorial", {}, Tutorial},
    {"Shop", {{2, 7}}, Shop},
    {"BattleWithoutServer", {{1, 4}}, Battle, Mode::Campaign, false},
    {"Survival", {{3, 0}}, Survival, Mode::Survival},
    {"Puzzle", {{0, 12}}, Puzzle, Mode::Puzzle},
    {"EndlessGate", {{rules::kGateChapter, 2}}, Map},
};

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::ValuesIn(kOutings));

}  // namespace
}  // namespace game

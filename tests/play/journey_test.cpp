/*
 * Leads a game from screen to screen through the traveller and turns a dead end into a readable
 * test failure. The traveller's trail is the shared record: reaches() lets it grow, and
 * takeTrail() hands it out and cuts it.
 */
#include "tests/play/journey_test.h"

#include <algorithm>

namespace game {

// The hook runs after each frame, so the screen is drawn on the way without the tests asking.
JourneyTest::JourneyTest() {
    game.options.game.useStandInServer = true;
    game.afterFrame = [this] { glance(); };
}

void JourneyTest::startWith(const rules::SavedProfile& profile) {
    game.save(profile);
    game.start();
}

testing::AssertionResult JourneyTest::reaches(Screen goal) {
    if (traveller.goTo(goal)) return testing::AssertionSuccess();
    game.shot("stuck");
    return testing::AssertionFailure() << "no " << goal << " after " << testing::PrintToString(traveller.trail)
                                       << ", but " << game.describeScreen();
}

// Drops the trail up to the result, so the next takeTrail() begins with what follows the victory.
testing::AssertionResult JourneyTest::winsNextStage() {
    const testing::AssertionResult won = reaches(Screen::Result);
    takeTrail();
    return won;
}

Trail JourneyTest::takeTrail() {
    // Keeps the last screen as the new start, so {Result, Story, Map} gives {Story, Map} and
    // leaves {Map}. The trail must not be empty.
    Trail trail = std::exchange(traveller.trail, {traveller.trail.back()});
    trail.erase(trail.begin());
    return trail;
}

/// Drawing every frame would take hours, so the screen is drawn now and then, and less often during the long fights.
void JourneyTest::glance() {
    const bool isFighting = player().runningMenuLayer || player().runningMiniGame;
    const int period = (isFighting ? 30 : 4) * drive::kFramesPerSecond;
    if (++framesPlayed % period != 0) return;
    EXPECT_TRUE(game.draw());
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ranges::replace(name, '/', '_');
    game.shot(formatted("%s_%04d", name, framesPlayed / drive::kFramesPerSecond));
}

}  // namespace game

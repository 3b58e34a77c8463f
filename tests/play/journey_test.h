// For tests that start the game at its logo and from there on only touch it, with the stand-in server as a player has
// it.
#pragma once

#include <gmock/gmock.h>

#include "drive/traveller.h"
#include "tests/support/battle_test.h"

namespace game {

using drive::Screen;
using Trail = std::vector<Screen>;

class JourneyTest : public BattleTest {
protected:
    JourneyTest();

    void startWith(const rules::SavedProfile& profile);
    /// Says where the traveller got stuck, if it did.
    [[nodiscard]] testing::AssertionResult reaches(Screen goal);
    /// From the map through the shop to the result of the stage under the pointer, with several tries if need be.
    [[nodiscard]] testing::AssertionResult winsNextStage();
    /// The screens that came after the one on which this was last asked.
    Trail takeTrail();

    drive::Traveller traveller{game};

private:
    void glance();

    int framesPlayed = 0;
};

}  // namespace game

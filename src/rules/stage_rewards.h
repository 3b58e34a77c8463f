// What a won campaign stage pays: stars, gold, tickets, experience and the present of a first clear.
#pragma once

#include <array>
#include <vector>

#include "rules/dice.h"
#include "rules/profile.h"
#include "rules/souls.h"
#include "rules/stages.h"

namespace rules {

/// The stars for the castle's remaining life.
[[nodiscard]] int starsFor(int life);

struct Victory {
    int life = 0;
    /// The gold that the player brought along, and all that the battle added.
    int gold = 0;
    bool isMissionDone = false;
};

struct ClearPay {
    int stars = 0;
    bool firstClear = false;
    /// Each bonus is paid once for a stage, except at the endless gate.
    int clearGold = 0;
    int perfectGold = 0;
    /// The achievements that are now due, for the caller to claim.
    std::vector<int> achievementsReached;
};

/// Pays a victory on the current stage into the profile. The frontier stays where it is.
[[nodiscard]] ClearPay settleClear(Profile& profile, Victory victory);

/// The experience that a soul gives the hero after the current stage. It shrinks behind the frontier.
[[nodiscard]] int soulExperience(const Profile& profile, SoulKind kind);

/// What a present holds: some gold, or else one item.
struct Present {
    int gold = 0;
    /// 0 the campaign's items, 1 survival's, 2 the puzzle's.
    int itemList = 0;
    int item = 0;
};

using Presents = std::array<Present, 5>;

/// The presents to choose from after the first clear of the current stage.
[[nodiscard]] Presents wrapPresents(const Profile& profile, const Dice& roll);
void takePresent(Profile& profile, Present present);

}  // namespace rules

// The long runs that play the game. Each prints what goes wrong as it happens, then its figures, and returns whether
// all went well. The same arguments give the same run, except for the moments of the kills.
#pragma once

#include "drive/driver.h"

namespace soak {

/// A new player wins every stage and the first ten gates, buying only what the game has paid for.
[[nodiscard]] bool winCampaign(int hero, int seed);

/// The monkey plays `minutes` of game time from each of `count` starts, the first of which has the number `first`.
[[nodiscard]] bool looseMonkey(int first, int count, int minutes);

/// Kills a playing game that many times, and starts it again from what it left on the disk.
[[nodiscard]] bool killRepeatedly(int kills, int seed);

/// Prints a line at once, so that it survives a crash.
void report(const std::string& line);
/// Reports what the game asked for in vain; true when there was nothing.
[[nodiscard]] bool missedNothing(const drive::Driver& driver);

}  // namespace soak

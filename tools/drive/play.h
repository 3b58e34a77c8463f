// A player who knows the game, and plays it by touches alone.
#pragma once

#include "drive/driver.h"

namespace drive {

/// Plays the running battle, tutorial, survival run or puzzle round until it ends or that many seconds have passed.
/// False when none is running.
bool play(Driver& driver, float seconds = 3600);

}  // namespace drive

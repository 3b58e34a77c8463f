// A player who has no idea: random taps, drags, back keys and trips to the background.
#pragma once

#include "drive/driver.h"

namespace drive {

/// Plays for that many seconds, mostly on the visible buttons. It never quits or resets the game.
void monkey(Driver& driver, float seconds);

}  // namespace drive

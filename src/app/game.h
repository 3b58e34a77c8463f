// The game's code lives in the namespace `game` and speaks the engine's language without prefixes.
#pragma once

#include "engine/engine.h"

namespace game {

using namespace engine;

}  // namespace game

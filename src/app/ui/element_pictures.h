// The pictures of an element, whose names count the elements in letters.
#pragma once

#include <string>

#include "app/game.h"

namespace game {

/// The bare tile in the colour of a plain element.
[[nodiscard]] inline std::string elementTileName(int element) {
    return formatted("soul_%s.png", std::string(1, static_cast<char>('a' + element)));
}

/// The tile with the element's sign on it. The seventh element has one too.
[[nodiscard]] inline std::string elementEmblemName(int element) {
    return formatted("soul_%s1.png", std::string(1, static_cast<char>('a' + element)));
}

}  // namespace game

// Breaking a text into lines: at spaces, and between the characters of scripts that are written without them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/font.h"

namespace engine {

/// Lengths are in units of the font size.
struct TextLine {
    struct Letter {
        char32_t character;
        float x;
    };

    std::vector<Letter> letters;
    float width = 0;
};

/// A `wrapWidth` of 0 breaks only at '\n'. A word that is longer than a line is broken where it must be.
/// Chinese and Japanese lines, which may break between any two characters, break where a phrase ends if that takes
/// no more lines.
std::vector<TextLine> breakIntoLines(std::string_view text, Font& font, float wrapWidth);

/// `lines`, of a whole text, cut where its beginning `shown` ends: a text that is typed out letter by letter keeps the
/// breaks that it will have.
std::vector<TextLine> linesSoFar(std::vector<TextLine> lines, std::string_view shown, Font& font);

}  // namespace engine

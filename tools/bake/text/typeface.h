// The system fonts that the game ships under its own names.
#pragma once

#include <stb/stb_truetype.h>

#include "bake/source.h"

namespace bake {

class Typeface {
public:
    explicit Typeface(const Path& file);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    [[nodiscard]] bool has(char32_t character) const;
    /// How far the character moves the pen, as a share of the font size.
    [[nodiscard]] double advance(char32_t character) const;

private:
    std::string bytes;
    stbtt_fontinfo font{};
};

/// The font in which the game shows that language: e, k, j, c or t.
[[nodiscard]] const Typeface& typefaceFor(char language);

}  // namespace bake

// Fonts, as labels see them. Lengths are in units of the font size, so a text lays out the same at every size.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/pictures.h"

namespace engine {

struct Glyph {
    PictureRef picture;  ///< Null for a blank.
    Rect box;            ///< From the pen, which stands at the bottom of the line.
};

/// How finely a glyph is wanted.
struct Raster {
    int size = 0;     ///< The font size in pixels.
    int outline = 0;  ///< In pixels; other than 0, it asks for the outline alone.

    bool operator==(const Raster&) const = default;
};

class Font {
public:
    virtual ~Font() = default;

    /// The size that a bitmap font was drawn at; 0 for a font that can be rasterised at any, outlines included.
    virtual float fixedSize() const { return 0; }
    virtual float lineHeight() const = 0;
    /// Reports a character that the font lacks.
    virtual float advance(char32_t character) = 0;
    virtual float kerning(char32_t /*before*/, char32_t /*after*/) { return 0; }
    virtual Glyph glyph(char32_t character, Raster raster) = 0;
    virtual void forgetGlyphs() {}
};

class FontCache {
public:
    /// A ".fnt" or a ".ttf". A missing one has no characters.
    std::shared_ptr<Font> get(std::string_view file);
    /// Labels keep the glyphs that they show.
    void forgetGlyphs();

    std::vector<std::string> fallbacks;

private:
    NameMap<std::shared_ptr<Font>> fonts_;
};

FontCache& fonts();

}  // namespace engine

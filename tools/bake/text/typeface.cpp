/*
 * Loads three system fonts, tells which characters they can draw and how wide, and plans their
 * copying under the game's names. One table drives both uses: a language letter is looked up in it
 * to find the loaded font, and each row becomes one step of the plan.
 */
#include "bake/text/typeface.h"

#include "bake/steps.h"

namespace bake {
namespace {

struct ShippedFont {
    const char* name;
    std::string_view languages;
    const char* file;
};

constexpr ShippedFont kFonts[] = {
    {"rixfont.ttf", "ek", "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"},
    {"yasa.ttf", "j", "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"},
    {"wang.ttf", "ct", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
};

}  // namespace

Typeface::Typeface(const Path& file) : bytes(readFile(file)) {
    // The font info keeps pointing into these bytes, so they must stay in place as long as it is
    // used. Index 0 picks the first font of a collection and suits a plain font file too.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!stbtt_InitFont(&font, data, stbtt_GetFontOffsetForIndex(data, 0))) throw Fault("{} is no font", file.string());
}

bool Typeface::has(char32_t character) const {
    // Some fonts map characters to blank glyphs, which is as good as lacking them.
    const int glyph = stbtt_FindGlyphIndex(&font, static_cast<int>(character));
    // Glyph 0 stands for a missing character. The two spaces may be blank.
    return glyph != 0 && (character == U' ' || character == U'\u3000' || !stbtt_IsGlyphEmpty(&font, glyph));
}

double Typeface::advance(char32_t character) const {
    int units = 0;
    stbtt_GetCodepointHMetrics(&font, static_cast<int>(character), &units, nullptr);
    return static_cast<double>(units) * stbtt_ScaleForMappingEmToPixels(&font, 1);
}

const Typeface& typefaceFor(char language) {
    // Must keep the order of kFonts, as the index of a row there picks the font here. The first
    // call loads all three.
    static const Typeface kLoaded[] = {Typeface(kFonts[0].file), Typeface(kFonts[1].file), Typeface(kFonts[2].file)};
    for (size_t i = 0; i < std::size(kFonts); ++i) {
        if (kFonts[i].languages.find(language) != std::string_view::npos) return kLoaded[i];
    }
    throw Fault("there is no language '{}'", language);
}

void planTypefaces(Plan& plan) {
    for (const ShippedFont& font : kFonts) {
        plan.add({.source = {font.file},
                  .outputs = {font.name},
                  .key = [&font] { return std::to_string(std::filesystem::file_size(font.file)); },
                  .make = [&font](const Path& folder) { std::filesystem::copy_file(font.file, folder / font.name); }});
    }
}

}  // namespace bake

/*
 * Measures characters and makes pictures of them, either cut from a sheet that a text file
 * describes or rasterised with SDL_ttf. Both kinds of font answer in shares of their size, so an
 * advance of 0.5 is half the size at any scale. Lookups go through caches that also remember
 * missing characters, so a font reports each of them once. FontCache keeps one shared font for
 * each file, and vector fonts turn to it for their fallbacks.
 */
#include "engine/font.h"

#include <SDL_ttf.h>

#include <sstream>
#include <unordered_map>

#include "engine/files.h"
#include "engine/system.h"
#include "engine/text.h"
#include "engine/texture.h"

namespace engine {
namespace {

void reportMissingGlyph(std::string_view file, char32_t character) {
    reportMissing("glyph", formatted("U+%04X in %s", character, file));
}

/// A text file of lines such as "glyph code=65 x=0 y=0 width=30 height=40 left=1 top=8 advance=31".
class BitmapFont : public Font {
public:
    // The font line has to come before the glyph lines, which need its size and picture; glyphs
    // without a sheet are skipped.
    explicit BitmapFont(std::string_view file) : file_(file) {
        std::istringstream lines(readAsset(file));
        PictureRef sheet;
        for (std::string line; std::getline(lines, line);) {
            NameMap<std::string> fields = fieldsOf(line);
            // A missing field is read as an empty string and so counts as 0.
            const auto number = [&](const char* key) { return std::strtof(fields[key].c_str(), nullptr); };
            if (line.starts_with("font ")) {
                // At least 1, since the measures below are divided by it.
                size_ = std::max(1.0f, number("lineHeight"));
                sheet = textures().load(fields["picture"]);
            } else if (line.starts_with("glyph ") && sheet) {
                const Rect source{number("x"), number("y"), number("width"), number("height")};
                // From top-down to bottom-up: with a line height of 50, top=8 and height=40 put
                // the lower edge at 50 - 8 - 40 = 2, or 0.04 of the size. An advance of 31 becomes
                // 0.62.
                const Point corner{number("left"), size_ - number("top") - source.height};
                characters_[static_cast<char32_t>(number("code"))] = {
                    {std::make_shared<Picture>(sheet->cut(source)),
                     {corner / size_, {source.width / size_, source.height / size_}}},
                    number("advance") / size_};
            }
        }
    }

    float fixedSize() const override { return size_; }
    float lineHeight() const override { return 1; }
    float advance(char32_t character) override { return find(character).advance; }
    Glyph glyph(char32_t character, Raster /*raster*/) override { return find(character).glyph; }

private:
    struct Character {
        Glyph glyph;
        float advance = 0;
    };

    static NameMap<std::string> fieldsOf(const std::string& line) {
        NameMap<std::string> fields;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            // Splits at the first equals sign. Words without one, such as the leading "glyph", are
            // passed over, and a value cannot contain spaces.
            if (const auto equals = word.find('='); equals != std::string::npos)
                fields[word.substr(0, equals)] = word.substr(equals + 1);
        }
        return fields;
    }

    const Character& find(char32_t character) {
        if (!characters_.contains(character)) reportMissingGlyph(file_, character);
        // The lookup stores an empty character for a missing one, with no picture and an advance
        // of 0, which also keeps it from being reported again.
        return characters_[character];
    }

    std::string file_;
    float size_ = 1;
    std::unordered_map<char32_t, Character> characters_;
};

class VectorFont : public Font {
public:
    // The font is opened twice. measuring_ stays at its size without an outline, so measures do
    // not depend on what was drawn last, while drawing_ is set anew for each glyph.
    explicit VectorFont(std::string_view file) : file_(file) {
        TTF_Init();
        measuring_ = open();
        drawing_ = open();
        if (!measuring_) reportMissing("font", file);
    }
    ~VectorFont() override {
        TTF_CloseFont(measuring_);
        TTF_CloseFont(drawing_);
        TTF_Quit();
    }

    float lineHeight() const override { return kLineHeight; }
    float advance(char32_t character) override { return find(character).advance; }

    float kerning(char32_t before, char32_t after) override {
        constexpr char32_t kEndOfAscii = 0x80;
        if (!measuring_ || before >= kEndOfAscii || after >= kEndOfAscii) return 0;
        // Both characters are below 128, so each pair has a key of its own: 65 and 86 give 65 *
        // 128 + 86 = 8406.
        const auto [pair, isNew] = kernings_.try_emplace(before * kEndOfAscii + after);
        if (isNew)
            pair->second =
                static_cast<float>(TTF_GetFontKerningSizeGlyphs32(measuring_, before, after)) / kMeasuringSize;
        return pair->second;
    }

    Glyph glyph(char32_t character, Raster raster) override {
        // Kept by size and outline too, in the font that was asked, even when a fallback draws it.
        // A character without an owner keeps its empty glyph.
        const auto [entry, isNew] = glyphs_.try_emplace({character, raster.size, raster.outline});
        if (VectorFont* owner = find(character).owner; isNew && owner)
            entry->second = owner->rasterise(character, raster);
        return entry->second;
    }

    // Advances and kernings stay, as they hold for every raster size.
    void forgetGlyphs() override { glyphs_.clear(); }

private:
    // SDL_ttf gives advances in whole pixels. At this size, half a pixel of rounding is less than
    // a thousandth of the font size.
    static constexpr int kMeasuringSize = 512;
    // The same for all fonts, so that layouts hold in every language.
    static constexpr float kLineHeight = 1.2f;
    // How far the baseline lies above the bottom of the line: 10 pixels at a size of 40.
    static constexpr float kBaseline = 0.25f;

    struct Character {
        VectorFont* owner = nullptr;  // This font or a fallback; the cache keeps them all.
        float advance = 0;
    };

    TTF_Font* open() const {
        TTF_Font* font = TTF_OpenFont(assetPath(file_).c_str(), kMeasuringSize);
        // Hinting would bend outlines to the pixel grid differently at each size, and measures
        // taken at one size would not fit the others.
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return font;
    }

    bool has(char32_t character) const {
        return measuring_ && drawing_ && TTF_GlyphIsProvided32(measuring_, character);
    }

    // This font comes first, then the fallbacks in their listed order. A fallback is asked just
    // for its own characters, not for its fallbacks, so fonts that name each other cause no
    // endless search. Bitmap fonts in the list are passed over.
    VectorFont* ownerOf(char32_t character) {
        if (has(character)) return this;
        for (const std::string& file : fonts().fallbacks) {
            auto* fallback = dynamic_cast<VectorFont*>(fonts().get(file).get());
            if (fallback && fallback->has(character)) return fallback;
        }
        reportMissingGlyph(file_, character);
        return nullptr;
    }

    const Character& find(char32_t character) {
        const auto [entry, isNew] = characters_.try_emplace(character);
        if (VectorFont* owner = isNew ? ownerOf(character) : nullptr) {
            int advance = 0;
            // Measured in the font that will draw it, so that the advance fits the shape.
            TTF_GlyphMetrics32(owner->measuring_, character, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = {owner, static_cast<float>(advance) / kMeasuringSize};
        }
        return entry->second;
    }

    Glyph rasterise(char32_t character, Raster raster) {
        TTF_SetFontSize(drawing_, raster.size);
        TTF_SetFontOutline(drawing_, 0);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(drawing_, character, &left, nullptr, nullptr, &top, nullptr);
        const int ascent = TTF_FontAscent(drawing_);  // Asked now, as an outline would be counted in twice.
        TTF_SetFontOutline(drawing_, raster.outline);
        const Image image = Image::adopt(TTF_RenderGlyph32_Blended(drawing_, character, {255, 255, 255, 255}));
        const Rect inked = image.inkedArea();
        // A space has no ink and gives an empty glyph; its advance comes from find and still
        // counts.
        if (inked.empty()) return {};

        // Where the pen stands in the image, and the ink with a clear pixel all round for smooth edges.
        const Point pen{raster.outline - std::min(left, 0), raster.outline + std::max(ascent, top)};
        const Size size{inked.width + 2, inked.height + 2};
        const auto texture = std::make_shared<Texture>(image.copy(inked).withClearBorder());
        const auto pixels = static_cast<float>(raster.size);
        // The 1 allows for the clear border. With the baseline at 35 and ink from 5 to 37, the
        // lower edge is at 35 - 37 - 1 = -3 pixels; at size 40 that is -0.075, and 0.175 above the
        // bottom of the line.
        const Point corner = Point{inked.x - 1 - pen.x, pen.y - inked.top() - 1} / pixels + Point{0, kBaseline};
        return {std::make_shared<Picture>(Picture{{}, texture, {{}, size}, {}, size}),
                {corner, {size.width / pixels, size.height / pixels}}};
    }

    std::string file_;
    TTF_Font* measuring_;
    TTF_Font* drawing_;
    std::unordered_map<char32_t, Character> characters_;
    std::unordered_map<char32_t, float> kernings_;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
};

}  // namespace

std::shared_ptr<Font> FontCache::get(std::string_view file) {
    if (const auto found = fonts_.find(file); found != fonts_.end()) return found->second;
    // A file that cannot be loaded still gets a font, which stays in the cache, so later calls
    // neither try nor report it again.
    std::shared_ptr<Font>& font = fonts_[std::string(file)];
    if (file.ends_with(".fnt")) return font = std::make_shared<BitmapFont>(file);
    return font = std::make_shared<VectorFont>(file);
}

void FontCache::forgetGlyphs() {
    for (const auto& [file, font] : fonts_) font->forgetGlyphs();
}

}  // namespace engine

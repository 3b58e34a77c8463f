/*
 * Turns one drawing into a font by rendering it with the variable `glyph` set to one character
 * after another, then packs the inked parts into a picture and writes the metrics to a text file
 * beside it. `pieces`, `metrics` and the sheet's places run in parallel by index, starting at the
 * space.
 */
#include "bake/art/bitmap_font.h"

#include <cmath>

#include "bake/art/packer.h"
#include "bake/text/typeface.h"

namespace bake {
namespace {

constexpr char kFirstGlyph = ' ';
constexpr char kLastGlyph = '~';

Drawing drawingOf(const Library& library, const Frame& font, char glyph) {
    Look look = font.look;
    // Appended last, so it wins over a `glyph` that the look already sets.
    look.variation.settings.emplace_back("glyph", std::string(1, glyph));
    return {library, library.find(font.drawing, font.place.file), look};
}

/// The pen starts at the drawing's origin, and the line is as high as its canvas.
void writeFont(const Library& library, const Frame& font, const Path& folder) {
    const pugi::xml_node style = library.find(font.drawing, font.place.file).element;
    const double size = inherited(style, "font-size").as_double();
    const double spacing = inherited(style, "data-spacing").as_double();
    if (size <= 0) throw Fault("{} needs a font-size", font.drawing);

    std::vector<Piece> pieces;
    Words metrics;
    int lineHeight = 0;
    for (char glyph = kFirstGlyph; glyph <= kLastGlyph; ++glyph) {
        const Drawing drawing = drawingOf(library, font, glyph);
        const Image image = drawing.render();
        const Rectangle inked = image.inkedArea();
        // Pixels per canvas unit. With font size 20, an advance of 0.5, spacing 1 and a canvas 50
        // units high drawn 100 pixels high, the pen moves (0.5 * 20 + 1) * 2 = 22 pixels.
        const double scale = image.height / drawing.canvas.height;
        const double advance = typefaceFor('e').advance(glyph) * size + spacing;
        lineHeight = image.height;
        pieces.push_back({.image = image.cropped(inked)});
        metrics.push_back(fmt::format("left={} top={} advance={}", inked.x + std::lround(drawing.canvas.x * scale),
                                      inked.y, std::lround(advance * scale)));
    }

    const PackedSheet sheet = pack(pieces);
    std::string text = fmt::format("font lineHeight={} picture={}.png\n", lineHeight, font.name);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto [x, y, width, height] = sheet.places[i];
        text += fmt::format("glyph code={} x={} y={} width={} height={} {}\n", kFirstGlyph + i, x, y, width, height,
                            metrics[i]);
    }
    sheet.image.save(folder / (font.name + ".png"));
    writeFile(folder / (font.name + ".fnt"), text);
}

}  // namespace

// One glyph's key stands for the whole font, since the glyphs' drawings differ in nothing but that
// variable. The job holds `library` by reference, so the library must outlive it.
Job bitmapFontJob(const Library& library, const Frame& font) {
    return {.source = font.place,
            .outputs = {font.name + ".fnt", font.name + ".png"},
            .key = [&library, font] { return drawingOf(library, font, kLastGlyph).key(); },
            .make = [&library, font](const Path& folder) { writeFont(library, font, folder); }};
}

}  // namespace bake

/*
 * Lays text out into lines and draws it with glyphs that suit its size on the screen. A change of
 * text, wrapping, alignment or font size builds a new layout and sets the label's size from it.
 * Glyphs are placed later, on drawing, and are kept until the layout or the wanted raster changes.
 * Lines and glyph boxes come in units of the font size and are scaled to the label here.
 */
#include "engine/label.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/text_layout.h"

namespace engine {

/// A label's lines, and their glyphs as last drawn.
struct TextLayout {
    std::vector<TextLine> lines;
    // Unset until the first draw, so that draw differs from it and places the glyphs, even for a
    // bitmap font, whose raster stays at zero.
    std::optional<Raster> raster;
    std::vector<Glyph> faces;
    std::vector<Glyph> outlines;
};

namespace {

constexpr float kThickestOutline = 0.2f;  // Of the font size: a label that grows from nothing must not start as a blot.

/// Glyphs are rasterised a little larger than they are shown, at one of a few sizes that all labels share.
int rasterSizeFor(float pixelsOnScreen) {
    // Must stay in ascending order, as the first that fits is taken. 24 pixels ask for 30 and get
    // 30; 25 ask for 31.25 and get 42; 130 ask for more than there is and get 150.
    constexpr int kSizes[] = {16, 22, 30, 42, 58, 80, 110, 150};
    const auto fitting =
        std::ranges::find_if(kSizes, [&](int size) { return static_cast<float>(size) >= pixelsOnScreen * 1.25f; });
    return fitting == std::end(kSizes) ? *std::rbegin(kSizes) : *fitting;
}

void drawGlyphs(Canvas& canvas, const std::vector<Glyph>& glyphs, const Transform& toScreen, Paint paint) {
    for (const Glyph& glyph : glyphs) canvas.draw(*glyph.picture, glyph.box, toScreen, paint);
}

/// A bitmap font's outline is its text, stamped all round.
void stampOutline(Canvas& canvas, const std::vector<Glyph>& glyphs, const Transform& toScreen, float width,
                  Paint paint) {
    constexpr int kStamps = 12;
    constexpr float kOverlap = 4;  // About so many stamps cover each point of the outline.
    // Chosen so that four stamps on top of each other reach the wanted opacity: for 128 each gets
    // 40, and for 255 each stays at 255.
    paint.opacity =
        static_cast<int>(kOpaque * (1 - std::pow(1 - static_cast<float>(paint.opacity) / kOpaque, 1 / kOverlap)));
    for (int stamp = 0; stamp < kStamps; ++stamp) {
        const float angle = 2 * kPi * static_cast<float>(stamp) / kStamps;
        // The shift is applied before `toScreen`, so the outline scales and turns with the label.
        // The stamps go clockwise from the top in steps of 30 degrees.
        drawGlyphs(canvas, glyphs, toScreen * Transform{.origin = Point{std::sin(angle), std::cos(angle)} * width},
                   paint);
    }
}

}  // namespace

// `fontSize_` reads the font before `font_` takes it over, so it must be declared ahead of
// `font_`.
Label::Label(std::string_view text, std::shared_ptr<Font> font, float fontSize)
    : fontSize_(font->fixedSize() > 0 ? font->fixedSize() : fontSize), text_(text), font_(std::move(font)) {
    setAnchor({0.5, 0.5});
    layOut();
}

Label::~Label() = default;

void Label::setText(std::string_view text) {
    setText(text, text);
}

// `text` is the part of `whole` that shows so far. Lines are broken for the whole, so a word that
// is still being typed out doesn't jump to the next line halfway.
void Label::setText(std::string_view text, std::string_view whole) {
    if (whole == text) whole = {};
    if (text == text_ && whole == whole_) return;
    text_ = text;
    // While a text is being typed out the whole stays the same, so its line breaks are reused from
    // call to call.
    if (whole != whole_) {
        whole_ = whole;
        breakWhole();
    }
    layOut();
}

void Label::setWrapWidth(float width) {
    wrapWidth_ = width;
    breakWhole();
    layOut();
}

void Label::breakWhole() {
    // The width is converted to font units: 300 at a font size of 30 allows 10.
    wholeLines_ = whole_.empty() ? std::vector<TextLine>{} : breakIntoLines(whole_, *font_, wrapWidth_ / fontSize_);
}

void Label::setAlign(Align align) {
    align_ = align;
    layOut();
}

void Label::layOut() {
    // Also discards the placed glyphs, so the next draw places them anew.
    layout_ = std::make_unique<TextLayout>();
    layout_->lines =
        whole_.empty() ? breakIntoLines(text_, *font_, wrapWidth_ / fontSize_) : linesSoFar(wholeLines_, text_, *font_);
    // Needs at least one line, even for an empty text, as the maximum of an empty range is
    // undefined.
    const float widest = std::ranges::max(layout_->lines, {}, &TextLine::width).width;
    // A wrapped label takes the full wrap width even if its lines are shorter, which gives the
    // alignment room to work in.
    setSize({wrapWidth_ > 0 ? wrapWidth_ : widest * fontSize_,
             static_cast<float>(layout_->lines.size()) * font_->lineHeight() * fontSize_});
}

std::vector<Glyph> Label::placeGlyphs(Raster raster) const {
    // The share of a line's free space that goes to its left: with 100 to spare, the indent is 0,
    // 50 or 100.
    const float indentShare = align_ == Align::Left ? 0 : align_ == Align::Center ? 0.5f : 1;
    std::vector<Glyph> placed;
    float bottom = height();
    for (const TextLine& line : layout_->lines) {
        // Lowered before the line is placed, since the pen stands at the line's bottom. Two lines
        // of 30 in a height of 60 stand at 30 and 0.
        bottom -= font_->lineHeight() * fontSize_;
        const float indent = (width() - line.width * fontSize_) * indentShare;
        for (const TextLine::Letter& letter : line.letters) {
            Glyph glyph = font_->glyph(letter.character, raster);
            const Transform toLabel{{fontSize_, 0}, {0, fontSize_}, {indent + letter.x * fontSize_, bottom}};
            glyph.box = toLabel.bounds(glyph.box);
            // Blanks are left out here, so drawGlyphs() can use each picture without a test.
            if (glyph.picture) placed.push_back(std::move(glyph));
        }
    }
    return placed;
}

void Label::draw(Canvas& canvas, const Transform& toScreen) {
    // Dividing by the label's own scale keeps the outline equally wide while the label is scaled:
    // a width of 3 at scale 0.5 becomes 6, though a font size of 20 caps it at 4. The 0.01
    // prevents a division by zero.
    const float outlineWidth =
        std::min(outline_.width / std::max(std::abs(scaleY()), 0.01f), fontSize_ * kThickestOutline);
    Raster raster;
    if (font_->fixedSize() == 0) {
        raster.size = rasterSizeFor(fontSize_ * toScreen.yAxis.length() * canvas.density());
        // Rounds up, but forgives 0.3 of a pixel: 2.2 gives 2 and 2.4 gives 3, while 0.3 or less
        // gives no outline.
        raster.outline = static_cast<int>(std::ceil(outlineWidth / fontSize_ * static_cast<float>(raster.size) - 0.3f));
    }
    if (std::exchange(layout_->raster, raster) != raster) {
        layout_->faces = placeGlyphs({.size = raster.size});
        layout_->outlines = raster.outline > 0 ? placeGlyphs(raster) : std::vector<Glyph>{};
    }

    const Paint outlinePaint{outline_.color, outline_.opacity * opacity() / kOpaque};
    if (font_->fixedSize() > 0 && outlineWidth > 0)
        stampOutline(canvas, layout_->faces, toScreen, outlineWidth, outlinePaint);
    // Empty for a bitmap font, which was stamped above. Either way the outline comes before the
    // faces, which would otherwise be covered.
    drawGlyphs(canvas, layout_->outlines, toScreen, outlinePaint);
    drawGlyphs(canvas, layout_->faces, toScreen, paintOf(*this));
}

TextLabel::TextLabel(std::string_view text, std::string_view fontFile, float fontSize)
    : Label(text, fonts().get(fontFile), std::max(fontSize, 1.0f)) {}

// At least 1, because the layout divides by it.
void TextLabel::setFontSize(float size) {
    fontSize_ = std::max(size, 1.0f);
    layOut();
}

// The 1 counts just when the font states no fixed size of its own.
BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile) : Label(text, fonts().get(fontFile), 1) {}

void setFallbackFonts(std::vector<std::string> fontFiles) {
    fonts().fallbacks = std::move(fontFiles);
}

}  // namespace engine

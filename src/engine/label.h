// Text on screen. A label is placed by its centre and is as large as its text; setting the same text again is free.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

class Font;
struct Glyph;
struct Raster;
struct TextLayout;
struct TextLine;

enum class Align { Left, Center, Right };

struct Outline {
    float width = 0;  ///< In the parent's units: it does not shrink with the label's scale.
    Color color = kBlack;
    int opacity = kOpaque;
};

class Label : public Node {
public:
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Shows `text`, a beginning of `whole`, on the lines that `whole` will have.
    void setText(std::string_view text, std::string_view whole);

    /// Breaks lines so that they fit, and makes the label that wide. 0 breaks only at '\n'.
    void setWrapWidth(float width);
    /// How lines stand within the label; centred at first.
    void setAlign(Align align);
    /// The outline follows the text, and fades with the label.
    void setOutline(Outline outline) { outline_ = outline; }
    const Outline& outline() const { return outline_; }

protected:
    Label(std::string_view text, std::shared_ptr<Font> font, float fontSize);
    void layOut();
    void draw(Canvas& canvas, const Transform& toScreen) override;

    float fontSize_;

private:
    /// Sets `whole_` on its lines, once for all of its beginnings.
    void breakWhole();
    std::vector<Glyph> placeGlyphs(Raster raster) const;

    std::string text_;
    std::string whole_;  ///< Empty unless only a beginning of it is shown.
    std::vector<TextLine> wholeLines_;
    std::shared_ptr<Font> font_;
    std::unique_ptr<TextLayout> layout_;
    float wrapWidth_ = 0;
    Align align_ = Align::Center;
    Outline outline_;
};

/// In a ".ttf" font, sharp at any scale. A line is 1.2 times the font size high.
class TextLabel : public Label {
public:
    TextLabel(std::string_view text, std::string_view fontFile, float fontSize);

    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
};

/// In a ".fnt" bitmap font.
class BitmapLabel : public Label {
public:
    BitmapLabel(std::string_view text, std::string_view fontFile);
};

/// Where text labels find the characters that their own font lacks, tried in order.
void setFallbackFonts(std::vector<std::string> fontFiles);

}  // namespace engine

#include "engine/text_layout.h"

#include <string>

#include "engine/text.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst =
    U" !%),.:;?]}’”…‥、。々〉》」』】〜ぁぃぅぇぉっゃゅょァィゥェォッャュョ・ー！％），．：；？～";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【（";

/// Chinese and Japanese. Korean has spaces between its words, and breaks there.
bool breaksAnywhere(char32_t character) {
    const bool hangul = character >= 0x3130 && character <= 0x318F;
    return (character >= 0x2E80 && character <= 0x9FFF && !hangul) || (character >= 0xF900 && character <= 0xFFEF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (before == ' ') return after != ' ';
    if (kNeverFirst.find(after) != std::u32string_view::npos || kNeverLast.find(before) != std::u32string_view::npos)
        return false;
    return before == '-' || breaksAnywhere(before) || breaksAnywhere(after);
}

/// Sets as much of `rest` as fits into one line, and takes it off.
TextLine takeLine(std::u32string_view& rest, Font& font, float wrapWidth) {
    constexpr float kSlack = 1e-3f;  // A text must fit into its own measured width.
    TextLine line;
    std::size_t lastBreak = 0;
    float pen = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i > 0 && mayBreakBetween(rest[i - 1], rest[i])) lastBreak = i;
        if (i > 0) pen += font.kerning(rest[i - 1], rest[i]);
        const float end = pen + font.advance(rest[i]);
        if (wrapWidth > 0 && end > wrapWidth + kSlack && i > 0 && rest[i] != ' ') {
            line.letters.resize(lastBreak > 0 ? lastBreak : i);
            break;
        }
        line.letters.push_back({rest[i], pen});
        pen = end;
    }

    rest.remove_prefix(line.letters.size());
    while (!rest.empty() && !line.letters.empty() && line.letters.back().character == ' ') line.letters.pop_back();
    if (!line.letters.empty()) line.width = line.letters.back().x + font.advance(line.letters.back().character);
    return line;
}

}  // namespace

std::vector<TextLine> breakIntoLines(std::string_view text, Font& font, float wrapWidth) {
    std::vector<std::u32string> paragraphs(1);
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = nextCharacter(text, offset);
        if (character == '\n') paragraphs.emplace_back();
        if (character >= ' ') paragraphs.back().push_back(character);
    }

    std::vector<TextLine> lines;
    for (std::u32string_view rest : paragraphs) {
        do {
            lines.push_back(takeLine(rest, font, wrapWidth));
        } while (!rest.empty());
    }
    return lines;
}

}  // namespace engine

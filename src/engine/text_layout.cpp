#include "engine/text_layout.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/text.h"

namespace engine {
namespace {

constexpr float kSlack = 1e-3f;  // A text must fit into its own measured width.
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

bool isKana(char32_t character) {
    return character >= 0x3041 && character <= 0x30FF;
}
bool isHiragana(char32_t character) {
    return character >= 0x3041 && character <= 0x309F;
}

/// How badly a break between these two reads; 0 is after a sentence. Chinese and Japanese are written without
/// spaces, so a phrase ends after punctuation, before an opening bracket, or where Japanese kana particles meet the
/// next word; a break inside a word of katakana is the worst.
float breakCost(char32_t before, char32_t after) {
    constexpr std::u32string_view kSentenceEnds = U" 。！？.!?」』）)";
    constexpr std::u32string_view kPauses = U"、，；：…,;:";
    if (kSentenceEnds.find(before) != std::u32string_view::npos) return 0;
    if (kPauses.find(before) != std::u32string_view::npos) return 0.3f;
    if (kNeverLast.find(after) != std::u32string_view::npos) return 1;
    if (isHiragana(before) && !isKana(after)) return 1;
    if (isKana(before) && isKana(after) && !isHiragana(before) && !isHiragana(after)) return 6;  // A katakana word.
    return 4;
}

/// The widths of a paragraph's letters, set on one endless line.
struct SetParagraph {
    std::u32string_view text;
    std::vector<float> pens;  ///< Where each letter starts.
    std::vector<float> ends;  ///< Where each letter ends.

    SetParagraph(std::u32string_view paragraph, Font& font) : text(paragraph) {
        float pen = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i > 0) pen += font.kerning(text[i - 1], text[i]);
            pens.push_back(pen);
            pen += font.advance(text[i]);
            ends.push_back(pen);
        }
    }

    /// Leaves out the spaces at the end of a line.
    std::size_t lastOf(std::size_t begin, std::size_t end) const {
        while (end > begin + 1 && text[end - 1] == ' ') --end;
        return end;
    }

    float width(std::size_t begin, std::size_t end) const {
        end = lastOf(begin, end);
        return end > begin ? ends[end - 1] - pens[begin] : 0;
    }

    /// The letters from `begin` to `end`.
    TextLine line(std::size_t begin, std::size_t end) const {
        TextLine line{.width = width(begin, end)};
        for (std::size_t i = begin; i < lastOf(begin, end); ++i)
            line.letters.push_back({text[i], pens[i] - pens[begin]});
        return line;
    }
};

/// The same number of lines as `greedy`, but broken where phrases end and as evenly as that allows; empty if the
/// greedy lines needed a break inside something that has no place to break.
std::vector<TextLine> breakAtPhrases(std::u32string_view paragraph, Font& font, float wrapWidth,
                                     std::size_t lineCount) {
    constexpr float kUnreachable = std::numeric_limits<float>::infinity();
    const SetParagraph set(paragraph, font);
    const std::size_t size = paragraph.size();
    const auto fits = [&](std::size_t begin, std::size_t end) { return set.width(begin, end) <= wrapWidth + kSlack; };

    // best[lines][begin]: the least cost of setting the letters from `begin` on in that many lines; next: the break.
    std::vector<std::vector<float>> best(lineCount + 1, std::vector<float>(size + 1, kUnreachable));
    std::vector<std::vector<std::size_t>> next(lineCount + 1, std::vector<std::size_t>(size + 1, size));
    for (std::size_t begin = 0; begin < size; ++begin)
        if (fits(begin, size)) best[1][begin] = 0;
    for (std::size_t lines = 2; lines <= lineCount; ++lines) {
        for (std::size_t begin = 0; begin < size; ++begin) {
            for (std::size_t end = begin + 1; end < size && fits(begin, end); ++end) {
                if (!mayBreakBetween(paragraph[end - 1], paragraph[end]) || paragraph[end] == ' ' ||
                    best[lines - 1][end] == kUnreachable)
                    continue;
                const float room = 1 - set.width(begin, end) / wrapWidth;
                const float cost = best[lines - 1][end] + breakCost(paragraph[end - 1], paragraph[end]) + room * room;
                if (cost < best[lines][begin]) {
                    best[lines][begin] = cost;
                    next[lines][begin] = end;
                }
            }
        }
    }
    if (best[lineCount][0] == kUnreachable) return {};

    std::vector<TextLine> lines;
    for (std::size_t begin = 0, left = lineCount; left > 0; --left) {
        const std::size_t end = left == 1 ? size : next[left][begin];
        lines.push_back(set.line(begin, end));
        begin = end;
    }
    return lines;
}

bool isChineseOrJapanese(std::u32string_view text) {
    return std::ranges::any_of(text, breaksAnywhere);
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
    for (std::u32string_view paragraph : paragraphs) {
        std::vector<TextLine> greedy;
        std::u32string_view rest = paragraph;
        do {
            greedy.push_back(takeLine(rest, font, wrapWidth));
        } while (!rest.empty());
        std::vector<TextLine> phrased;
        if (greedy.size() > 1 && isChineseOrJapanese(paragraph))
            phrased = breakAtPhrases(paragraph, font, wrapWidth, greedy.size());
        for (TextLine& line : phrased.empty() ? greedy : phrased) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<TextLine> linesSoFar(std::vector<TextLine> lines, std::string_view shown, Font& font) {
    // The lines hold the shown characters in order, less the spaces that ended a line.
    std::size_t letters = 0;
    auto line = lines.begin();
    for (std::size_t offset = 0; offset < shown.size();) {
        const char32_t character = nextCharacter(shown, offset);
        while (line != lines.end() && letters == line->letters.size()) {
            ++line;
            letters = 0;
        }
        if (line != lines.end() && character == line->letters[letters].character) ++letters;
    }
    if (line == lines.end()) return lines;
    line->letters.resize(letters);
    line->width = letters == 0 ? 0 : line->letters.back().x + font.advance(line->letters.back().character);
    lines.erase(line + 1, lines.end());
    return lines;
}

}  // namespace engine

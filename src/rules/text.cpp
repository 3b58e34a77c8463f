/*
 * Formats numbers and clocks, cuts UTF-8 text, splits lists and parses integers. The functions
 * keep no state. The clocks are built on twoDigits, and cutWithEllipsis on cutUtf8.
 */
#include "rules/text.h"

#include <algorithm>
#include <charconv>

namespace rules {
namespace {

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

// Pads but never shortens, so 100 hours show three digits in playTimeText.
std::string twoDigits(int value, char padding) {
    const std::string digits = std::to_string(value);
    return digits.size() < 2 ? padding + digits : digits;
}

std::string ordinalText(int rank) {
    constexpr const char* kPodium[] = {"st", "nd", "rd"};
    const int last = rank % 10;
    // Looks at the tens digit alone, so 111 gets "th" just as 11 does, while 121 gets "st".
    const bool isTeen = rank / 10 % 10 == 1;
    return std::to_string(rank) + (last >= 1 && last <= 3 && !isTeen ? kPodium[last - 1] : "th");
}

std::string playTimeText(int seconds) {
    return twoDigits(seconds / 3600) + ':' + twoDigits(seconds / 60 % 60) + ':' + twoDigits(seconds % 60);
}

std::string survivalTimeText(int hundredths) {
    return twoDigits(hundredths / 6000) + '\'' + twoDigits(hundredths / 100 % 60) + '"' + twoDigits(hundredths % 100);
}

std::string countdownText(int seconds) {
    return twoDigits(seconds / 60, ' ') + ':' + twoDigits(seconds % 60);
}

// Steps back while the first byte to be dropped continues a character. With "aé" and 2 bytes, the
// cut falls inside the é and only "a" stays.
std::string cutUtf8(std::string_view text, std::size_t maxBytes) {
    std::size_t end = std::min(text.size(), maxBytes);
    while (end > 0 && end < text.size() && continuesCharacter(text[end])) --end;
    return std::string(text.substr(0, end));
}

std::string cutWithEllipsis(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    constexpr std::string_view kJoiner = "\u200D";  // Glues emoji together, and means nothing at an end.
    std::string kept = cutUtf8(text, maxBytes);
    while (kept.ends_with(' ') || kept.ends_with(kJoiner)) {
        kept.resize(kept.size() - (kept.back() == ' ' ? 1 : kJoiner.size()));
    }
    // The ellipsis is added after the cut, so the result can be longer than maxBytes.
    return kept + "\u2026";
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is a piece too, so an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit, so the end must be checked to
    // refuse "12a". Leading blanks and a plus sign fail as well.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int leadingInt(std::string_view text) {
    // For a text of nothing but blanks the search returns npos, which the minimum limits to the
    // text's size.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    int value = 0;
    // The error can be ignored, because a failed parse leaves value at 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace rules

// Small text rules that many screens share: clocks, ranks, lists and cutting.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

/// 7 is "07".
[[nodiscard]] std::string twoDigits(int value, char padding = '0');

/// "1st", "2nd", "11th", "23rd".
[[nodiscard]] std::string ordinalText(int rank);

/// 3725 seconds are 01:02:05.
[[nodiscard]] std::string playTimeText(int seconds);

/// 12345 hundredths of a second are 02'03"45.
[[nodiscard]] std::string survivalTimeText(int hundredths);

/// 250 seconds are " 4:10".
[[nodiscard]] std::string countdownText(int seconds);

/// At most `maxBytes` bytes of `text`, never ending inside a UTF-8 character.
[[nodiscard]] std::string cutUtf8(std::string_view text, std::size_t maxBytes);
/// What `cutUtf8` keeps of a longer text, less trailing spaces and joiners, and then "…". A text that fits is whole.
[[nodiscard]] std::string cutWithEllipsis(std::string_view text, std::size_t maxBytes);

/// The pieces between the separators, empty ones included. They point into `text`.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text, char separator = '|');

/// The decimal number that makes up the whole of `text`, if it is one and fits.
[[nodiscard]] std::optional<int> parseInt(std::string_view text);

/// The decimal number that `text` starts with, after any blanks; 0 when there is none or it doesn't fit.
[[nodiscard]] int leadingInt(std::string_view text);

}  // namespace rules

// Filling in printf patterns, and stepping through UTF-8.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// One value for a pattern.
struct PatternValue {
    enum class Kind { Whole, Real, Text };

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> PatternValue(T value)
        : kind(Kind::Whole), whole(static_cast<long long>(value)) {}
    PatternValue(double value) : kind(Kind::Real), real(value) {}
    PatternValue(std::string_view value) : kind(Kind::Text), text(value) {}
    PatternValue(const std::string& value) : kind(Kind::Text), text(value) {}
    PatternValue(const char* value) : kind(Kind::Text), text(value) {}

    Kind kind;
    long long whole = 0;
    double real = 0;
    std::string_view text;
};

std::string formatValues(std::string_view pattern, std::initializer_list<PatternValue> values);

/// `formatted("soul_%d.png", kind)`. Patterns may come from translations and may number their values ("%2$d"); one that
/// doesn't fit its values is returned as it is, and reported.
template <class... Values>
std::string formatted(std::string_view pattern, const Values&... values) {
    return formatValues(pattern, {PatternValue(values)...});
}

/// Decodes the character at `offset` and moves `offset` behind it. A malformed byte reads as U+FFFD.
char32_t nextCharacter(std::string_view text, std::size_t& offset);

}  // namespace engine

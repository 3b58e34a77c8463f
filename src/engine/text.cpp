#include "engine/text.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include <bit>

#include "engine/system.h"

namespace engine {

std::string formatValues(std::string_view pattern, std::initializer_list<PatternValue> values) {
    fmt::dynamic_format_arg_store<fmt::printf_context> arguments;
    for (const PatternValue& value : values) {
        switch (value.kind) {
            case PatternValue::Kind::Whole: arguments.push_back(value.whole); break;
            case PatternValue::Kind::Real: arguments.push_back(value.real); break;
            case PatternValue::Kind::Text: arguments.push_back(fmt::string_view(value.text)); break;
        }
    }
    try {
        return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(arguments));
    } catch (const fmt::format_error&) {
        reportMissing("value for the pattern", pattern);
        return std::string(pattern);
    }
}

char32_t nextCharacter(std::string_view text, std::size_t& offset) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr char32_t kLastCharacter = 0x10FFFF;

    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, ++offset) {
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text[offset] & 0x3F);
    }
    return character <= kLastCharacter ? character : kReplacement;
}

}  // namespace engine

/*
 * Hands out the fields of a request, each checked for its kind. The readers fetch their text
 * through raw and put their conditions to require before they return. Most return a reference to
 * the stored text, which is valid only as long as the Fields object keeps it. Lists and profiles
 * are first taken apart by splitAtBars.
 */
#include "server/fields.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <optional>

namespace server {
namespace {

constexpr std::size_t kLongestWord = 49;
constexpr std::size_t kLongestName = 200;
constexpr std::size_t kProfileFields = 391;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The whole text has to be a number: "-5" passes, while "", "+5", " 5", "12a" and values beyond 64
// bits give nothing.
std::optional<std::int64_t> parseNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

bool isUtf8(const std::string& text) {
    rapidjson::StringStream in(text.c_str());
    rapidjson::StringBuffer ignored;
    while (in.Tell() < text.size()) {
        // The validator reads a whole sequence without looking for the text's end.
        const auto lead = static_cast<unsigned char>(in.Peek());
        // The leading ones of the first byte tell the length of the sequence. 0xE2 has three, so
        // with only two bytes left the text is refused before anything is read past its end.
        if (in.Tell() + static_cast<std::size_t>(std::countl_one(lead)) > text.size()) return false;
        if (!rapidjson::UTF8<>::Validate(in, ignored)) return false;
    }
    return true;
}

}  // namespace

// Without slashes and a leading dot, a word cannot be a path such as "..". Bars are excluded too,
// so words can be listed between them.
bool isWord(std::string_view text) {
    const auto allowed = [](char c) {
        return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == '.';
    };
    return !text.empty() && text.size() <= kLongestWord && text.front() != '.' && std::ranges::all_of(text, allowed);
}

// Empty runs are dropped: "a||b|" gives "a" and "b".
std::vector<std::string> splitAtBars(std::string_view text) {
    std::vector<std::string> runs;
    while (!text.empty()) {
        // Without another bar, find gives npos, and min turns that into the rest of the text.
        const std::size_t length = std::min(text.find('|'), text.size());
        if (length > 0) runs.emplace_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return runs;
}

const std::string& Fields::raw(const std::string& key) const {
    // A key that is absent or present more than once fails here.
    require(values_.count(key) == 1);
    return values_.find(key)->second;
}

const std::string& Fields::word(const std::string& key) const {
    require(isWord(raw(key)));
    return raw(key);
}

std::vector<std::string> Fields::words(const std::string& key) const {
    std::vector<std::string> list = splitAtBars(raw(key));
    require(!list.empty() && std::ranges::all_of(list, isWord));
    return list;
}

std::int64_t Fields::number(const std::string& key, std::int64_t least, std::int64_t most) const {
    // Text that is no number becomes least - 1 and fails the range check below. So least must not
    // be the smallest 64-bit value.
    const std::int64_t value = parseNumber(raw(key)).value_or(least - 1);
    require(value >= least && value <= most);
    return value;
}

const std::string& Fields::code(const std::string& key) const {
    constexpr std::size_t kShortest = 3;
    constexpr std::size_t kLongest = 75;
    // Kept as text: 75 digits fit no integer, and leading zeros would be lost.
    const std::string& digits = raw(key);
    require(digits.size() >= kShortest && digits.size() <= kLongest && std::ranges::all_of(digits, isDigit));
    return digits;
}

const std::string& Fields::nation() const {
    const std::string& language = raw("nation");
    // The size is tested as well, because find alone would accept "ek" or an empty text.
    require(language.size() == 1 && std::string_view("ekjct").find(language) != std::string_view::npos);
    return language;
}

const std::string& Fields::name() const {
    // Taken as unsigned, since the bytes of non-ASCII letters could otherwise be negative and
    // count as control characters.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    const std::string& text = raw("name");
    // The limit counts bytes, not letters.
    require(!text.empty() && text.size() <= kLongestName && std::ranges::none_of(text, isControl) && isUtf8(text));
    // No name needs these, and lists and wrapped replies would trip over some of them.
    require(text.find_first_of("|<>;=\"\\") == std::string::npos && text.find("--") == std::string::npos);
    return text;
}

const std::string& Fields::profile() const {
    const std::vector<std::string> tokens = splitAtBars(raw("info"));
    // One word followed by 390 numbers. Empty runs are not counted, and the text is returned as it
    // came, with any doubled bars.
    require(tokens.size() == kProfileFields && isWord(tokens.front()));
    require(std::all_of(tokens.begin() + 1, tokens.end(),
                        [](const std::string& token) { return parseNumber(token).has_value(); }));
    return raw("info");
}

}  // namespace server

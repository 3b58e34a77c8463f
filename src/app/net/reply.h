// Reading what the server answers: wrapped payloads and JSON. Nothing here trusts the reply's shape.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

/// The text between "<body>", with the one character after it, and "</body>". Nothing without both tags.
[[nodiscard]] std::optional<std::string> unwrapReply(std::string_view reply);

/// A value inside a JSON document that is being read. Asking for something that it isn't gives an empty value and
/// spoils the whole reading, so a reader states the shape that it expects and checks nothing itself:
///
///     const std::optional<Rank> rank = readJson(text, [](Json root) {
///         return Rank{.total = root["total"].number(), .name = root["mydata"][1].text()};
///     });
class Json {
public:
    /// Runs `reader` on the root of `text`. False when the text doesn't parse or hasn't the shape that was asked for.
    static bool read(std::string_view text, const std::function<void(Json)>& reader);

    // These only look, and spoil nothing.
    /// Whether this is an object with a member of that name which is not null.
    [[nodiscard]] bool has(const char* name) const;
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isArray() const;
    [[nodiscard]] bool isTrue() const;

    [[nodiscard]] Json operator[](const char* name) const;
    [[nodiscard]] Json operator[](int index) const;
    [[nodiscard]] std::vector<Json> items() const;
    [[nodiscard]] int number() const;
    [[nodiscard]] std::string text() const;

    /// Spoils the reading unless `condition` holds: for ranges and other rules of the reader's own.
    bool require(bool condition) const;

private:
    Json(const void* value, bool* sound) : value(value), sound(sound) {}

    /// A RapidJSON value, whose heavy header stays out of this one. Never null.
    const void* value;
    bool* sound;
};

/// What `reader` makes of `text`, or nothing when the text is not JSON of the shape that it asks for.
template <class Reader>
[[nodiscard]] auto readJson(std::string_view text, Reader reader) {
    std::optional<std::invoke_result_t<Reader, Json>> result;
    if (!Json::read(text, [&](Json root) { result = reader(root); })) result.reset();
    return result;
}

}  // namespace game

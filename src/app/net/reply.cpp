/*
 * Cuts the payload out of a tagged reply, and reads JSON through light handles that point into a
 * parsed document. The handles of one reading share a single flag. A failed demand clears it and
 * yields an empty value, so the reader runs on to its end and read() reports the failure
 * afterwards.
 */
#include "app/net/reply.h"

#include <rapidjson/document.h>

namespace game {
namespace {

/// Stands in for whatever a document lacks.
const rapidjson::Value kMissing;

const rapidjson::Value& nodeOf(const void* value) {
    return *static_cast<const rapidjson::Value*>(value);
}

}  // namespace

std::optional<std::string> unwrapReply(std::string_view reply) {
    constexpr std::string_view kOpening = "<body>";
    const std::size_t opening = reply.find(kOpening);
    const std::size_t closing = reply.find("</body>");
    if (opening == reply.npos || closing == reply.npos || closing < opening) return std::nullopt;
    // The extra 1 skips the character after the tag. In "<body>", a line break and "7</body>",
    // start is 7 and closing is 8, which leaves "7". With nothing between the tags start passes
    // closing, hence the test below.
    const std::size_t start = opening + kOpening.size() + 1;
    return std::string(start < closing ? reply.substr(start, closing - start) : "");
}

bool Json::read(std::string_view text, const std::function<void(Json)>& reader) {
    // Parsing without recursion keeps deep nesting from overflowing the stack.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    rapidjson::Document document;
    if (text.empty() || document.Parse<kFlags>(text.data(), text.size()).HasParseError()) return false;
    bool sound = true;
    // The cast to Value comes before the pointer turns into void*, because nodeOf() casts back to
    // exactly that type. The document and the flag live on this stack frame, so no Json may
    // outlive the reader.
    reader(Json(static_cast<const rapidjson::Value*>(&document), &sound));
    return sound;
}

bool Json::has(const char* name) const {
    const rapidjson::Value& node = nodeOf(value);
    return node.IsObject() && node.HasMember(name) && !node[name].IsNull();
}

bool Json::isNumber() const {
    // True for whole numbers that fit an int: 3.5 and 3000000000 both fail, and number() then
    // spoils the reading.
    return nodeOf(value).IsInt();
}

bool Json::isArray() const {
    return nodeOf(value).IsArray();
}

bool Json::isTrue() const {
    return nodeOf(value).IsTrue();
}

Json Json::operator[](const char* name) const {
    // A missing member gives kMissing, on which further look-ups fail in the same way, so a chain
    // such as root["a"]["b"] needs no check in between.
    return {require(has(name)) ? &nodeOf(value)[name] : &kMissing, sound};
}

Json Json::operator[](int index) const {
    // A negative index wraps to a huge unsigned one, so the single comparison with the size
    // rejects it too.
    const auto place = static_cast<rapidjson::SizeType>(index);
    return {require(isArray() && place < nodeOf(value).Size()) ? &nodeOf(value)[place] : &kMissing, sound};
}

std::vector<Json> Json::items() const {
    std::vector<Json> items;
    if (!require(isArray())) return items;
    for (const rapidjson::Value& item : nodeOf(value).GetArray()) items.push_back({&item, sound});
    return items;
}

int Json::number() const {
    return require(isNumber()) ? nodeOf(value).GetInt() : 0;
}

std::string Json::text() const {
    return require(nodeOf(value).IsString()) ? nodeOf(value).GetString() : "";
}

bool Json::require(bool condition) const {
    if (!condition) *sound = false;
    return condition;
}

}  // namespace game

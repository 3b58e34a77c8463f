/*
 * Decodes a compact byte table into story lines. parseStoryLines cuts the table into its three
 * blocks, then for each line looks up the speaker with speakerName and decodes both portraits with
 * parseTriple. Bad codes lead to empty names or hidden portraits, not to errors.
 */
#include "rules/story_lines.h"

#include <algorithm>

namespace rules {
namespace {

constexpr std::size_t kTripleBytes = 3;
constexpr std::size_t kLineBytes = 1 + 2 * kTripleBytes;

constexpr int kLastLeadSpeaker = 4;
constexpr int kFirstListedSpeaker = 7;
/// A table may name this speaker by the exile's character code.
constexpr int kExileSpeaker = 26;

int signedByte(char byte) {
    return static_cast<signed char>(byte);
}

// Codes 1 to 4 map to indexes 0 to 3, and codes from 7 up to code - 7. Codes 5, 6, 0 and negative
// ones land below 0 and give an empty name.
std::string speakerName(int code, std::span<const std::string> names) {
    if (code == kExileCharacter) code = kExileSpeaker;
    const int index = code <= kLastLeadSpeaker ? code - 1 : code - kFirstListedSpeaker;
    return index >= 0 && index < std::ssize(names) ? names[index] : std::string();
}

bool isCharacter(int code) {
    return code == kPandarinCharacter || code == kRobinCharacter || code == kTotoCharacter || code > kSupportingCast;
}

// Needs at least three bytes: character, face, mode. A hidden portrait also returns the default
// triple, so its other two bytes are dropped.
StoryTriple parseTriple(std::string_view bytes) {
    const int character = signedByte(bytes[0]);
    const auto mode = static_cast<PortraitMode>(signedByte(bytes[2]));
    if (!isCharacter(character) || mode < PortraitMode::Small || mode > PortraitMode::Centre) return {};
    return {character, signedByte(bytes[1]), mode};
}

}  // namespace

std::vector<StoryLine> parseStoryLines(std::string_view table, std::span<const std::string> texts,
                                       std::span<const std::string> names) {
    // Bytes beyond a multiple of 7 are ignored. With 14 bytes there are 2 lines: speakers at 0,
    // left triples from 2, right triples from 8. The offsets depend on this count even when there
    // are fewer texts.
    const std::size_t count = table.size() / kLineBytes;
    const std::string_view lefts = table.substr(count);
    const std::string_view rights = lefts.substr(count * kTripleBytes);

    std::vector<StoryLine> lines;
    for (std::size_t i = 0; i < std::min(count, texts.size()); ++i) {
        lines.push_back({.speaker = speakerName(signedByte(table[i]), names),
                         .text = texts[i],
                         .left = parseTriple(lefts.substr(i * kTripleBytes)),
                         .right = parseTriple(rights.substr(i * kTripleBytes))});
    }
    return lines;
}

}  // namespace rules

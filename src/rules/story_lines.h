// The lines of a story or of the tutorial: who says what, and who is seen meanwhile.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

enum class PortraitMode { Hidden, Small, Large, Dimmed, Centre };

/// Character codes. The supporting cast is numbered upwards from `kSupportingCast`, whose own code is unused.
constexpr int kPandarinCharacter = 10;
constexpr int kRobinCharacter = 20;
constexpr int kTotoCharacter = 30;
constexpr int kSupportingCast = 40;
constexpr int kExileCharacter = 100;

/// One portrait of a line.
struct StoryTriple {
    int character = 0;
    int face = 0;
    PortraitMode mode = PortraitMode::Hidden;

    bool operator==(const StoryTriple&) const = default;
};

struct StoryLine {
    /// Empty for the narrator.
    std::string speaker;
    std::string text;
    StoryTriple left;
    StoryTriple right;

    bool operator==(const StoryLine&) const = default;
};

/// Joins a line table with its texts and the speakers' names. A table of N lines is N speaker codes, then N left
/// triples, then N right ones, all in signed bytes. Only lines that both the table and the texts have are returned; an
/// unknown speaker has no name and an unknown portrait is hidden.
[[nodiscard]] std::vector<StoryLine> parseStoryLines(std::string_view table, std::span<const std::string> texts,
                                                     std::span<const std::string> names);

}  // namespace rules

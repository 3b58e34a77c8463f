// The two forms in which a profile leaves the game: the bytes of the save file, and the text that the server keeps.
// Each has an older layout that is still read. Whatever is read is checked whole, and refused whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "rules/profile.h"

namespace rules {

constexpr std::size_t kSaveBytes = 528;
constexpr std::size_t kOlderSaveBytes = 630;
/// Far beyond any gate that can be played, and low enough for the waves' arithmetic.
constexpr int kMaxGate = 1'000'000;

[[nodiscard]] std::string encodeSave(const SavedProfile& profile);

/// Nothing when the bytes are too few, or hold a value that would index outside one of the game's tables.
[[nodiscard]] std::optional<SavedProfile> decodeSave(std::string_view bytes);
[[nodiscard]] std::optional<SavedProfile> decodeOlderSave(std::string_view bytes);

/// The version, then every saved value in decimal, joined by '|'.
[[nodiscard]] std::string profileText(const SavedProfile& profile, std::string_view version);

/// The older text has no version, so it starts with the hero's id, which is shorter than any version.
[[nodiscard]] bool isOlderProfileText(std::string_view text);

/// Nothing when tokens are missing, not numbers, or out of range.
[[nodiscard]] std::optional<SavedProfile> parseProfileText(std::string_view text);
/// What the older layout doesn't hold keeps its value from `current`.
[[nodiscard]] std::optional<SavedProfile> parseOlderProfileText(std::string_view text, const SavedProfile& current);

}  // namespace rules

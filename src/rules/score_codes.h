// The strings of digits that travel with a score and tell the rankings who made it, and with what.
//
//   hero level code   3 digits: 100 x (hero kind + 1) + the level as shown
//   team code         the hero level code, two auras, ten souls (kind + 1; 00 for none), two digits each
//   puzzle board code the hero level code, the sixteen cells, the top souls scored, two digits each
//
// Codes that are read come from other players, so reading never fails: it keeps what makes sense, and every number it
// returns is safe to look up in the game's tables.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/profile.h"
#include "rules/souls.h"

namespace rules {

inline constexpr int kTeamSize = 10;
inline constexpr int kPuzzleCellCount = 16;
inline constexpr int kMaxTopSouls = 10;

[[nodiscard]] std::string heroLevelCode(const Profile& profile);

/// Lists the highest ten of `souls`, highest first. Heroes among them are left out.
[[nodiscard]] std::string teamCode(const Profile& profile, std::vector<SoulKind> souls);

[[nodiscard]] std::string puzzleBoardCode(const Profile& profile, std::span<const SoulKind, kPuzzleCellCount> cells,
                                          std::span<const SoulKind> topSouls);

struct RankedHero {
    int kind = 0;        ///< 0..2.
    int shownLevel = 0;  ///< 0..99; 0 when the code doesn't tell.

    bool operator==(const RankedHero&) const = default;
};

struct RankedTeam {
    std::vector<AuraId> auras;    ///< The worn ones, at most two.
    std::vector<SoulKind> souls;  ///< At most ten, each 0..70.
};

struct RankedBoard {
    /// Empty where the code is too short or names no soul.
    std::array<std::optional<SoulKind>, kPuzzleCellCount> cells;
    std::vector<SoulKind> topSouls;  ///< At most ten, each 0..70.
};

// Each of these takes a whole code, from its first digit.
[[nodiscard]] RankedHero readHeroLevelCode(std::string_view code);
[[nodiscard]] RankedTeam readTeamCode(std::string_view code);
[[nodiscard]] RankedBoard readPuzzleBoardCode(std::string_view code);

}  // namespace rules

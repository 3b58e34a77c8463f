/*
 * Writes the digit codes that go with a score, and reads them back. Each code opens with the three
 * digits of heroLevelCode, and two-digit numbers follow at fixed places, so writer and reader must
 * agree on order and offsets. The readers go through numberAt, then clamp or drop what is out of
 * range.
 */
#include "rules/score_codes.h"

#include <algorithm>
#include <functional>

#include "rules/text.h"

namespace rules {
namespace {

constexpr std::size_t kHeroDigits = 3;
constexpr int kLevelsPerHero = 100;
constexpr int kAuraSlots = 2;

/// The number in `digits` places from `start`, if they are all there and all digits.
std::optional<int> numberAt(std::string_view code, std::size_t start, std::size_t digits) {
    // The length is tested first, so `code[start]` is in range. A leading minus is refused, so
    // "-5" can't be read as a negative number.
    if (start + digits > code.size() || code[start] == '-') return std::nullopt;
    return parseInt(code.substr(start, digits));
}

/// The two-digit numbers behind the hero level code, counted from 0.
std::optional<int> pairAt(std::string_view code, int index) {
    return numberAt(code, kHeroDigits + 2 * static_cast<std::size_t>(index), 2);
}

bool isSoul(std::optional<int> kind) {
    return kind && *kind >= 0 && *kind < kSoulKindCount;
}

}  // namespace

// Kind and level both count from 0: kind 1 at level 41 gives 242.
std::string heroLevelCode(const Profile& profile) {
    return std::to_string((profile.heroKind() + 1) * kLevelsPerHero + profile.heroLevel + 1);
}

std::string teamCode(const Profile& profile, std::vector<SoulKind> souls) {
    std::erase_if(souls, isHero);
    std::ranges::sort(souls, std::greater());
    // Works only after the sort: it cuts off the lowest souls, or pads with -1, which is written
    // as 00.
    souls.resize(kTeamSize, -1);

    std::string code = heroLevelCode(profile);
    for (const AuraId aura : profile.auraSlots) code += twoDigits(std::max(aura, kNoAura));
    for (const SoulKind kind : souls) code += twoDigits(kind + 1);
    return code;
}

std::string puzzleBoardCode(const Profile& profile, std::span<const SoulKind, kPuzzleCellCount> cells,
                            std::span<const SoulKind> topSouls) {
    std::string code = heroLevelCode(profile);
    // Kinds are written as they are, without the 1 that teamCode adds, so 00 is a real soul here.
    for (const SoulKind kind : cells) code += twoDigits(kind);
    for (const SoulKind kind : topSouls) code += twoDigits(kind);
    return code;
}

RankedHero readHeroLevelCode(std::string_view code) {
    const int number = numberAt(code, 0, kHeroDigits).value_or(0);
    const int kind = std::clamp(number / kLevelsPerHero - 1, 0, kHeroKindCount - 1);
    // The clamped kind is subtracted, so 242 gives kind 1 and level 42, while an unreadable code
    // gives kind 0 and level 0.
    return {kind, std::clamp(number - (kind + 1) * kLevelsPerHero, 0, kMaxHeroLevel + 1)};
}

RankedTeam readTeamCode(std::string_view code) {
    RankedTeam team;
    for (int slot = 0; slot < kAuraSlots; ++slot) {
        const AuraId aura = pairAt(code, slot).value_or(kNoAura);
        if (isAura(aura)) team.auras.push_back(aura);
    }
    for (int place = 0; place < kTeamSize; ++place) {
        const std::optional<int> number = pairAt(code, kAuraSlots + place);
        // 00 is padding, so no soul follows it. A pair that can't be read is not equal to 0 and is
        // merely skipped.
        if (number == 0) break;
        if (number && isSoul(*number - 1)) team.souls.push_back(*number - 1);
    }
    return team;
}

RankedBoard readPuzzleBoardCode(std::string_view code) {
    RankedBoard board;
    for (int cell = 0; cell < kPuzzleCellCount; ++cell) {
        if (const auto kind = pairAt(code, cell); isSoul(kind)) board.cells[cell] = kind;
    }
    for (int place = 0; place < kMaxTopSouls; ++place) {
        // A bad top soul is left out and later ones move up, whereas a bad cell above stays empty
        // in its place.
        if (const auto kind = pairAt(code, kPuzzleCellCount + place); isSoul(kind)) board.topSouls.push_back(*kind);
    }
    return board;
}

}  // namespace rules

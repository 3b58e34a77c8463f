/*
 * Turns a saved profile into bytes or text and back, with one walk over its fields for both
 * directions. `Walk` fixes the order of the values and hands each to a callback: `write` passes it
 * on to a sink, while `read` replaces it with the next one from a source and checks it against its
 * `Field`. The order of calls in a layout is therefore the format itself. One missing or unsound
 * value spoils the whole read.
 */
#include "rules/profile_formats.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "rules/text.h"

namespace rules {
namespace {

// Text ignores the width. In bytes, FF reads as -1 when signed and as 255 when unsigned.
enum class Width { Word, SignedByte, UnsignedByte };

/// How a value is stored in the file, and what it may be.
struct Field {
    Width width;
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
    bool (*isSound)(int) = nullptr;

    [[nodiscard]] bool accepts(int value) const {
        return value >= least && value <= most && (!isSound || isSound(value));
    }
};

constexpr int kHeroGroupCount = 5;

// Ids end at 5 * 10 - 1 = 49, so in text they take at most two characters, which
// `isOlderProfileText` relies on.
constexpr Field kHeroId{Width::Word, kNoHero, kHeroGroupCount * 10 - 1,
                        [](int id) { return heroKindOf(id) < kHeroKindCount; }};
constexpr Field kHeroLevel{Width::Word, 0, kMaxHeroLevel};
constexpr Field kCounter{Width::Word};
constexpr Field kGate{Width::Word, kEndlessGateClosed, kMaxGate};
constexpr Field kStars{Width::SignedByte, kNotCleared, kMaxStars};
constexpr Field kMission{Width::SignedByte, kMissionDone, kMissionCount - 1};
constexpr Field kAuraSlot{.width = Width::SignedByte, .least = kLockedAuraSlot, .isSound = [](int id) {
                              return id <= kNoAura || isAura(id);
                          }};
constexpr Field kOwnedAura{.width = Width::SignedByte, .least = kNoAura, .isSound = kAuraSlot.isSound};
constexpr Field kSpawnLevel{Width::SignedByte, kLineClosed, kMaxSpawnLevel};
constexpr Field kElementLevel{Width::SignedByte, 0, kMaxElementLevel};
/// Earlier releases marked the seventh element as locked with -1.
constexpr Field kZintarLevel{Width::SignedByte, -1, kMaxElementLevel};
constexpr Field kHeroStat{Width::UnsignedByte, 0, kMaxHeroStatLevel};
constexpr Field kEquipment{Width::SignedByte, kEquipmentMissing, std::numeric_limits<std::int8_t>::max()};
constexpr Field kItemCount{Width::UnsignedByte, 0, kMaxItemCount};
constexpr Field kAnyByte{Width::SignedByte};

// Each position names the achievement whose progress older data keeps there: the first value goes
// to id 1. The positions with 0 all write to id 0, where the last one stays. Id 29 is not listed
// and keeps its starting value.
constexpr std::array<int, kAchievementCount> kOlderAchievementOrder = {
    1, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 0,  0,  0,
    0, 24, 25, 26, 27, 28, 17, 18, 19, 20, 21, 22, 23, 30, 31, 32, 33, 34,
};
constexpr int kOlderRegistrations = 29;

/// Walks over the values of a layout in their order, to write them or to read them.
/// `exchange` gets each value and returns what it shall be afterwards.
class Walk {
public:
    using Exchange = std::function<int(int value, const Field& field)>;

    Walk(SavedProfile& profile, Exchange exchange) : profile(profile), exchange(std::move(exchange)) {}

    // Moving, adding or dropping a line here changes the format, and data written before would be
    // misread.
    void currentLayout() {
        heroAndCurrencies();
        visit(profile.reachedGate, kGate);
        for (Achievement& achievement : profile.achievements) visit(achievement.progress, kCounter);
        stages();
        upgrades();
        visit(profile.campaignItems, kItemCount);
        visit(profile.survivalItems, kItemCount);
        visit(profile.puzzleItems, kItemCount);
        collections(profile.registeredSouls.size());
    }

    void olderLayout() {
        heroAndCurrencies();
        for (const int id : kOlderAchievementOrder) visit(profile.achievements[id].progress, kCounter);
        stages();
        // Passes over 6 * 20 + 1 = 121 values that are not kept. Without this, all that follows
        // would be read from the wrong place.
        skip(kChapterCount * kStagesPerChapter + 1);
        upgrades();
        for (const int item : {0, 1, 2, 3}) olderItem(profile.campaignItems[item]);
        for (const int item : {4, 0, 1, 2}) olderItem(profile.survivalItems[item]);
        collections(kOlderRegistrations);
    }

private:
    void heroAndCurrencies() {
        visit(profile.heroId, kHeroId);
        visit(profile.heroLevel, kHeroLevel);
        for (int* counter :
             {&profile.heroXp, &profile.playSeconds, &profile.gold, &profile.gems, &profile.cubes, &profile.tickets}) {
            visit(*counter, kCounter);
        }
    }

    void stages() {
        visit(profile.stageStars, kStars);
        visit(profile.finalStageStars, kStars);
        visit(profile.stageMissions, kMission);
        visit(profile.finalStageMission, kMission);
    }

    void upgrades() {
        visit(profile.auraSlots, kAuraSlot);
        visit(profile.spawnLevels, kSpawnLevel);
        for (int element = 0; element < kElementCount; ++element) visit(profile.elementLevels[element], kElementLevel);
        visit(profile.elementLevels[ElementZintar], kZintarLevel);
        visit(profile.heroStats, kHeroStat);
        visit(profile.equipment, kEquipment);
    }

    void olderItem(int& count) {
        skip(1);
        visit(count, kItemCount);
    }

    void collections(std::size_t registrations) {
        visit(profile.auraInventory, kOwnedAura);
        for (std::size_t slot = 0; slot < registrations; ++slot) {
            // The flags are bools, which `visit` cannot bind as ints. A value above 0 counts as
            // set.
            profile.registeredSouls[slot] = exchange(profile.registeredSouls[slot], kAnyByte) > 0;
        }
    }

    void skip(int bytes) {
        for (int i = 0; i < bytes; ++i) exchange(0, kAnyByte);
    }

    void visit(int& value, const Field& field) { value = exchange(value, field); }

    template <class Value, std::size_t Count>
    void visit(std::array<Value, Count>& values, const Field& field) {
        for (Value& value : values) visit(value, field);
    }

    SavedProfile& profile;
    Exchange exchange;
};

using Layout = void (Walk::*)();
/// Gives the next stored value, or nothing when there is none.
using Source = std::function<std::optional<int>(Width)>;

// Takes a copy because `Walk` needs a profile it can assign to, though each value comes back
// unchanged.
void write(SavedProfile profile, const std::function<void(int, Width)>& sink) {
    Walk(profile, [&](int value, const Field& field) {
        sink(value, field.width);
        return value;
    }).currentLayout();
}

// `profile` gives the starting values, and fields that the layout does not visit keep them. After
// a failure the walk still runs to its end, with 0 for missing values, and the result is dropped.
// Input beyond the last field is not looked at.
std::optional<SavedProfile> read(SavedProfile profile, Layout layout, const Source& source) {
    bool sound = true;
    Walk walk(profile, [&](int, const Field& field) {
        const std::optional<int> value = source(field.width);
        sound = sound && value && field.accepts(*value);
        return value.value_or(0);
    });
    (walk.*layout)();
    return sound ? std::optional(profile) : std::nullopt;
}

std::size_t bytesOf(Width width) {
    return width == Width::Word ? 4 : 1;
}

Source byteSource(std::string_view bytes) {
    // The view is the source's own and shrinks with each value. The characters behind it must
    // outlive the source.
    return [bytes](Width width) mutable -> std::optional<int> {
        if (bytes.size() < bytesOf(width)) return std::nullopt;
        std::uint32_t bits = 0;
        // The cast keeps a byte above 127 from spreading its sign over the upper bits. The bytes
        // 00 00 01 2C give 300.
        for (const char byte : bytes.substr(0, bytesOf(width))) bits = bits << 8 | static_cast<std::uint8_t>(byte);
        bytes.remove_prefix(bytesOf(width));
        return width == Width::SignedByte ? static_cast<std::int8_t>(bits) : static_cast<std::int32_t>(bits);
    };
}

Source tokenSource(std::string_view text, std::size_t firstToken) {
    return [tokens = split(text), next = firstToken](Width) mutable {
        return next < tokens.size() ? parseInt(tokens[next++]) : std::nullopt;
    };
}

}  // namespace

std::string encodeSave(const SavedProfile& profile) {
    std::string bytes;
    write(profile, [&](int value, Width width) {
        // The highest byte goes first, to match `byteSource`. A -1 in a single byte becomes FF.
        for (std::size_t i = bytesOf(width); i-- > 0;) bytes += static_cast<char>(value >> (8 * i));
    });
    return bytes;
}

std::optional<SavedProfile> decodeSave(std::string_view bytes) {
    return read({}, &Walk::currentLayout, byteSource(bytes));
}

std::optional<SavedProfile> decodeOlderSave(std::string_view bytes) {
    auto profile = read({}, &Walk::olderLayout, byteSource(bytes));
    if (!profile) return std::nullopt;
    profile->achievements[AchievePlayTime].progress = profile->playSeconds % kAchievementGoals[AchievePlayTime];
    // The older layout has no gate, so it is still closed here. A cleared final stage opens it.
    if (profile->finalStageStars != kNotCleared) profile->reachedGate = 0;
    return profile;
}

std::string profileText(const SavedProfile& profile, std::string_view version) {
    std::string text(version);
    write(profile, [&](int value, Width) { text += '|' + std::to_string(value); });
    return text;
}

bool isOlderProfileText(std::string_view text) {
    // The current text starts with a version, which needs three characters or more to be told
    // apart from the hero id that starts an older text, such as 12 or -1. Without a '|' the whole
    // text is measured.
    return text.substr(0, text.find('|')).size() < 3;
}

std::optional<SavedProfile> parseProfileText(std::string_view text) {
    // Token 0 is the version, so the values start at 1.
    return read({}, &Walk::currentLayout, tokenSource(text, 1));
}

std::optional<SavedProfile> parseOlderProfileText(std::string_view text, const SavedProfile& current) {
    // The values start at token 0 here. The gate, the puzzle items and whatever else the older
    // layout lacks come from `current`.
    return read(current, &Walk::olderLayout, tokenSource(text, 0));
}

}  // namespace rules

// What the server and the social network tell the ranking pop-up, read into plain values. A reply of the wrong shape
// reads as nothing; the names and codes inside it come from other players and are not checked here.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/gifts.h"
#include "rules/profile.h"

namespace game {

/// The pieces between the '|', without the empty ones. They point into `text`.
[[nodiscard]] std::vector<std::string_view> tokenize(std::string_view text);

struct RankedPlayer {
    std::string id;
    std::string name;
    /// A language code; only the local and the world board have it.
    std::string nation;
    /// The code of the team or of the puzzle board (rules/score_codes.h).
    std::string info;
    /// Hundredths of a second survived, or puzzle points.
    int score = 0;
    /// Gold, silver and bronze.
    std::array<int, 3> medals{};
    /// On the friend board: a free cube may be sent.
    bool takesGift = false;
};

struct Ranking {
    int total = 0;
    /// The player's own place, and own row if the reply has it.
    int rank = 0;
    std::optional<RankedPlayer> own;
    std::vector<RankedPlayer> rows;
};

/// A local or a world board.
[[nodiscard]] Ranking readBoard(std::string_view json);

struct FriendList {
    std::map<std::string, std::string> nameOf;
    /// The ids of as many friends as fit into a request, then the player's own, joined by '|'.
    std::string ids;
};

[[nodiscard]] FriendList readFriendList(std::string_view text, const std::string& ownId, const std::string& ownName);
/// Whoever is not among `friends` goes by their id.
[[nodiscard]] Ranking readFriendBoard(std::string_view json, const FriendList& friends);

struct InboxRow {
    /// The gift's key on the server.
    std::string seq;
    std::string senderId;
    std::string message;
    rules::Gift gift;
};

[[nodiscard]] std::vector<InboxRow> readInbox(std::string_view json);

struct WeeklySection {
    Ranking ranking;
    int gems = 0;
    int gold = 0;
};

/// Survival, then the puzzle.
using WeeklyResults = std::array<WeeklySection, 2>;

[[nodiscard]] std::optional<WeeklyResults> readWeeklyResults(std::string_view json);

/// The profile that the server keeps for an account.
struct ServerCopy {
    /// How the server calls it.
    std::string displayText;
    rules::SavedProfile profile;
    bool isOlderLayout = false;
};

/// Nothing when it is malformed. What an older layout doesn't hold keeps its value from `current`. Of a copy without a
/// hero, no more is read than that.
[[nodiscard]] std::optional<ServerCopy> readServerCopy(std::string_view text, const rules::SavedProfile& current);

}  // namespace game

// The server's scripts. Each runs inside one transaction, and returns the text of its reply.
#pragma once

#include <filesystem>

#include "server/database.h"
#include "server/fields.h"

namespace server {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kLargestScore = 2'147'483'647;
/// The sender of the game's own gifts.
constexpr const char* kGameAccount = "devoradadavad";

struct Call {
    Database& database;
    const Fields& fields;
    const std::filesystem::path& dataDir;
    std::int64_t now;

    std::int64_t today() const { return now / kSecondsPerDay; }
    /// The id in a field, which must be that of a known player.
    const std::string& player(const std::string& key = "fbook") const;
};

// Players and their profiles
std::string checkAtStartUp(const Call& call);
std::string checkLogin(const Call& call);
std::string signUp(const Call& call);
std::string listFriends(const Call& call);
std::string uploadProfile(const Call& call);
std::string resetGame(const Call& call);

// Boards. The first two have a week's board beside the all-time one.
enum class Board { Survival, Puzzle, Gate };
enum class Reach { Local, World };
std::string postScore(const Call& call, Board board);
std::string postGate(const Call& call);
std::string showBoard(const Call& call, Board board, Reach reach);
std::string showFriendBoard(const Call& call);
std::string showWeeklyResults(const Call& call);

/// Keeps the better of this and the player's best of all time.
void keepBest(Database& database, Board board, const std::string& player, std::int64_t score, const std::string& info);
/// Ranks the week that has ended, if one has, and hands out its medals.
void closeEndedWeek(Database& database, std::int64_t now);
bool hasWeeklyResults(Database& database, const std::string& player);

// Gifts, the daily reward and pop-ups
std::string listGifts(const Call& call);
std::string countGifts(const Call& call);
std::string claimGift(const Call& call);
std::string sendGift(const Call& call);
std::string offerDailyReward(const Call& call);
std::string acknowledgeDailyReward(const Call& call);
std::string listPopups(const Call& call);

bool maySendGift(const Call& call, const std::string& sender, const std::string& receiver);

}  // namespace server

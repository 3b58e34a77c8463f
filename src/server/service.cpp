/*
 * Answers a request by its path: with a player's picture, a pop-up picture, or the reply of a
 * script looked up by name in a table. `handle` takes the lock and turns exceptions into statuses,
 * `route` chooses among the three, and `runScript` checks the request before it calls the script
 * inside a database transaction. Refusals travel as exceptions from wherever they arise up to
 * `handle`. The lock lets callers on several threads share one database without one script coming
 * between the steps of another.
 */
#include "server/service.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "server/avatar.h"
#include "server/scripts.h"
#include "server/secret.h"

namespace server {
namespace {

// Run at each start, so each statement must tolerate what is already there; a column added here
// doesn't reach a table that exists. `UNIQUE` on `device` still lets any number of accounts have
// NULL. The unique pair in `scores` and the key of `gifts_sent` are what the scripts' `REPLACE`
// statements rely on to keep one row for a pair.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, name TEXT NOT NULL, nation TEXT NOT NULL,
        device TEXT UNIQUE,  -- A guest's; an account has none.
        profile TEXT, saved_at INTEGER NOT NULL DEFAULT 0,
        gold INTEGER NOT NULL DEFAULT 0, silver INTEGER NOT NULL DEFAULT 0, bronze INTEGER NOT NULL DEFAULT 0,
        reward_days INTEGER NOT NULL DEFAULT 0, rewarded_on INTEGER NOT NULL DEFAULT -1);

    CREATE TABLE IF NOT EXISTS scores (
        serial INTEGER PRIMARY KEY, board INTEGER NOT NULL, player TEXT NOT NULL, nation TEXT NOT NULL,
        score INTEGER NOT NULL, info TEXT NOT NULL, UNIQUE (player, board));
    CREATE INDEX IF NOT EXISTS world_order ON scores (board, score DESC);
    CREATE INDEX IF NOT EXISTS local_order ON scores (board, nation, score DESC);

    CREATE TABLE IF NOT EXISTS calendar (week INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS week_places (
        week INTEGER, board INTEGER, rank INTEGER, player TEXT NOT NULL, score INTEGER NOT NULL, info TEXT NOT NULL,
        paid INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (week, board, rank));
    CREATE INDEX IF NOT EXISTS places_of_player ON week_places (player);

    CREATE TABLE IF NOT EXISTS gifts (
        key TEXT PRIMARY KEY, receiver TEXT NOT NULL, sender TEXT NOT NULL, message TEXT NOT NULL,
        amount INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS inbox ON gifts (receiver);
    CREATE TABLE IF NOT EXISTS gifts_sent (sender TEXT, receiver TEXT, day INTEGER NOT NULL, PRIMARY KEY (sender, receiver));
)";

enum class Form { Get, Post, PostWithCheck };

// `run` is a plain function pointer, so a lambda in the table can't capture anything.
struct Script {
    std::string_view name;
    Form form;
    std::string (*run)(const Call&);
};

constexpr Script kScripts[] = {
    {"zintar_3pdq9v0nlt84ky.php", Form::PostWithCheck, checkAtStartUp},
    {"zintar_check_facebook.php", Form::PostWithCheck, checkLogin},
    {"zintar_ko8xnm4wy1.php", Form::PostWithCheck, signUp},
    {"social_friends.php", Form::PostWithCheck, listFriends},
    {"zintar_set_gamedata2.php", Form::PostWithCheck, uploadProfile},
    {"zintar_reset_game.php", Form::Get, resetGame},

    {"zintar_q7mk2zewtu90r_survival.php", Form::PostWithCheck,
     [](const Call& c) { return postScore(c, Board::Survival); }},
    {"zintar_q7mk2zewtu90r_puzzle.php", Form::PostWithCheck, [](const Call& c) { return postScore(c, Board::Puzzle); }},
    {"zintar_set_gate.php", Form::Get, postGate},
    {"zintar_rank_local3.php", Form::Get, [](const Call& c) { return showBoard(c, Board::Survival, Reach::Local); }},
    {"zintar_rank_world3.php", Form::Get, [](const Call& c) { return showBoard(c, Board::Survival, Reach::World); }},
    {"zintar_puzzle_local3.php", Form::Get, [](const Call& c) { return showBoard(c, Board::Puzzle, Reach::Local); }},
    {"zintar_puzzle_world3.php", Form::Get, [](const Call& c) { return showBoard(c, Board::Puzzle, Reach::World); }},
    {"zintar_rank_gate.php", Form::Get, [](const Call& c) { return showBoard(c, Board::Gate, Reach::World); }},
    {"zintar_friend_rank3.php", Form::Post, showFriendBoard},
    {"zintar_weekly_rank.php", Form::Post, showWeeklyResults},

    {"zintar_gift_list2.php", Form::Get, listGifts},
    {"zintar_get_gift_count2.php", Form::Get, countGifts},
    {"zintar_remove_gift2.php", Form::Get, claimGift},
    {"zintar_send_gift3.php", Form::Get, sendGift},
    {"zintar_daily_reward.php", Form::Get, offerDailyReward},
    {"zintar_set_reward.php", Form::Get, acknowledgeDailyReward},
    {"popup/zintar_popup.php", Form::Get, listPopups},
};

/// The word between the two, when the text is just those three.
std::optional<std::string> wordBetween(std::string_view text, std::string_view before, std::string_view after) {
    // The size test keeps the two ends from overlapping. "/picture" both starts with "/" and ends
    // with "/picture", but its 8 characters are fewer than 1 + 8, so it is turned down before the
    // subtraction below could wrap around.
    if (text.size() < before.size() + after.size() || !text.starts_with(before) || !text.ends_with(after)) return {};
    const std::string_view middle = text.substr(before.size(), text.size() - before.size() - after.size());
    return isWord(middle) ? std::optional(std::string(middle)) : std::nullopt;
}

}  // namespace

// `database_` is opened from `dataDir_`, the member, since the parameter has been moved from by
// then. `dataDir_` must therefore stay declared before it.
Service::Service(std::filesystem::path dataDir, std::string check, Clock clock)
    : dataDir_(std::move(dataDir)),
      check_(std::move(check)),
      clock_(std::move(clock)),
      database_(dataDir_ / "server.db") {
    database_.transaction([this] { database_.runScript(kSchema); });
}

Reply Service::handle(const Request& request) {
    // Held for the whole request, pictures included, so requests are answered one at a time.
    const std::lock_guard lock(mutex_);
    try {
        return route(request);
    } catch (const Refusal& refusal) {
        return {refusal.status};
    } catch (const std::exception& error) {
        // The reason goes to the error output only; the game gets an empty body with status 500.
        std::fprintf(stderr, "The stand-in server could not answer: %s\n", error.what());
        return {Status::Broken};
    }
}

Reply Service::route(const Request& request) {
    if (const auto id = wordBetween(request.path, "/", "/picture")) return profilePicture(*id);
    require(request.path.starts_with(kDirectory), Status::NotFound);
    const std::string_view name = std::string_view(request.path).substr(kDirectory.size());
    if (const auto popup = wordBetween(name, "popup/", ".jpg")) return popupPicture(*popup);
    return runScript(name, request);
}

Reply Service::runScript(std::string_view name, const Request& request) {
    const Script* script = std::ranges::find(kScripts, name, &Script::name);
    require(script != std::end(kScripts), Status::NotFound);
    // A known script called with the wrong method is refused as malformed, not as missing.
    require(request.method == (script->form == Form::Get ? "GET" : "POST"));
    const Fields fields(request.fields);
    // The left side is tested first, so scripts of the other two forms don't need a "check" field.
    require(script->form != Form::PostWithCheck || matchesSecret(fields.raw("check"), check_), Status::Forbidden);

    Reply reply;
    // The clock is read once, so the closing of the week and the script agree on the time even
    // around midnight. `Call` only refers to `fields`, which must outlive it.
    const Call call{database_, fields, dataDir_, clock_()};
    database_.transaction([&] {
        // Before the script, so that it already sees the new week. When the script refuses, this
        // is taken back too, and the next request does it again.
        closeEndedWeek(database_, call.now);
        reply.body = script->run(call);
    });
    return reply;
}

// `route` has passed the name through `isWord`, which allows no '/', so the path stays within the
// folder.
Reply Service::popupPicture(std::string_view name) const {
    std::ifstream file(dataDir_ / "popups" / (std::string(name) + ".jpg"), std::ios::binary);
    require(file.is_open(), Status::NotFound);
    return {.body = {std::istreambuf_iterator<char>(file), {}}, .contentType = "image/jpeg"};
}

// Drawn from the id alone. Guests have a device, so they get `NotFound` like unknown ids.
Reply Service::profilePicture(const std::string& id) {
    require(database_.first("SELECT 1 FROM players WHERE id = ?1 AND device IS NULL", {id}).has_value(),
            Status::NotFound);
    return {.body = drawAvatar(id), .contentType = "image/png"};
}

}  // namespace server

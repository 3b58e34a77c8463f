// Guests, accounts and the copies of their profiles. A device is a guest until it signs up; then what the guest had
// passes to the account.

#include <fmt/chrono.h>

#include "server/json.h"
#include "server/scripts.h"

namespace server {
namespace {

// Guest ids begin with this and `accountId` refuses ids that contain it, so an account can't take
// the id of a guest.
constexpr const char* kGuestMark = "GUEST";
constexpr int kVersionCurrent = 1;

std::string nationOf(const Call& call) {
    return call.fields.has("nation") ? call.fields.nation() : "e";
}

const std::string& accountId(const Call& call) {
    const std::string& id = call.fields.word("fbook");
    require(id.find(kGuestMark) == std::string::npos && id != kGameAccount);
    return id;
}

/// Makes one for a device that is new.
std::string guestOfDevice(const Call& call) {
    constexpr std::int64_t kFirstGuestNumber = 1001;
    const std::string& device = call.fields.word("device");
    if (const auto known = call.database.first("SELECT id FROM players WHERE device = ?1", {device}))
        return known->text(0);

    // The highest row number counts accounts too, so guest numbers have gaps, but they don't
    // repeat as long as no player row is deleted. With 7 as the highest, the new guest is
    // GUEST1008.
    const std::int64_t number = kFirstGuestNumber + call.database.number("SELECT max(rowid) FROM players");
    std::string id = kGuestMark + std::to_string(number);
    call.database.run("INSERT INTO players (id, name, nation, device) VALUES (?1, ?1, ?2, ?3)",
                      {id, nationOf(call), device});
    return id;
}

/// A log-in that was made with another server, or before the database was lost, is taken on under its id.
std::string adoptAccount(const Call& call) {
    // An account that exists keeps its name and nation. A new one is named by its id until
    // `signUp` gives it a name.
    call.database.run("INSERT OR IGNORE INTO players (id, name, nation) VALUES (?1, ?1, ?2)",
                      {accountId(call), nationOf(call)});
    return accountId(call);
}

// Each score has its own copy of the nation, so both tables must change together. The `!=` leaves
// rows alone that are already right.
void setNation(const Call& call, const std::string& player) {
    if (!call.fields.has("nation")) return;
    call.database.run("UPDATE players SET nation = ?2 WHERE id = ?1 AND nation != ?2", {player, call.fields.nation()});
    call.database.run("UPDATE scores SET nation = ?2 WHERE player = ?1 AND nation != ?2",
                      {player, call.fields.nation()});
}

// The second token decides: "1|-1|5" has no hero, "1|0|5" has one. An empty profile has no tokens,
// and so no hero.
bool hasHero(const std::string& profile) {
    const std::vector<std::string> tokens = splitAtBars(profile);
    return tokens.size() > 1 && !tokens[1].starts_with('-');
}

// The name, the nation and the count of daily rewards stay. Weekly places are marked as paid
// rather than deleted, so the ranking of that week keeps its rows.
void forgetProgress(Database& database, const std::string& player) {
    database.run("UPDATE players SET profile = NULL, gold = 0, silver = 0, bronze = 0 WHERE id = ?1", {player});
    database.run("DELETE FROM scores WHERE player = ?1", {player});
    database.run("DELETE FROM gifts WHERE receiver = ?1", {player});
    database.run("UPDATE week_places SET paid = 1 WHERE player = ?1", {player});
}

void inherit(Database& database, const std::string& account, const std::string& guest) {
    // The account's own profile wins, and its `saved_at` with it; the guest's pair is taken only
    // where the account has no profile. Medals add up, so 2 gold and 3 gold make 5. Of the reward
    // days the later one counts, so a reward taken as a guest today is also taken for the account.
    database.run(R"(UPDATE players AS a SET profile = coalesce(a.profile, g.profile),
                        saved_at = iif(a.profile IS NULL, g.saved_at, a.saved_at),
                        gold = a.gold + g.gold, silver = a.silver + g.silver, bronze = a.bronze + g.bronze,
                        reward_days = max(a.reward_days, g.reward_days), rewarded_on = max(a.rewarded_on, g.rewarded_on)
                    FROM players AS g WHERE a.id = ?1 AND g.id = ?2)",
                 {account, guest});
    // `UNIQUE (player, board)` allows one row for each board. A guest's 50 replaces the account's
    // 40, but against 50 or more it stays with the guest and is deleted by `forgetProgress` below.
    database.run(R"(UPDATE OR REPLACE scores AS g SET player = ?1 WHERE player = ?2 AND NOT EXISTS
                        (SELECT 1 FROM scores WHERE player = ?1 AND board = g.board AND score >= g.score))",
                 {account, guest});
    database.run("UPDATE gifts SET receiver = ?1 WHERE receiver = ?2", {account, guest});
    database.run("UPDATE week_places SET player = ?1 WHERE player = ?2", {account, guest});
    // Without this, a second sign-up on the same device would add the guest's medals again.
    forgetProgress(database, guest);
}

/// The fields that the desktop's activity adds to each of its requests.
const std::string& identifyAccount(const Call& call) {
    call.fields.word("device");
    call.fields.name();
    call.fields.nation();
    return accountId(call);
}

}  // namespace

const std::string& Call::player(const std::string& key) const {
    // The result refers into `fields`, so it must not outlive the request.
    const std::string& id = fields.word(key);
    require(database.first("SELECT 1 FROM players WHERE id = ?1", {id}).has_value(), Status::NotFound);
    return id;
}

std::string checkAtStartUp(const Call& call) {
    const bool gameHasHero = call.fields.number("hero", -1, kLargestScore) >= 0;
    call.fields.word("os");
    call.fields.word("ver");
    const std::string guest = guestOfDevice(call);
    // Read with `raw` because an empty field is valid here and means a guest; `word` would refuse
    // it. The guest is looked up or made even when an account is given.
    const std::string id = call.fields.raw("fbook").empty() ? guest : adoptAccount(call);
    setNation(call, id);
    const Row player = call.database.run("SELECT name, profile FROM players WHERE id = ?1", {id}).at(0);

    Json json;
    json.writer.StartObject();
    json.member("res", kVersionCurrent);
    json.member("name", player.text(0));
    json.member("isRank", hasWeeklyResults(call.database, id) ? 1 : 0);
    // A game with a hero may have been played offline, and must not be overwritten.
    if (!gameHasHero && hasHero(player.text(1))) json.member("data", player.text(1));
    json.writer.EndObject();
    return json.text();
}

std::string checkLogin(const Call& call) {
    const auto account =
        call.database.first("SELECT profile, saved_at FROM players WHERE id = ?1", {identifyAccount(call)});
    // An unknown account and one without a hero get the same answer.
    if (!account || !hasHero(account->text(0))) return "1";
    // The day of the last upload in UTC, then the profile: a `saved_at` of 86400 gives
    // "1970-01-02|" and the profile after it.
    return fmt::format("{:%Y-%m-%d}|{}", fmt::gmtime(account->number(1)), account->text(0));
}

std::string signUp(const Call& call) {
    call.fields.number("sw", 1, 3);
    const std::string& account = identifyAccount(call);
    // The row must exist before `inherit`, whose first `UPDATE` would otherwise match nothing,
    // while the guest's progress would still be wiped. For a known account only the name changes
    // here.
    call.database.run("INSERT INTO players (id, name, nation) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET name = ?2",
                      {account, call.fields.name(), call.fields.nation()});
    inherit(call.database, account, guestOfDevice(call));
    // After `inherit`, so that the scores sent along compete with the better of the account's and
    // the guest's.
    keepBest(call.database, Board::Survival, account, call.fields.number("ssco", 0, kLargestScore),
             call.fields.code("sur"));
    keepBest(call.database, Board::Puzzle, account, call.fields.number("psco", 0, kLargestScore),
             call.fields.code("puz"));
    // Last, because scores taken over from the guest still have the nation they were stored with.
    setNation(call, account);
    return "1";
}

std::string listFriends(const Call& call) {
    std::string list;
    // There is no list of friends: up to 100 other accounts are returned, and guests are left out
    // by their device. Ids and names alternate in one flat list, as in "id1|name1|id2|name2".
    for (const Row& other : call.database.run(
             "SELECT id, name FROM players WHERE device IS NULL AND id != ?1 LIMIT 100", {identifyAccount(call)})) {
        list += (list.empty() ? "" : "|") + other.text(0) + '|' + other.text(1);
    }
    return list;
}

std::string uploadProfile(const Call& call) {
    call.fields.word("device");
    call.database.run("UPDATE players SET profile = ?2, saved_at = ?3 WHERE id = ?1",
                      {call.player(), call.fields.profile(), call.now});
    return wrapped("0");  // Anything but "1", which ends the game.
}

std::string resetGame(const Call& call) {
    forgetProgress(call.database, call.player());
    return "1";
}

}  // namespace server

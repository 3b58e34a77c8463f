// Best scores, and the weeks. Of equal scores the earlier one ranks higher.

#include <algorithm>

#include "server/json.h"
#include "server/scripts.h"

namespace server {
namespace {

constexpr std::int64_t kRowsShown = 50;
/// The code of a first-level hero alone, for a player without a score.
constexpr const char* kNoTeam = "101";

// A prize goes to the ranks down to downToRank that no earlier row covers.
struct Prize {
    std::int64_t downToRank;
    std::int64_t gems;
    std::int64_t gold;
};
// Must stay sorted by rank, because writeWeeklySection searches it by bisection. Rank 4 falls to
// the row that ends at 10, and the last row takes everyone from rank 11 on.
constexpr Prize kWeeklyPrizes[] = {
    {1, 30, 10'000}, {2, 20, 7000}, {3, 15, 5000}, {10, 10, 3000}, {kLargestScore, 3, 1000}};

// The number of the enum value is what the scores table stores, so renumbering Board would attach
// stored scores to other boards.
std::int64_t allTime(Board board) {
    return static_cast<std::int64_t>(board);
}

// The running week is kept in the same table under a number 10 higher, so no two values of Board
// may lie exactly 10 apart.
std::int64_t thisWeek(Board board) {
    return allTime(board) + 10;
}

/// Weeks begin on Monday at 0:00 UTC; day 0 was a Thursday.
std::int64_t weekOf(std::int64_t time) {
    // The 3 moves the change of week to Monday: day 3, a Sunday, gives 6 / 7 = 0, and day 4 gives
    // 7 / 7 = 1.
    return (time / kSecondsPerDay + 3) / 7;
}

// Writes only a score that beats the stored one. An equal score leaves the row alone, so the
// earlier entry keeps its place among equals. A missing row reads as 0, so a first score of 0 is
// not stored. The nation is copied from the player's row at this moment, and an unknown player
// selects nothing to insert.
void keepBestOn(Database& database, std::int64_t board, const std::string& player, std::int64_t score,
                const std::string& info) {
    if (score <= database.number("SELECT score FROM scores WHERE board = ?1 AND player = ?2", {board, player})) return;
    database.run(
        "REPLACE INTO scores (board, player, nation, score, info) SELECT ?1, id, nation, ?3, ?4 FROM players WHERE id "
        "= ?2",
        {board, player, score, info});
}

/// A board as one player sees it. Rows are [id, name, nation, info, score, gold, silver, bronze].
struct Standing {
    std::int64_t total;
    std::int64_t rank;
    std::vector<Row> top;
    Row own;
};

/// Each reach has statements of its own, so that each has its index. The world's leave the nation, ?1, unused.
struct BoardQueries {
    /// The players on the board, and those of them who are ahead of a score.
    const char* count;
    const char* top;
};

constexpr BoardQueries kLocalQueries{
    "SELECT count(*), sum(score > ?3 OR (score = ?3 AND serial < ?4)) FROM scores WHERE board = ?2 AND nation = ?1",
    R"(SELECT id, name, s.nation, info, score, gold, silver, bronze FROM scores s JOIN players ON id = player
       WHERE board = ?2 AND s.nation = ?1 ORDER BY score DESC, serial LIMIT ?3)"};

// SQLite counts places up to the highest number used, so binding the unused ?1 still succeeds and
// both reaches can be called with the same list of values.
constexpr BoardQueries kWorldQueries{
    "SELECT count(*), sum(score > ?3 OR (score = ?3 AND serial < ?4)) FROM scores WHERE board = ?2",
    R"(SELECT id, name, s.nation, info, score, gold, silver, bronze FROM scores s JOIN players ON id = player
       WHERE board = ?2 ORDER BY score DESC, serial LIMIT ?3)"};

Standing standingOn(Database& database, std::int64_t board, Reach reach, const std::string& player) {
    // The left join yields a row for a player without a score too, filled with kNoTeam and 0. For
    // an id that is not in players there is no row, and at(0) throws.
    const Row own = database
                        .run(R"(SELECT id, name, p.nation, coalesce(info, ?3), coalesce(score, 0), gold, silver, bronze
                                    FROM players p LEFT JOIN scores ON board = ?1 AND player = id WHERE id = ?2)",
                             {board, player, kNoTeam})
                        .at(0);
    // Reads as 0 without a score. Together with a score of 0 this puts the player behind each
    // higher score in the count below.
    const std::int64_t serial =
        database.number("SELECT serial FROM scores WHERE board = ?1 AND player = ?2", {board, player});

    const BoardQueries& queries = reach == Reach::Local ? kLocalQueries : kWorldQueries;
    const std::string nation = own.text(2);
    // On an empty board the sum is NULL, which reads as 0 and gives rank 1.
    const Row counts = database.run(queries.count, {nation, board, own.number(4), serial}).at(0);
    std::vector<Row> top = database.run(queries.top, {nation, board, kRowsShown});

    // A player without a score stands behind all who have one.
    const std::int64_t rank = counts.number(1) + 1;
    // The total is never below the rank unless the board is empty: with five scores and none of
    // the player's own, the rank is 6 and the total is raised from 5 to 6.
    return {counts.number(0) == 0 ? 0 : std::max(counts.number(0), rank), rank, std::move(top), own};
}

/// Leaves [id, name, nation, gate].
void trimToGateRow(Row& row) {
    // Column 4 is the score, which on this board is the gate. Info and medals are dropped.
    row.columns = {row.columns[0], row.columns[1], row.columns[2], row.columns[4]};
}

void writeWeeklySection(Json& json, Database& database, const std::string& player, Board board) {
    // The latest week is shown; the prizes of earlier ones that were never fetched come with it.
    const std::vector<Row> places = database.run(
        "SELECT week, rank FROM week_places WHERE player = ?1 AND board = ?2 AND NOT paid ORDER BY week DESC, rank",
        {player, allTime(board)});
    // Adds up all unpaid places of this board. Rank 2 in one week and rank 12 in another give 20 +
    // 3 = 23 gems and 7000 + 1000 = 8000 gold.
    Prize won{};
    for (const Row& place : places) {
        const Prize& prize = *std::ranges::lower_bound(kWeeklyPrizes, place.number(1), {}, &Prize::downToRank);
        won.gems += prize.gems;
        won.gold += prize.gold;
    }
    // The query sorts by week, latest first, so the front row names the week to show. With no
    // unpaid place, -1 is meant to match no week, which makes the total 0 and the list empty.
    const std::int64_t week = places.empty() ? -1 : places.front().number(0);

    json.writer.StartObject();
    // closeEndedWeek numbers the ranks from 1 without gaps, so the highest rank is also the number
    // of players.
    json.member("total", database.number("SELECT max(rank) FROM week_places WHERE week = ?1 AND board = ?2",
                                         {week, allTime(board)}));
    json.member("rank", places.empty() ? 0 : places.front().number(1));
    json.member("gem", won.gems);
    json.member("reward", won.gold);
    json.writer.Key("result");
    json.rows(
        database.run(R"(SELECT id, name, info, score, gold, silver, bronze FROM week_places JOIN players ON id = player
                              WHERE week = ?1 AND board = ?2 ORDER BY rank LIMIT ?3)",
                     {week, allTime(board), kRowsShown}));
    json.writer.EndObject();
}

}  // namespace

void keepBest(Database& database, Board board, const std::string& player, std::int64_t score, const std::string& info) {
    keepBestOn(database, allTime(board), player, score, info);
}

std::string postScore(const Call& call, Board board) {
    // The values of these two fields are not used, but word() still checks that they are present
    // and well formed.
    call.fields.word("os");
    call.fields.word("ver");
    // Each board is compared on its own: a score can be the best of the week without beating the
    // player's all-time best.
    for (const std::int64_t kept : {allTime(board), thisWeek(board)}) {
        keepBestOn(call.database, kept, call.player(), call.fields.number("score", 0, kLargestScore),
                   call.fields.code("info"));
    }
    return wrapped("1");
}

// Gates have only an all-time board, and the request names no team, so the info is filled with
// kNoTeam.
std::string postGate(const Call& call) {
    keepBest(call.database, Board::Gate, call.player(), call.fields.number("gate", 0, kLargestScore), kNoTeam);
    return wrapped("1");
}

std::string showBoard(const Call& call, Board board, Reach reach) {
    Standing standing = standingOn(call.database, allTime(board), reach, call.player());
    // Trimming has to wait until here, because standingOn reads the score from column 4 of the
    // full row. The player's own row is trimmed as well, so that it has the same shape as the
    // list.
    if (board == Board::Gate) {
        std::ranges::for_each(standing.top, trimToGateRow);
        trimToGateRow(standing.own);
    }

    Json json;
    json.writer.StartObject();
    json.member("total", standing.total);
    json.member("rank", standing.rank);
    json.writer.Key("result");
    json.rows(standing.top);
    json.writer.Key("mydata");
    json.row(standing.own);
    json.writer.EndObject();
    return json.text();
}

std::string showFriendBoard(const Call& call) {
    const std::string& player = call.player();
    // The ids travel as one JSON array bound to a single place. This way one compiled statement
    // serves a list of any length, and no id becomes part of the SQL.
    Json ids;
    ids.writer.StartArray();
    for (const std::string& id : call.fields.words("info")) ids.value(id);
    ids.writer.EndArray();
    // Friends without a score are listed too: this board is where gifts are sent from.
    const std::vector<Row> rows = call.database.run(
        R"(SELECT id, coalesce(info, ?3), coalesce(score, 0) AS best, gold, silver, bronze
           FROM players LEFT JOIN scores ON board = ?1 AND player = id
           WHERE id IN (SELECT value FROM json_each(?2)) ORDER BY best DESC, serial, id)",
        {call.fields.number("target", allTime(Board::Survival), allTime(Board::Puzzle)), ids.text(), kNoTeam});
    // The player is ranked only when their own id is among those sent; otherwise the rank is 0.
    const auto own = std::ranges::find(rows, player, [](const Row& row) { return row.text(0); });

    Json json;
    json.writer.StartObject();
    json.member("total", std::ssize(rows));
    json.member("rank", own == rows.end() ? 0 : own - rows.begin() + 1);
    json.writer.Key("result");
    json.writer.StartArray();
    for (const Row& row : rows) {
        json.writer.StartArray();
        // The gift flag goes between the score and the medals, which is why the columns are
        // written in two loops: [id, info, score, flag, gold, silver, bronze].
        for (const std::size_t column : {0, 1, 2}) json.value(row.columns[column]);
        json.writer.Bool(maySendGift(call, player, row.text(0)));
        for (const std::size_t column : {3, 4, 5}) json.value(row.columns[column]);
        json.writer.EndArray();
    }
    json.writer.EndArray();
    json.writer.EndObject();
    return json.text();
}

// Turns the weekly boards into final places once a new week has begun. The order matters: places
// are copied first, medals are read from them, and only then are the weekly scores deleted. No
// transaction is opened here, so the caller has to supply one if the steps are to succeed or fail
// together.
void closeEndedWeek(Database& database, std::int64_t now) {
    const std::int64_t week = database.number("SELECT week FROM calendar");
    // Does nothing within the same week, nor when the clock has gone back. After a longer gap all
    // scores count for the stored week: with 100 stored and 103 now, they are filed under 100.
    if (weekOf(now) <= week) return;
    for (const Board board : {Board::Survival, Board::Puzzle}) {
        database.run(R"(INSERT INTO week_places (week, board, rank, player, score, info)
                        SELECT ?1, ?2, row_number() OVER (ORDER BY score DESC, serial), player, score, info
                        FROM scores WHERE board = ?3)",
                     {week, allTime(board), thisWeek(board)});
        // A comparison is 1 or 0 in SQLite, so each of the first three players gains exactly one
        // medal.
        database.run(
            R"(UPDATE players SET gold = gold + (rank = 1), silver = silver + (rank = 2), bronze = bronze + (rank = 3)
                        FROM week_places WHERE week = ?1 AND board = ?2 AND rank <= 3 AND id = player)",
            {week, allTime(board)});
        database.run("DELETE FROM scores WHERE board = ?1", {thisWeek(board)});
    }
    // The fixed rowid keeps the calendar at a single row. Written last, it marks the old week as
    // closed for both boards.
    database.run("REPLACE INTO calendar (rowid, week) VALUES (1, ?1)", {weekOf(now)});
}

// Stays true until showWeeklyResults has marked the places as paid.
bool hasWeeklyResults(Database& database, const std::string& player) {
    return database.first("SELECT 1 FROM week_places WHERE player = ?1 AND NOT paid", {player}).has_value();
}

std::string showWeeklyResults(const Call& call) {
    const std::string& player = call.player();
    Json json;
    json.writer.StartObject();
    json.writer.Key("survival");
    writeWeeklySection(json, call.database, player, Board::Survival);
    json.writer.Key("puzzle");
    writeWeeklySection(json, call.database, player, Board::Puzzle);
    json.writer.EndObject();
    // Has to follow both sections, since they select the places that are not yet paid. The prizes
    // are only reported in the reply; no balance is changed here. A second call reports none.
    call.database.run("UPDATE week_places SET paid = 1 WHERE player = ?1", {player});
    return json.text();
}

}  // namespace server

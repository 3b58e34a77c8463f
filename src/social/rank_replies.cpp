/*
 * Turns the server's JSON and the texts joined by '|' into rows, boards and results. Each JSON
 * reply goes through readJson with a small reader, and lists go through rowsOf, which limits their
 * length. The row readers fix which column holds which field. Boards and lists that can't be read
 * come out empty, while the weekly results and the server's copy come out as nullopt. A friend
 * board takes two steps: readFriendList prepares the ids and names, then readFriendBoard puts
 * those names on the rows of the reply.
 */
#include "social/rank_replies.h"

#include <algorithm>

#include "app/net/reply.h"
#include "rules/profile_formats.h"
#include "rules/text.h"

namespace game {
namespace {

// In bytes, with the separators and the player's own id included.
constexpr std::size_t kLongestIdList = 1023;
/// More than any id list names. Each row costs a download, so an endless list is cut.
constexpr std::size_t kMostRows = 512;
constexpr std::size_t kLongestDisplayText = 100;
// In the order of WeeklyResults, whose index picks the name; both need the same length.
constexpr const char* kWeeklySections[] = {"survival", "puzzle"};

// A negative number counts as 0, so scores, medals and prizes are at least that.
int countOf(Json value) {
    return std::max(value.number(), 0);
}

// Takes three neighbouring columns: from 5 on, these are 5, 6 and 7.
std::array<int, 3> medalsFrom(Json row, int first) {
    return {countOf(row[first]), countOf(row[first + 1]), countOf(row[first + 2])};
}

// The reader's return type decides the type of the rows. Rows past the limit are dropped, and the
// first ones are kept.
template <class Reader>
auto rowsOf(Json list, Reader readRow) {
    std::vector<decltype(readRow(list))> rows;
    for (const Json row : list.items()) {
        if (rows.size() < kMostRows) rows.push_back(readRow(row));
    }
    return rows;
}

// Filled by position, so it depends on the order of RankedPlayer's members as well as on that of
// the columns.
RankedPlayer readBoardRow(Json row) {
    return {row[0].text(), row[1].text(), row[2].text(), row[3].text(), countOf(row[4]), medalsFrom(row, 5)};
}

// Column 3 is the gift flag, so the medals start at 4. There is no name here; readFriendBoard adds
// it.
RankedPlayer readFriendRow(Json row) {
    return {.id = row[0].text(),
            .info = row[1].text(),
            .score = countOf(row[2]),
            .medals = medalsFrom(row, 4),
            .takesGift = row[3].isTrue()};
}

RankedPlayer readWeeklyRow(Json row) {
    return {.id = row[0].text(),
            .name = row[1].text(),
            .info = row[2].text(),
            .score = countOf(row[3]),
            .medals = medalsFrom(row, 4)};
}

InboxRow readInboxRow(Json row) {
    return {row[0].text(), row[1].text(), row[2].text(), rules::readGiftAmountCode(row[3].number())};
}

WeeklySection readWeeklyStanding(Json section) {
    const int total = section["total"].number();
    // A week without players is a valid reply: it gives an empty section without prizes, not a
    // failure.
    if (total <= 0) return {};
    return {{total, section["rank"].number()}, countOf(section["gem"]), countOf(section["reward"])};
}

}  // namespace

std::vector<std::string_view> tokenize(std::string_view text) {
    std::vector<std::string_view> tokens = rules::split(text);
    std::erase(tokens, "");
    return tokens;
}

Ranking readBoard(std::string_view json) {
    const auto read = [](Json root) {
        // A total of 0 or less makes the whole read fail, and the caller gets an empty board.
        root.require(root["total"].number() > 0);
        Ranking board{root["total"].number(), root["rank"].number(), {}, rowsOf(root["result"], readBoardRow)};
        if (root.has("mydata")) board.own = readBoardRow(root["mydata"]);
        return board;
    };
    return readJson(json, read).value_or(Ranking{});
}

FriendList readFriendList(std::string_view text, const std::string& ownId, const std::string& ownName) {
    FriendList friends;
    const std::string ending = '|' + ownId;
    const std::vector<std::string_view> tokens = tokenize(text);
    // Ids and names alternate, so a last id without a name is left out.
    for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) {
        const std::string id(tokens[i]);
        const std::string entry = friends.ids.empty() ? id : '|' + id;
        // Room for the player's own id is held back from the start. With an own id of 10 bytes the
        // ending takes 11, which leaves 1012 for friends. The first friend who doesn't fit ends
        // the list.
        if (friends.ids.size() + entry.size() + ending.size() > kLongestIdList) break;
        friends.ids += entry;
        friends.nameOf[id] = tokens[i + 1];
    }
    friends.ids += ending;
    friends.nameOf[ownId] = ownName;
    return friends;
}

Ranking readFriendBoard(std::string_view json, const FriendList& friends) {
    const auto read = [](Json root) {
        root.require(root["total"].number() > 0);
        return Ranking{.rank = root["rank"].number(), .rows = rowsOf(root["result"], readFriendRow)};
    };
    Ranking board = readJson(json, read).value_or(Ranking{});
    for (RankedPlayer& row : board.rows) {
        const auto known = friends.nameOf.find(row.id);
        row.name = known == friends.nameOf.end() ? row.id : known->second;
    }
    // The total is the number of rows read, not the one sent. Ranks count from 1, so rank 3 is
    // rows[2]; a rank outside the rows leaves no own row. The names are set before this, so that
    // the own row's copy has one.
    board.total = static_cast<int>(board.rows.size());
    if (board.rank >= 1 && board.rank <= board.total) board.own = board.rows[board.rank - 1];
    return board;
}

std::vector<InboxRow> readInbox(std::string_view json) {
    return readJson(json, [](Json root) { return rowsOf(root, readInboxRow); }).value_or(std::vector<InboxRow>{});
}

std::optional<WeeklyResults> readWeeklyResults(std::string_view json) {
    WeeklyResults results;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const char* name = kWeeklySections[i];
        // An unreadable standing in either section gives up both.
        const auto section = readJson(json, [name](Json root) { return readWeeklyStanding(root[name]); });
        if (!section) return std::nullopt;
        results[i] = *section;

        // The server pays only once, so an unreadable list must not cost the prize.
        const auto rows = readJson(json, [name](Json root) { return rowsOf(root[name]["result"], readWeeklyRow); });
        if (rows) results[i].ranking.rows = *rows;
    }
    return results;
}

std::optional<ServerCopy> readServerCopy(std::string_view text, const rules::SavedProfile& current) {
    const std::vector<std::string_view> tokens = tokenize(text);
    if (tokens.size() < 3) return std::nullopt;
    std::string profileText(tokens[1]);
    // Puts the profile together again behind the display text: "A|x|y|z" gives "x|y|z".
    for (std::size_t i = 2; i < tokens.size(); ++i) profileText.append("|").append(tokens[i]);

    ServerCopy copy{.displayText = rules::cutUtf8(tokens[0], kLongestDisplayText),
                    .isOlderLayout = rules::isOlderProfileText(profileText)};
    // The older layout has the hero first, the newer one second. A negative hero ends the reading
    // here, with the profile left at its defaults. Text that is no number counts as 0 and goes on
    // to the full parse, which decides.
    if (rules::parseInt(tokens[copy.isOlderLayout ? 1 : 2]).value_or(0) < 0) return copy;

    const auto profile =
        copy.isOlderLayout ? rules::parseOlderProfileText(profileText, current) : rules::parseProfileText(profileText);
    if (!profile) return std::nullopt;
    copy.profile = *profile;
    return copy;
}

}  // namespace game

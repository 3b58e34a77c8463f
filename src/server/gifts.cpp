// The inbox, what lands in it, and the pop-ups.

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "server/json.h"
#include "server/scripts.h"
#include "server/secret.h"

namespace server {
namespace {

// It must stay within the 49 characters that a word may have, or `claimGift` would refuse the keys
// that `deliver` makes.
constexpr std::size_t kGiftKeyLength = 26;
constexpr std::int64_t kTicketsForGiftsADay = 5;

/// In the order of the daily reward's type numbers.
enum class Goods { Tickets, Cubes, Gold, Gems };

struct Reward {
    Goods goods;
    std::int64_t amount;
};

// One entry for each day of a round of seven. The entry is picked by the player's running day
// count modulo the length, so a change of length moves players to other places in the round.
constexpr Reward kDailyRewards[] = {{Goods::Cubes, 3}, {Goods::Gold, 1000}, {Goods::Tickets, 3}, {Goods::Gems, 5},
                                    {Goods::Cubes, 5}, {Goods::Gold, 3000}, {Goods::Gems, 15}};

struct Wording {
    std::string_view nation;
    const char* dailyReward;
    const char* fromFriend;
};

// The first entry is also what `wordingFor` falls back on for a nation without a wording, so
// English must stay first.
constexpr Wording kWordings[] = {
    {"e", "Your daily reward!", "A gift from {}!"},
    {"k", "오늘의 출석 보상!", "{} 님의 선물!"},
    {"j", "今日のログインボーナス！", "{}さんからのギフト！"},
    {"c", "今日登录奖励！", "{}送来的礼物！"},
    {"t", "今日登入獎勵！", "{}送來的禮物！"},
};

const Wording& wordingFor(std::string_view nation) {
    const Wording* found = std::ranges::find(kWordings, nation, &Wording::nation);
    return found == std::end(kWordings) ? kWordings[0] : *found;
}

/// A gift is one number: its amount, counted on from where its kind of goods begins.
std::int64_t giftAmountCode(Reward reward) {
    // Indexed by `Goods`, so both must keep one order. 3 tickets become 100 + 3 = 103, 5 gems 200
    // + 5 = 205 and 1000 gold 1200 + 1000 = 2200. An amount must not run into the next range: 100
    // cubes would give the same number as 0 tickets.
    constexpr std::int64_t kStarts[] = {100, 0, 1200, 200};
    return kStarts[static_cast<int>(reward.goods)] + reward.amount;
}

void deliver(Database& database, const std::string& receiver, const std::string& sender, const std::string& message,
             Reward reward) {
    database.run("INSERT INTO gifts (key, receiver, sender, message, amount) VALUES (?1, ?2, ?3, ?4, ?5)",
                 {makeSecret(kGiftKeyLength), receiver, sender, message, giftAmountCode(reward)});
}

/// Counted from 1; 0 when today's has been taken.
std::int64_t rewardDayOnOffer(const Call& call) {
    // The count moves on when a reward is taken, not with the calendar, so a skipped day doesn't
    // restart it. A new player, with `rewarded_on` at -1 and `reward_days` at 0, is offered day 1.
    return call.database.number("SELECT reward_days + 1 FROM players WHERE id = ?1 AND rewarded_on < ?2",
                                {call.player(), call.today()});
}

}  // namespace

std::string listGifts(const Call& call) {
    Json json;
    // Newest first. Beyond 100 the older gifts are left out here, though `countGifts` still counts
    // them.
    json.rows(call.database.run(
        "SELECT key, sender, message, amount FROM gifts WHERE receiver = ?1 ORDER BY rowid DESC LIMIT 100",
        {call.player()}));
    return wrapped(json.text());
}

std::string countGifts(const Call& call) {
    return wrapped(
        std::to_string(call.database.number("SELECT count(*) FROM gifts WHERE receiver = ?1", {call.player()})));
}

std::string claimGift(const Call& call) {
    // Testing and deleting are one statement, so a key pays once: a second claim finds no row and
    // gets "0".
    const bool claimed =
        call.database.first("DELETE FROM gifts WHERE key = ?1 RETURNING 1", {call.fields.word("seq")}).has_value();
    return wrapped(claimed ? "1" : "0");
}

bool maySendGift(const Call& call, const std::string& sender, const std::string& receiver) {
    return sender != receiver &&
           !call.database.first("SELECT 1 FROM gifts_sent WHERE sender = ?1 AND receiver = ?2 AND day >= ?3",
                                {sender, receiver, call.today()});
}

std::string sendGift(const Call& call) {
    // Checked for its range only; the value isn't used.
    call.fields.number("score", 0, kLargestScore);
    const std::string& sender = call.player();
    const std::string& receiver = call.player("info");
    // Must come before the `REPLACE` below, which stores today for this pair and would make the
    // test fail every time.
    require(maySendGift(call, sender, receiver), Status::Conflict);

    // `call.player` has found both ids, so there is exactly one row. The sender gives the name and
    // the receiver the language.
    const Row about =
        call.database
            .run("SELECT s.name, r.nation FROM players s, players r WHERE s.id = ?1 AND r.id = ?2", {sender, receiver})
            .at(0);
    deliver(call.database, receiver, sender,
            fmt::format(fmt::runtime(wordingFor(about.text(1)).fromFriend), about.text(0)), {Goods::Cubes, 1});
    call.database.run("REPLACE INTO gifts_sent (sender, receiver, day) VALUES (?1, ?2, ?3)",
                      {sender, receiver, call.today()});
    // Counted after the `REPLACE`, so this gift is included. The fifth receiver of the day still
    // brings "1", the sixth "2"; the gift is delivered in both cases.
    const std::int64_t sentToday =
        call.database.number("SELECT count(*) FROM gifts_sent WHERE sender = ?1 AND day = ?2", {sender, call.today()});
    return wrapped(sentToday <= kTicketsForGiftsADay ? "1" : "2");
}

std::string offerDailyReward(const Call& call) {
    Json json;
    json.writer.StartObject();
    json.member("idx", rewardDayOnOffer(call));
    json.writer.Key("list");
    json.writer.StartArray();
    for (const Reward& reward : kDailyRewards) json.row({{static_cast<std::int64_t>(reward.goods), reward.amount}});
    json.writer.EndArray();
    json.writer.EndObject();
    return json.text();
}

std::string acknowledgeDailyReward(const Call& call) {
    const Wording& wording = wordingFor(call.fields.nation());
    const std::int64_t day = rewardDayOnOffer(call);
    if (day == 0) return wrapped("0");
    // Day 1 takes entry 0 and day 7 entry 6; day 8 starts over, since (8 - 1) % 7 = 0.
    deliver(call.database, call.player(), kGameAccount, wording.dailyReward,
            kDailyRewards[(day - 1) % std::ssize(kDailyRewards)]);
    call.database.run("UPDATE players SET reward_days = ?2, rewarded_on = ?3 WHERE id = ?1",
                      {call.player(), day, call.today()});
    return wrapped("1");
}

std::string listPopups(const Call& call) {
    call.fields.nation();
    std::set<std::string> names;
    std::error_code noFolder;
    // Given the error code, a missing folder yields an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(call.dataDir / "popups", noFolder)) {
        // The same rule as `Service::route` applies to a requested picture, so what is listed can
        // be fetched. It also keeps the '|' that joins the names out of them.
        if (entry.path().extension() == ".jpg" && isWord(entry.path().stem().string()))
            names.insert(entry.path().stem());
    }
    return wrapped(fmt::format("{}", fmt::join(names, "|")));
}

}  // namespace server

// What the server and the social network answer.
#include "app/net/check_reply.h"
#include "app/net/reply.h"
#include "fuzz/targets.h"
#include "rules/profile_formats.h"
#include "rules/text.h"
#include "social/rank_replies.h"
#include "world/world_replies.h"

namespace fuzz {

using namespace game;

namespace {

// Both the seed of the friend list and the fixed friends behind the friend board, whose sample has
// a row for id 7.
constexpr const char* kFriends = "7|Ann|8|Bo";

/// Uploads, gift counts and gift claims answer with a wrapped number.
bool wrappedNumber(std::string_view reply) {
    const auto payload = unwrapReply(reply);
    // A payload that starts with no number, or with zero, counts as refused.
    return payload && rules::leadingInt(*payload) > 0;
}

// The profile inside is optional: a reply without a readable one, such as the sample that holds
// only "res", is still accepted. One that can be read must pass useProfile.
bool startUp(std::string_view json) {
    const auto reply = readCheckReply(json);
    if (!reply) return false;
    constexpr std::size_t kLongest = 20;
    // The limit counts bytes, not letters: "Zoë" takes four, as ë is two bytes in UTF-8. A reply
    // without a name is checked as an empty one.
    mustHold(rules::cutUtf8(reply->name.value_or(""), kLongest).size() <= kLongest, "a name is cut");
    const auto copy = rules::parseProfileText(reply->profileText);
    return !copy || useProfile(*copy);
}

bool dailyReward(std::string_view json) {
    const auto offer = readDailyOffer(json);
    // Days count from 1; anything lower is turned away before rewardWeekOf sees it.
    if (!offer || offer->day <= 0) return false;
    const int today = rules::rewardWeekOf(offer->day).today;
    mustHold(today >= 0 && today < rules::RewardWeek::kDays, "today is in the week");
    return true;
}

bool popups(std::string_view list) {
    // One bad name does not spoil the list. In the sample "spring|sale_2|../x" the last piece
    // cannot come back as it stands, since it holds dots and a slash, yet the others are enough
    // for the list to be accepted.
    const std::vector<std::string_view> names = readPopupNames(list);
    for (const std::string_view name : names)
        mustHold(!name.empty() && name.find_first_of("/\\.?#%& ") == name.npos, "a name stays in its folder");
    return !names.empty();
}

// Shared by the boards and the weekly results. The time and ordinal texts are made only to see
// that they cope with any score or rank that was read; the rank itself has no bound here. A
// ranking without rows is sound, but returns false.
bool hasSoundRows(const Ranking& ranking) {
    for (const RankedPlayer& row : ranking.rows) {
        mustHold(row.score >= 0, "a score is not negative");
        (void)rules::survivalTimeText(row.score);
    }
    (void)rules::ordinalText(ranking.rank);
    return !ranking.rows.empty();
}

bool friendBoard(std::string_view json) {
    // Only the board comes from the fuzzer; the friends and our own id "9" stay the same.
    return hasSoundRows(readFriendBoard(json, readFriendList(kFriends, "9", "Me")));
}

bool friendList(std::string_view text) {
    const FriendList friends = readFriendList(text, "9", "Me");
    // Checked before the verdict, so it holds even for a text without a single readable friend:
    // our own id still comes last, with a bar before it, in fewer than 1024 bytes.
    mustHold(friends.ids.size() < 1024 && friends.ids.ends_with("|9"), "the ids fit a request and end with our own");
    return friends.nameOf.size() > 1;
}

bool gifts(std::string_view json) {
    const std::vector<InboxRow> rows = readInbox(json);
    // Zero is allowed.
    for (const InboxRow& row : rows) mustHold(row.gift.amount >= 0, "a gift takes nothing away");
    return !rows.empty();
}

bool weekly(std::string_view json) {
    const auto results = readWeeklyResults(json);
    if (!results) return false;
    for (const WeeklySection& section : *results) {
        mustHold(section.gems >= 0 && section.gold >= 0, "a prize takes nothing away");
        // The result is ignored on purpose: a section may have no rows, as the puzzle part of the
        // sample does, and only the checks inside matter.
        hasSoundRows(section.ranking);
    }
    return true;
}

bool loginCopy(std::string_view text) {
    // The sample profile is what the reader has to go by beside the text; the profile it returns
    // then goes the way of any other save.
    const auto copy = readServerCopy(text, sampleProfile());
    return copy && useProfile(copy->profile);
}

}  // namespace

// The profile text is spliced in as it is written now, so these samples follow changes of the
// format. In the start_up sample it stands between JSON quotes unescaped, which works only while
// it contains no quote or backslash.
std::vector<Target> replyTargets() {
    return {
        {"wrapped", wrappedNumber, {"<html><body>\n12</body></html>"}},
        {"start_up",
         startUp,
         {R"({"res":2})", R"({"res":1,"name":"Zoë\u00e9","isRank":1,"data":")" + sampleProfileText() + "\"}"}},
        {"daily_reward", dailyReward, {R"({"idx":9,"list":[[0,1],[1,5],[2,900],[3,2],[0,2],[1,9],[3,5]]})"}},
        {"popups", popups, {"spring|sale_2|../x"}},
        {"gate_ranking",
         [](std::string_view json) { return readGateRanking(json).has_value(); },
         {R"({"total":2,"rank":2,"mydata":["9","Me","e",3],"result":[["7","Ann","k",12]]})"}},
        {"board",
         [](std::string_view json) { return hasSoundRows(readBoard(json)); },
         {R"({"total":2,"rank":2,"mydata":["9","Me","e","101",5,0,0,1],"result":[["7","Ann","k","212",900,1,2,3]]})"}},
        {"friend_list", friendList, {kFriends}},
        {"friend_board", friendBoard, {R"({"total":1,"rank":1,"result":[["7","212",900,true,1,2,3]]})"}},
        {"gifts", gifts, {R"([["k1","7","For you",1],["k2","0","Daily",1700]])"}},
        {"weekly",
         weekly,
         {R"({"survival":{"total":3,"rank":1,"gem":5,"reward":900,"result":[["7","Ann","212",900,1,2,3]]},)"
          R"("puzzle":{"total":0}})"}},
        {"login_copy", loginCopy, {"Level 1|" + sampleProfileText()}},
    };
}

}  // namespace fuzz

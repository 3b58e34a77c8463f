/*
 * Feeds hand-written replies straight to the readers, with no game running. The cases sit at the
 * edges: codes where one kind of goods gives way to the next, lists that are cut or malformed,
 * ranks outside the board. A friend list that was read supplies the board's names.
 */
#include <gmock/gmock.h>

#include "engine/text.h"
#include "social/rank_replies.h"

namespace game {
namespace {

using rules::GiftGoods;

// Code 200 is still 100 tickets (200 - 100) and 201 the first gem (201 - 200); a negative code
// gives 0 cubes.
TEST(GiftAmountCode, CountsOnFromWhereEachKindOfGoodsBegins) {
    const std::pair<int, rules::Gift> cases[] = {{-5, {GiftGoods::Cubes, 0}},    {100, {GiftGoods::Cubes, 100}},
                                                 {101, {GiftGoods::Tickets, 1}}, {200, {GiftGoods::Tickets, 100}},
                                                 {201, {GiftGoods::Gems, 1}},    {1200, {GiftGoods::Gems, 1000}},
                                                 {1201, {GiftGoods::Gold, 1}}};
    for (const auto& [code, gift] : cases) EXPECT_EQ(rules::readGiftAmountCode(code), gift) << code;
}

TEST(FriendList, EndsWithTheOwnIdAndIsCutBetweenIds) {
    EXPECT_EQ(readFriendList("", "me", "Me").ids, "|me");
    EXPECT_EQ(readFriendList("|7|Ann||8|Bo|9", "me", "Me").ids, "7|8|me");

    // Each id takes 8 characters with its separator, so 127 ids and the own one make 127 * 8 + 2 =
    // 1018; another would pass 1023.
    std::string crowd;
    for (int i = 0; i < 300; ++i) crowd += engine::formatted("%d|Name|", 1'000'000 + i);
    const std::string ids = readFriendList(crowd, "me", "Me").ids;
    EXPECT_LE(ids.size(), 1023u);
    EXPECT_THAT(ids, testing::EndsWith("|1000126|me"));
}

TEST(FriendBoard, NamesStrangersByIdAndHasNoOwnRowForARankOutsideIt) {
    const auto read = [](int rank) {
        constexpr const char* kReply =
            R"({"total":9,"rank":%d,"result":[["7","101",5,true,0,0,0],["66","101",4,1,0,0,0]]})";
        return readFriendBoard(engine::formatted(kReply, rank), readFriendList("7|Ann", "me", "Me"));
    };
    // Ranks count from 1, so 2 picks the second row; the total is the 2 rows read, not the 9
    // announced.
    const Ranking board = read(2);
    ASSERT_EQ(board.total, 2);
    EXPECT_EQ(board.rows[0].name, "Ann");
    EXPECT_TRUE(board.rows[0].takesGift);
    EXPECT_EQ(board.own->name, "66");
    EXPECT_FALSE(board.own->takesGift);
    for (const int rank : {-1, 0, 3}) EXPECT_FALSE(read(rank).own) << rank;
}

TEST(WeeklyResults, KeepThePrizeOfASectionWhoseListIsUnreadable) {
    const auto results = readWeeklyResults(
        R"({"survival":{"total":0,"gem":9},"puzzle":{"total":5,"rank":2,"gem":3,"reward":-4,"result":[[1]]}})");
    ASSERT_TRUE(results);
    // A total of 0 voids the 9 gems.
    EXPECT_EQ((*results)[0].gems, 0);
    EXPECT_EQ((*results)[1].gems, 3);
    EXPECT_EQ((*results)[1].gold, 0);
}

}  // namespace
}  // namespace game

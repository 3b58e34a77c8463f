// The item tab and the soul tab.
#include "app/ui/element_pictures.h"
#include "rules/language.h"
#include "tests/shop/shop_test.h"

namespace game {
namespace {

using rules::ItemList;
using rules::SavedProfile;

constexpr Point kBuyItem{705, 111};
constexpr Point kBuyLine{764, 292};
constexpr Point kBuyElement{764, 50};

// One row of the purchase table. Each row is priced in gold or in gems, with the other at 0, and
// the sums of both in the test rely on that.
struct Purchase {
    const char* name;
    GameMode mode;
    ShopTab tab;
    const char* picture;
    Point buyButton;
    int gold;
    int gems;
    // Returns a reference to the count or level the purchase raises, so the same function sets it
    // up in a profile and reads it back from the save file.
    int& (*holding)(SavedProfile&);
    int before;
    int after;
    // The holding at which a further purchase is refused whatever the purse. An element stops at
    // 10 here, while AnElementEndsAtLevelFortyAndSaysSo, where every element has reached 10, goes
    // on to 40.
    int cap;
};

// clang-format off
const Purchase kPurchases[] = {
    {"Equipment", GameMode::Campaign, ShopTab::Items, "equip_2.png", kBuyItem, 0, 30, [](SavedProfile& p) -> int& { return p.equipment[2]; }, -1, 0, 0},
    {"CampaignItem", GameMode::Campaign, ShopTab::Items, "item0_4.png", kBuyItem, 1200, 0, [](SavedProfile& p) -> int& { return p.campaignItems[4]; }, 254, 255, 255},
    {"SurvivalItem", GameMode::Survival1, ShopTab::Items, "item1_5.png", kBuyItem, 2000, 0, [](SavedProfile& p) -> int& { return p.survivalItems[5]; }, 0, 1, 255},
    {"PuzzleItem", GameMode::Puzzle, ShopTab::Items, "item2_1.png", kBuyItem, 1500, 0, [](SavedProfile& p) -> int& { return p.puzzleItems[1]; }, 7, 8, 255},
    {"FirstSummonLevel", GameMode::Campaign, ShopTab::Souls, "soul_d.png", kBuyLine, 12000, 0, [](SavedProfile& p) -> int& { return p.spawnLevels[3]; }, -1, 1, 3},
    {"SecondSummonLevel", GameMode::Campaign, ShopTab::Souls, "soul_c.png", kBuyLine, 50000, 0, [](SavedProfile& p) -> int& { return p.spawnLevels[2]; }, 1, 3, 3},
    {"ElementLevel", GameMode::Campaign, ShopTab::Souls, "soul_e1.png", kBuyElement, 3000, 0, [](SavedProfile& p) -> int& { return p.elementLevels[4]; }, 4, 5, 10},
};
// clang-format on

void PrintTo(const Purchase& purchase, std::ostream* out) {
    *out << purchase.name;
}

// Runs the same check for each row of kPurchases. ShopTest supplies the game, and
// WithParamInterface hands out the row through GetParam().
class PurchaseTest : public ShopTest, public testing::WithParamInterface<Purchase> {
protected:
    /// Selects the thing and taps its buy button twice in a hurry. Returns the save file.
    SavedProfile buyTwice(int gold, int gems, int held) {
        const Purchase& purchase = GetParam();
        SavedProfile profile = customer(gold, gems);
        purchase.holding(profile) = held;
        openShop(profile, purchase.mode);
        openTab(purchase.tab);
        game.press(purchase.picture);
        game.tap(purchase.buyButton);
        // Must change nothing: the first tap has already spent the money, run into the warning or
        // met the cap.
        game.tap(purchase.buyButton);
        return game.savedProfile();
    }
};

TEST_P(PurchaseTest, ExactlyEnoughBuysOneOneShortNoneAndTheCapRefuses) {
    const Purchase& purchase = GetParam();
    SavedProfile saved = buyTwice(purchase.gold, purchase.gems, purchase.before);
    EXPECT_EQ(purchase.holding(saved), purchase.after);
    EXPECT_EQ(saved.gold + saved.gems, 0);

    // A price of 1200 gold and 0 gems gives 1199 and 0; max() keeps the unused currency from
    // becoming -1.
    saved = buyTwice(std::max(purchase.gold - 1, 0), std::max(purchase.gems - 1, 0), purchase.before);
    EXPECT_EQ(purchase.holding(saved), purchase.before);
    EXPECT_EQ(player().gold + player().gems, purchase.gold + purchase.gems - 1);
    answer(purchase.gold > 0 ? "warning_gold" : "warning_gem", "confirm");
    // Once the warning is confirmed, a lack of gold leads on to the exchange window, while a lack
    // of gems does not.
    EXPECT_EQ(game.shows("ExchangeWindow"), purchase.gold > 0);

    saved = buyTwice(999'999, 999, purchase.cap);
    EXPECT_EQ(purchase.holding(saved), purchase.cap);
    EXPECT_EQ(player().gold, 999'999);
    EXPECT_EQ(player().gems, 999);
}

// Puts the row's name into the test's name. GoogleTest accepts only unique names of letters,
// digits and underscores, so a new row needs such a name.
INSTANTIATE_TEST_SUITE_P(Shop, PurchaseTest, testing::ValuesIn(kPurchases),
                         [](const auto& row) { return row.param.name; });

using GoodsTest = ShopTest;

TEST_F(GoodsTest, EveryItemHasANameAndADescription) {
    const std::pair<GameMode, int> shelves[] = {
        {GameMode::Campaign, 5}, {GameMode::Survival1, 6}, {GameMode::Puzzle, 4}};
    for (int list = 0; const auto& [mode, items] : shelves) {
        SavedProfile profile = customer();
        profile.equipment[1] = rules::kEquipmentOwned;
        // One partly filled count, one empty and one full, since a name must appear whatever the
        // player holds.
        profile.campaignItems = profile.survivalItems = profile.puzzleItems = {3, 0, 255};
        openShop(profile, mode);
        for (int item = 0; item < items; ++item) {
            // Four items stand in a row: item 5 is in the second column of the second row, at (79
            // + 108, 228 - 110) = (187, 118).
            game.tap({79 + 108 * (item % 4), 228 - 110 * (item / 4)});
            EXPECT_TRUE(game.showsText(formatted("item%d_%ds", list, item)));
        }
        game.shot(formatted("shop_items_%d", list++));
        for (int piece = 0; piece < 4; ++piece) {
            game.tap({79 + 108 * piece, 385});
            // The puzzle shop does not show equipment, so there the same taps must not bring up
            // its text.
            EXPECT_EQ(game.showsText(formatted("equip_%ds", piece)), mode != GameMode::Puzzle);
        }
    }
}

TEST_F(GoodsTest, APrizeIsSavedWhateverItsShelfAndNeverOverfillsIt) {
    SavedProfile profile = customer();
    profile.campaignItems[1] = rules::kMaxItemCount;
    openShop(profile);
    shop().grantItem({ItemList::Campaign, 1});
    shop().grantItem({ItemList::Puzzle, 3});
    EXPECT_EQ(game.savedProfile().campaignItems[1], rules::kMaxItemCount);
    EXPECT_EQ(game.savedProfile().puzzleItems[3], 1);
}

TEST_F(GoodsTest, ALineListsTheSoulsAndManaOfItsButtonsInBattle) {
    SavedProfile profile = customer(40'000);
    // Only the first line can still rise, so buying it once brings all six to 3 and completes the
    // achievement checked at the end.
    profile.spawnLevels = {1, 3, 3, 3, 3, 3};
    openShop(profile);
    openTab(ShopTab::Souls);
    const auto listing = [this](std::string_view souls) {
        return formatted("%s : %s", game.text("spawn_possible1"), souls);
    };
    const auto name = [this](int kind) { return game.text(formatted("soul_name_%d", kind)); };
    EXPECT_TRUE(game.showsLabel(listing(name(4) + "(35)"))) << game.describeScreen();
    game.press("soul_a.png");
    // A line below its top level shows each cost now and after the purchase, such as 20 → 17; at
    // the top only the 17 is left.
    EXPECT_TRUE(game.showsLabel(listing(name(0) + "(20 → 17), " + name(3) + "(35 → 30)")));

    game.tap(kBuyLine);
    EXPECT_TRUE(game.showsLabel(listing(name(0) + "(17), " + name(3) + "(30)")));
    EXPECT_TRUE(game.savedProfile().achievements[rules::AchieveSpawnLevels].claimed());
    EXPECT_EQ(game.savedProfile().gems, 10);
}

TEST_F(GoodsTest, TheLastTenthLevelBringsOutTheSeventhElement) {
    SavedProfile profile = customer(32'000);
    profile.heroLevel = 80;
    // The sixth element is the only one of the first six short of 10, so its next level brings out
    // the seventh.
    profile.elementLevels = {10, 10, 10, 10, 10, 9, 0};
    openShop(profile);
    openTab(ShopTab::Souls);
    game.press("soul_f1.png");
    game.tap(kBuyElement);
    // Comes during the show that follows the last level and must not count: the sixth element ends
    // at 10, not 11.
    game.tap(kBuyElement);
    EXPECT_TRUE(game.heard("snd_upgrade_special.mp3"));
    EXPECT_TRUE(game.savedProfile().achievements[rules::AchieveElementLevels].claimed());
    openTab(ShopTab::Items);
    EXPECT_EQ(shop().currentTab, ShopTab::Souls);

    game.wait(6);
    game.shot("shop_zintar");
    // No emblem is pressed first: the show leaves the seventh element selected, so this tap raises
    // it from 0 to 1.
    game.tap(kBuyElement);
    game.wait(0.5f);
    game.press("soul_a1.png");
    game.tap(kBuyElement);
    EXPECT_EQ(game.savedProfile().elementLevels, (std::array{11, 10, 10, 10, 10, 10, 1}));
    EXPECT_EQ(game.savedProfile().gold, 0);
}

TEST_F(GoodsTest, AnElementEndsAtLevelFortyAndSaysSo) {
    SavedProfile profile = customer(400'000);
    profile.elementLevels = {39, 12, 20, 25, 30, 35, 10};
    openShop(profile);
    openTab(ShopTab::Souls);
    game.tap(kBuyElement);
    // The element is at 40 after the first tap, so this one must take nothing: 400,000 less
    // 255,000 makes 145,000 for the one level.
    game.tap(kBuyElement);
    game.wait(2);
    game.shot("shop_level_40");
    EXPECT_TRUE(game.showsLabel("40"));
    EXPECT_EQ(game.savedProfile().gold, 255'000);
    for (const char* emblem :
         {"soul_b1.png", "soul_c1.png", "soul_d1.png", "soul_e1.png", "soul_f1.png", "soul_g1.png"}) {
        game.press(emblem);
        EXPECT_TRUE(game.showsPicture("gold.png")) << "it can still be raised: " << emblem;
    }
}

TEST_F(GoodsTest, AnElementsNameStaysBetweenTheCornersThatMarkItsTileInEveryLanguage) {
    constexpr float kOpening = 98.5f / 124;  // The share of the marker's width that its corners leave open.
    const char* const kNames[] = {"critical", "combo", "splash", "intangle", "weak", "poison", "zintar"};
    SavedProfile profile = customer();
    // With the first six at 10 the seventh element has its tile as well.
    profile.elementLevels = {10, 10, 10, 10, 10, 10, 0};
    for (const rules::Language& language : rules::kLanguages) {
        game.options.game.deviceLanguage = language.deviceLanguage;
        openShop(profile);
        openTab(ShopTab::Souls);
        for (int element = 0; element < 7; ++element) {
            game.press(elementEmblemName(element));
            game.wait(0.3f);
            const std::string name = game.text(kNames[element]);
            const std::vector<TextLabel*> labels = game.findAll<TextLabel>();
            const auto label = std::ranges::find(labels, name, &TextLabel::text);
            ASSERT_NE(label, labels.end()) << name;
            const Sprite* marker = nullptr;
            for (const Sprite* sprite : game.findAll<Sprite>()) {
                const bool isMarker = sprite->picture() && sprite->picture()->name == "soul_st.png";
                if (isMarker && std::abs(drive::centerOf(*sprite).x - drive::centerOf(**label).x) < 5) marker = sprite;
            }
            ASSERT_NE(marker, nullptr) << name;
            // Subtracting two converted points removes the position and leaves the width on
            // screen. A marker 124 wide has 49.25 open on each side of its centre.
            const float halfOpening =
                kOpening / 2 * (marker->toScreen({marker->width(), 0}).x - marker->toScreen({}).x);
            const Node& tile = *(*label)->parent();
            // The outline lies outside the label's width and is scaled by the tile, not by the
            // label's own scale, so it is converted separately and added on both sides.
            const float outline = (*label)->outline().width * (tile.toScreen({1, 0}).x - tile.toScreen({}).x);
            const float left = (*label)->toScreen({}).x - outline;
            const float right = (*label)->toScreen({(*label)->width(), 0}).x + outline;
            EXPECT_GE(left, drive::centerOf(*marker).x - halfOpening) << language.code << ": " << name;
            EXPECT_LE(right, drive::centerOf(*marker).x + halfOpening) << language.code << ": " << name;
        }
        game.shot(formatted("shop_elements_%s", language.code));
    }
}

}  // namespace
}  // namespace game

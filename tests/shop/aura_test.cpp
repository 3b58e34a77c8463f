/*
 * Plays the shop's aura pages by touch, then checks the player in memory, the save file and what
 * the screen shows. Auras are worn or swapped between boxes and slots, drawn for tickets, gold or
 * gems, and mixed in pairs of one grade. Tests open the hero tab with a prepared profile and tap
 * fixed points, so a change of layout has to be carried over to those points. The waits matter as
 * much as the taps, because results appear only as an animation runs. The last test wears and
 * mixes at random and checks that no aura is lost or doubled.
 */
#include <algorithm>
#include <random>

#include "rules/language.h"
#include "shop/aura_widgets.h"
#include "tests/shop/hero_tab_test.h"
#include "tests/support/scripted_server.h"

namespace game {
namespace {

using namespace rules;
using Slots = decltype(SavedProfile::auraSlots);
using Inventory = decltype(SavedProfile::auraInventory);

constexpr AuraId kRangeD = auraIdOf(AuraRange, GradeD);
constexpr AuraId kRangeA = auraIdOf(AuraRange, GradeA);
constexpr AuraId kSlowD = auraIdOf(AuraSlow, GradeD);
constexpr AuraId kManaS = auraIdOf(AuraMana, GradeS);
constexpr AuraId kWeakSS = auraIdOf(AuraWeak, GradeSS);

/// Worn or not, in order of their ids.
std::vector<AuraId> ownedAuras(const SavedProfile& profile) {
    std::vector<AuraId> auras;
    std::ranges::copy_if(profile.auraSlots, std::back_inserter(auras), isAura);
    std::ranges::copy_if(profile.auraInventory, std::back_inserter(auras), isAura);
    // The random test passes these lists to set_difference, which needs both ranges sorted.
    std::ranges::sort(auras);
    return auras;
}

class AuraTest : public HeroTabTest {
protected:
    static constexpr Point kOffers[] = {{90, 140}, {240, 140}, {480, 140}, {795, 140}};
    static constexpr Point kChoices[] = {{330, 343}, {630, 343}};
    static constexpr Point kMix{480, 215};
    static constexpr Point kNowhere{480, 20};

    static Point candidate(int index) { return {314 + 90 * index, 320}; }

    void openWith(Slots slots, Inventory inventory, SavedProfile profile = customer()) {
        profile.auraSlots = slots;
        profile.auraInventory = inventory;
        openHeroTab(profile);
    }

    void choose(int choice, int index) {
        game.tap(kChoices[choice]);
        game.tap(candidate(index));
    }

    void closeResult() {
        game.wait(1.1f);
        game.tap(kNowhere);
        // A failed assertion leaves only this helper, not the calling test; a loop that should
        // stop on it must look at HasFailure() itself.
        ASSERT_FALSE(game.shows("AuraAnimation"));
    }
};

TEST_F(AuraTest, AurasAreWornSwappedAndTakenOffFromEitherEnd) {
    openWith({0, 0}, {kRangeD, kSlowD, kRangeA});
    game.tap(box(2));
    game.wait(0.25f);
    game.shot("aura_box_selected");
    EXPECT_TRUE(game.showsLabel(text("circle_2s") + "40%" + text("circle_2ss")));
    game.tap(kSlots[0]);
    game.tap(box(1));
    game.tap(kSlots[1]);
    EXPECT_EQ(game.savedProfile().auraSlots, (Slots{kRangeA, kSlowD}));

    // Box 0 holds a range aura and so does the first slot, so the second slot refuses it. The
    // selection outlives the warning: the next tap on the first slot swaps the two without
    // selecting the box again.
    game.tap(box(0));
    game.tap(kSlots[1]);
    answer("warning_sameaura", "confirm");
    game.tap(kSlots[0]);
    EXPECT_EQ(game.savedProfile().auraSlots, (Slots{kRangeD, kSlowD}));

    game.tap(kSlots[1]);
    game.wait(0.25f);
    game.shot("aura_slot_selected");
    game.tap(box(0));
    answer("warning_sameaura", "confirm");
    // The aura lands in the very box tapped, not in the first empty one, so boxes 1 and 2 stay
    // empty before it.
    game.tap(box(3));
    EXPECT_EQ(game.savedProfile().auraSlots, (Slots{kRangeD, 0}));
    EXPECT_EQ(game.savedProfile().auraInventory, (Inventory{kRangeA, 0, 0, kSlowD}));
}

TEST_F(AuraTest, TheDetailsCoverTheStatButtonUntilTheSelectionEnds) {
    openWith({0, 0}, {kRangeD}, customer(400));
    game.tap(box(0));
    game.tap(kBuyStat[HeroStatAura]);
    EXPECT_EQ(player().gold, 400);

    game.tap(box(0));
    // The drag ends the selection, so the slot tap wears nothing, and the same button that did
    // nothing before now takes the 400 gold.
    game.drag(box(3), box(1));
    game.tap(kSlots[0]);
    EXPECT_EQ(player().auraSlots[0], kNoAura);
    game.tap(kBuyStat[HeroStatAura]);
    EXPECT_EQ(player().gold, 0);
}

TEST_F(AuraTest, TheSecondSlotCostsThirtyGems) {
    for (const int gems : {29, 30}) {
        openWith({0, kLockedAuraSlot}, {}, customer(0, gems));
        game.tap(kSlots[1]);
        game.wait(0.4f);
        game.shot("aura_unlock");
        pressKey("confirm");
        EXPECT_EQ(game.showsText("warning_gem"), gems == 29);
        EXPECT_EQ(game.showsPicture("lock.png"), gems == 29);
        EXPECT_EQ(game.savedProfile().auraSlots[1], gems == 29 ? kLockedAuraSlot : kNoAura);
        // 29 % 30 leaves 29, a refusal that costs nothing; 30 % 30 leaves 0, the full price.
        EXPECT_EQ(game.savedProfile().gems, gems % 30);
    }
}

TEST_F(AuraTest, WhatEachDrawGivesReadsNearlyAsLargeInEveryLanguage) {
    constexpr float kSmallest = 21;
    constexpr float kRoom = 270;
    for (const Language& language : kLanguages) {
        game.options.game.deviceLanguage = language.deviceLanguage;
        openHeroTab(customer());
        pressKey("aura_make");
        for (int card = 0; card < 3; ++card) {
            const std::string detail = game.text(formatted("gamble_%ds", card));
            const std::vector<TextLabel*> labels = game.findAll<TextLabel>();
            const auto label = std::ranges::find(labels, detail, &TextLabel::text);
            ASSERT_NE(label, labels.end()) << detail;
            // A label may be drawn smaller than its font size, so size and width are taken after
            // scaling: size 28 at a scale of 0.75 is exactly 21 and just passes.
            EXPECT_GE((*label)->fontSize() * (*label)->scaleY(), kSmallest) << detail;
            EXPECT_LE((*label)->width() * (*label)->scaleX(), kRoom) << detail;
        }
    }
}

TEST_F(AuraTest, EachOfferTakesItsPriceOnceAndRefusesOneShort) {
    const struct {
        int SavedProfile::*purse;
        int price;
        const char* warning;
    } offers[] = {{&SavedProfile::tickets, 5, "warning_ticket"},
                  {&SavedProfile::gold, 1900, "warning_gold"},
                  {&SavedProfile::gems, 5, "warning_gem"},
                  {&SavedProfile::gems, 20, "warning_gem"}};
    for (int i = 0; i < std::ssize(offers); ++i) {
        const auto [purse, price, warning] = offers[i];
        SavedProfile profile = customer();
        profile.*purse = price - 1;
        openHeroTab(profile);
        pressKey("aura_make");
        game.tap(kOffers[i]);
        answer(warning, "confirm");
        EXPECT_EQ(player().*purse, price - 1);

        profile.*purse = price;
        openHeroTab(profile);
        pressKey("aura_make");
        game.shot("aura_making");
        game.tap(kOffers[i]);
        // A hurried second tap must start nothing: the purse held exactly one price and has to
        // stay at 0.
        game.tap(kOffers[i]);
        EXPECT_EQ(player().*purse, 0);
        game.wait(1.2f);
        game.shot("aura_whirl");
        // 1.2 seconds in, a tap ends the whirl early for the first two offers. The gem offers run
        // on and show their result by 4.2 seconds.
        game.tap(kNowhere);
        EXPECT_EQ(game.showsText("gamble_result"), i < 2) << "only tickets and gold may be hurried";
        game.wait(3);
        EXPECT_TRUE(game.showsText("gamble_result"));
        EXPECT_EQ(game.savedProfile(), static_cast<SavedProfile&>(player()));
        closeResult();
    }
}

TEST_F(AuraTest, EveryDrawGivesOnePrizeUntilTheBoxesAreFull) {
    SavedProfile profile = customer();
    profile.tickets = 1000;
    Inventory inventory;
    inventory.fill(kRangeD);
    inventory[3] = inventory[7] = inventory[8] = inventory[19] = kNoAura;
    openWith({0, 0}, inventory, profile);
    pressKey("aura_make");
    const auto itemCount = [](const SavedProfile& p) {
        int count = 0;
        for (const ItemCounts& list : {p.campaignItems, p.survivalItems, p.puzzleItems}) {
            for (const int items : list) count += items;
        }
        return count;
    };

    // 1000 tickets pay for 200 draws. Should they run out before the four empty boxes are filled,
    // the ticket check fails and HasFailure() ends the loop.
    while (hasEmptyAuraBox(player()) && !HasFailure()) {
        const SavedProfile before = game.savedProfile();
        game.tap(kOffers[0]);
        game.wait(1.1f);
        game.tap(kNowhere);
        const SavedProfile after = game.savedProfile();
        const int auras = static_cast<int>(ownedAuras(after).size() - ownedAuras(before).size());
        const int items = itemCount(after) - itemCount(before);
        EXPECT_EQ(auras + items + (after.gold > before.gold), 1);
        EXPECT_EQ(after.tickets, before.tickets - 5);
        game.wait(0.3f);
        game.shot(auras ? "aura_prize" : items ? "aura_prize_item" : "aura_prize_gold");
        closeResult();
    }
    const int tickets = player().tickets;
    // With every box full the draw is refused before payment, even though its prize could have
    // been an item or gold.
    game.tap(kOffers[0]);
    answer("warning_aura", "confirm");
    EXPECT_EQ(player().tickets, tickets);
}

TEST_F(AuraTest, TheUploadCountsOnlyWhenItArrivesAndTheResultComesEitherWay) {
    for (const bool hasServer : {false, true}) {
        game.options.game.useStandInServer = hasServer;
        openWith({0, 0}, {}, customer(0, 5));
        player().loggedIn = player().uploadPending = true;
        player().facebookId = player().playerName;
        pressKey("aura_make");
        game.tap(kOffers[2]);
        game.wait(1);
        EXPECT_EQ(player().uploadPending, !hasServer);
        game.wait(3.2f);
        // Without a server the payment and the aura still reach the save file, so a failed upload
        // does not cost the player the draw.
        EXPECT_EQ(game.savedProfile().gems, 0);
        EXPECT_EQ(ownedAuras(game.savedProfile()).size(), 1u);
    }
}

TEST_F(AuraTest, ASlowServerHoldsTheResultBackAgainstTimeAndTaps) {
    ScriptedServer server([](const ScriptedServer::Request& request) {
        return ScriptedServer::Reply{.held = request.target.find("set_gamedata") != std::string::npos};
    });
    game.options.game.config.serverUrl = server.url();
    game.options.game.config.caFile = server.caFile();
    openWith({0, 0}, {}, customer(1900));
    player().loggedIn = true;
    pressKey("aura_make");
    // The upload cannot end before release(), which comes later in this same test, so the steps in
    // between must not wait for it.
    game.setWaitsForBackground(false);
    // A gold offer, which a tap could otherwise hurry, and 5 seconds are longer than an
    // undisturbed draw takes; only the held reply keeps the result back.
    game.tap(kOffers[1]);
    game.wait(5);
    game.tap(kNowhere);
    EXPECT_TRUE(game.showsLabel(text("gambling")));

    server.release();
    game.setWaitsForBackground(true);
    game.wait(0.2f);
    EXPECT_TRUE(game.showsLabel(text("gamble_result")));
}

TEST_F(AuraTest, NothingCanBePaidForWhileTheBackKeyLeavesTheShop) {
    openHeroTab(customer(0, 5));
    pressKey("aura_make");
    game.press("help_button.png");
    EXPECT_TRUE(game.showsPicture("tuto_aura.png"));
    game.tap(kNowhere);
    game.back();
    // The 5 gems would pay for this offer exactly, so only the shop's closing keeps them in the
    // purse.
    game.tap(kOffers[2]);
    game.waitFor("WorldScene");
    EXPECT_EQ(player().gems, 5);
}

TEST_F(AuraTest, MixingGoesOnWithTheFirstAuraButNotPastTheBestGrade) {
    // Of the four auras the SS is not offered for mixing, so the picker shows three: the D and
    // both S. candidate(2) is then the S from box 4.
    openWith({0, 0}, {kWeakSS, kRangeD, kManaS, 0, kManaS});
    pressKey("aura_mix");
    game.shot("aura_mix_empty");
    game.tap(kChoices[0]);
    game.shot("aura_picker");
    EXPECT_EQ(game.find<AuraStrip>()->boxes.size(), 3u);
    game.tap(candidate(2));

    // One mix of two S in fifty succeeds, so the partner is replaced until one does.
    for (int tries = 0;
         std::ranges::count_if(player().auraInventory, [](AuraId a) { return auraGradeOf(a) == GradeSS; }) < 2;
         ++tries) {
        // At one chance in fifty, 400 failures in a row have a probability of 0.98 to the power of
        // 400, about 0.0003.
        ASSERT_LT(tries, 400);
        // A failed mix uses up one S. The survivor remains the first choice, so only a new partner
        // is put in, and choose() below sets just the second place.
        if (tries > 0) player().auraInventory[3] = kManaS;
        choose(1, 0);
        if (tries == 0) game.shot("aura_mix_ready");
        game.tap(kMix);
        game.wait(4.3f);
        if (tries == 0) game.shot("aura_mix_result");
        ASSERT_EQ(ownedAuras(game.savedProfile()).size(), 3u);
        if (game.showsText("mix_success")) game.shot("aura_mix_success");
        closeResult();
    }
    game.shot("aura_mix_best");
    const Inventory afterwards = player().auraInventory;
    // Two SS are now in the boxes and the first choice is still set, yet no mix may start and no
    // aura may be used up.
    choose(1, 0);
    game.tap(kMix);
    EXPECT_FALSE(game.shows("AuraAnimation"));
    EXPECT_EQ(player().auraInventory, afterwards);
}

TEST_F(AuraTest, TheLastBoxCanBeScrolledToInTheInventoryAndInThePicker) {
    Inventory inventory;
    inventory.fill(kRangeD);
    // The only S, so picking any box but the last would give a different aura and be noticed.
    inventory.back() = kManaS;
    openWith({0, 0}, inventory);
    const auto scrollToEnd = [this](Point right) {
        for (int swipe = 0; swipe < 5; ++swipe) game.drag(right, right - Point{330, 0});
        game.wait(2);
    };
    pressKey("aura_mix");
    game.tap(kChoices[0]);
    scrollToEnd({646, 320});
    game.tap({646, 320});
    game.tap(kChoices[1]);
    EXPECT_TRUE(game.find<AuraStrip>()->boxes.empty()) << "the only S has no partner";
    game.press("cancel_s.png");
    game.press("cancel.png");

    scrollToEnd({873, 288});
    game.tap({873, 288});
    game.tap(kSlots[0]);
    EXPECT_EQ(game.savedProfile().auraSlots[0], kManaS);
}

TEST_F(AuraTest, NoOrderOfTouchesLosesOrDuplicatesAnAura) {
    // Left at its default seed, the generator gives the same moves on every run, so a failure
    // comes back at the same step.
    std::mt19937 generator;
    const auto roll = [&](int sides) { return static_cast<int>(generator() % sides); };
    Inventory inventory;
    for (AuraId& aura : inventory) aura = roll(6) == 0 ? kNoAura : auraIdOf(roll(kAuraTypeCount), roll(2));
    openWith({0, 0}, inventory);
    const Point places[] = {box(0),       box(1), box(2), box(3),    kSlots[0],  kSlots[1],  kChoices[0], kChoices[1],
                            candidate(1), kMix,   kMix,   {814, 83}, {855, 535}, {701, 395}, {480, 265}};
    const auto anywhere = [&] { return places[roll(std::ssize(places))]; };

    std::vector<AuraId> owned = ownedAuras(player());
    int mixes = 0;
    int exchanges = 0;
    for (int step = 0; step < 2500; ++step) {
        const Slots worn = player().auraSlots;
        const Point place = anywhere();
        if (const int gesture = roll(10); gesture == 0) {
            game.drag(place, anywhere(), 3);
        } else if (gesture == 1) {
            game.down(place, 1);
            game.tap(anywhere());
            game.up(place, 1);
        } else {
            game.tap(place);
        }
        // An open window could take the touches that follow, so it is dismissed at once.
        if (game.shows("ExchangeWindow")) game.press("cancel.png");
        if (game.shows("ToastBox")) answer("warning_sameaura", "confirm");
        const Slots now = player().auraSlots;
        exchanges += now != worn;
        ASSERT_FALSE(isAura(now[0]) && isAura(now[1]) && auraTypeOf(now[0]) == auraTypeOf(now[1]));
        // Holds also for the step that starts a mix: the player's auras may change only while the
        // animation runs, and owned is brought up to date after that.
        ASSERT_EQ(ownedAuras(player()), owned) << "step " << step;
        if (!game.shows("AuraAnimation")) continue;

        // Two of one grade go in; one of them, or one of the next grade, comes out.
        game.wait(4.1f);
        const std::vector<AuraId> left = ownedAuras(game.savedProfile());
        std::vector<AuraId> gone, gained;
        std::ranges::set_difference(owned, left, std::back_inserter(gone));
        std::ranges::set_difference(left, owned, std::back_inserter(gained));
        ASSERT_EQ(gained.size(), game.showsText("mix_success") ? 1u : 0u);
        // A success takes two auras and gives one; a failure takes one and gives none. Duplicates
        // count in set_difference, so three equal auras against two leave one.
        ASSERT_EQ(gone.size(), gained.size() + 1);
        for (const AuraId aura : gone) ASSERT_TRUE(gained.empty() || auraGradeOf(aura) + 1 == auraGradeOf(gained[0]));
        // After a mix the boxes are closed up, with no empty one before an aura.
        ASSERT_TRUE(std::ranges::is_partitioned(player().auraInventory, isAura));
        owned = left;
        ++mixes;
        closeResult();
    }
    EXPECT_EQ(game.savedProfile(), static_cast<SavedProfile&>(player()));
    // Keeps the test from passing idly: the random touches must really have mixed and exchanged.
    EXPECT_GE(mixes, 3) << game.describeScreen();
    EXPECT_GE(exchanges, 10);
}

}  // namespace
}  // namespace game

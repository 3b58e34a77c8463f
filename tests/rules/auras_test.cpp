/*
 * Checks how a hero id changes when a hero is chosen, what auras are worth, how often each gamble
 * prize comes up and what a mix does to the inventory. The rules take their dice as a parameter,
 * which lets each test pick its kind of chance. The odds are measured over many rolls of a seeded
 * generator, so the draws repeat from run to run, while the mix gets two fixed rolls.
 */
#include "rules/auras.h"

#include <gtest/gtest.h>

#include <map>

#include "rules/hero_shop.h"
#include "tests/rules/dice.h"

namespace rules {
namespace {

TEST(HeroShop, TheHeroIdRemembersEveryHeroThatWasBought) {
    // The last digit is the hero in use and the tens digit the set that is owned: 0 for that hero
    // alone, 1 for heroes 0 and 1, 2 for 0 and 2, 3 for 1 and 2, 4 for all three. From 31,
    // choosing 0 buys the missing hero and gives 40, while choosing 2 only switches to 32.
    const struct {
        int heroId, chosen;
        bool wasOwned;
        int after;
    } cases[] = {
        {0, 1, false, 11},  {1, 0, false, 10}, {0, 2, false, 22},  {2, 1, false, 31},
        {31, 0, false, 40}, {31, 2, true, 32}, {11, 2, false, 42}, {20, 1, false, 41},
        {22, 0, true, 20},  {42, 1, true, 41}, {1, 1, true, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ownsHero(c.heroId, c.chosen), c.wasOwned) << c.heroId << " " << c.chosen;
        EXPECT_EQ(heroIdAfterChoosing(c.heroId, c.chosen), c.after) << c.heroId << " " << c.chosen;
    }
}

TEST(Auras, FiguresAreWholePercentagesOrMana) {
    EXPECT_EQ(auraFigure(auraIdOf(AuraDamage, GradeA)), 40);
    EXPECT_EQ(auraFigure(auraIdOf(AuraSlow, GradeD)), 10);
    EXPECT_EQ(auraFigure(auraIdOf(AuraHeroDamage, GradeSS)), 6);
    EXPECT_EQ(auraFigure(auraIdOf(AuraMana, GradeC)), 1.5f);
}

TEST(Auras, EachOfferPaysOutAtItsOdds) {
    using Shares = std::map<std::string, double>;
    const Shares lucky = {{"D", 16},   {"C", 4},    {"list 1", 8}, {"list 2", 16}, {"list 3", 16},
                          {"500", 32}, {"1500", 6}, {"4000", 1.6}, {"10000", 0.4}};
    const std::pair<GambleKind, Shares> cases[] = {
        {GambleKind::Tickets, lucky},
        {GambleKind::Gold, lucky},
        {GambleKind::FewGems, {{"C", 50}, {"B", 40}, {"A", 10}}},
        {GambleKind::ManyGems, {{"B", 50}, {"A", 40}, {"S", 10}}},
    };
    const Dice roll = fairDice();
    constexpr int kDraws = 100'000;
    for (const auto& [kind, expected] : cases) {
        Shares shares;
        for (int draw = 0; draw < kDraws; ++draw) {
            const GamblePrize prize = rollGamble(kind, roll);
            std::string name;
            if (const auto* aura = std::get_if<AuraId>(&prize)) name = auraGradeLetter(auraGradeOf(*aura));
            if (const auto* item = std::get_if<ItemId>(&prize))
                name = "list " + std::to_string(static_cast<int>(item->list));
            if (const auto* gold = std::get_if<GoldPrize>(&prize)) name = std::to_string(gold->amount);
            shares[name] += 100.0 / kDraws;
        }
        // Must come before the loop below, whose shares[name] would insert a missing prize. It
        // also catches a 10000 that never turns up, since 0 is within 0.5 of its share of 0.4.
        EXPECT_EQ(shares.size(), expected.size());
        for (const auto& [name, share] : expected) EXPECT_NEAR(shares[name], share, 0.5) << name;
    }
}

TEST(Auras, AMixUsesUpTheSecondClosesTheGapsAndFollowsTheFirst) {
    const AuraId first = auraIdOf(AuraWeak, GradeC);
    const AuraId second = auraIdOf(AuraSlow, GradeC);
    const AuraId best = auraIdOf(AuraMana, GradeSS);
    // The first roll decides: 49 succeeds and gives the type of the second roll one grade higher,
    // 50 fails and leaves the first aura as it was.
    for (const auto& [luck, result] : {std::pair{49, auraIdOf(AuraRange, GradeB)}, {50, first}}) {
        SavedProfile profile;
        profile.auraInventory = {0, best, second, 0, first, 0, 0, best};
        EXPECT_EQ(mixCandidates(profile), (std::vector{2, 4}));
        EXPECT_EQ(mixCandidates(profile, 4), std::vector{2});
        EXPECT_TRUE(mixCandidates(profile, 1).empty());

        const AuraMix mix = mixAuras(profile, 4, 2, loaded({luck, AuraRange}));
        EXPECT_EQ(mix.succeeded, result != first);
        // The first aura moves from box 4 to box 1, because the second is gone and the zeros
        // before it are closed up.
        EXPECT_EQ(mix.box, 1);
        EXPECT_EQ(profile.auraInventory, (decltype(profile.auraInventory){best, result, best}));
    }
}

}  // namespace
}  // namespace rules

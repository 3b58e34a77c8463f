/*
 * Spends a profile's tickets, gems and gold greedily, changing the profile in place. Auras come
 * first; then goShopping lists what is on offer, takes the entry with the most worth per gold and
 * lists again, until the best one costs more than the gold left or nothing is on offer. The add
 * functions only build that list: each entry pairs a price and a fixed guess of worth with a
 * closure that applies the purchase, and goShopping deducts the price before calling it.
 */
#include "soak/shopper.h"

#include <algorithm>
#include <functional>
#include <span>

#include "rules/auras.h"
#include "rules/hero_shop.h"
#include "rules/shop.h"
#include "rules/soul_chart.h"

namespace soak {

using namespace rules;

namespace {

struct Offer {
    int price;
    /// A guess at the percent that it adds to the strength of the army.
    float worth;
    // Refers to the profile, in most cases with the level seen when the offer was made, so an
    // offer is stale once it has been taken.
    std::function<void()> take;
};

/// It pays to specialise, and the bot does best with splash and combo souls. The summon lines are in the same order.
constexpr float kWorthOfElement[] = {1.5f, 2.5f, 5, 0.7f, 0.7f, 0.7f, 4};

using Offers = std::vector<Offer>;

void addHeroStats(Profile& profile, Offers& offers) {
    constexpr float kWorth[kHeroStatCount] = {1, 4, 14};
    for (int stat = 0; stat < kHeroStatCount; ++stat) {
        const int level = profile.heroStats[stat];
        if (const auto price = heroStatPrice(level))
            offers.push_back({*price, kWorth[stat], [&profile, stat, level] { profile.setHeroStat(stat, level + 1); }});
    }
}

/// The bot lives on the pure lines, their fusions and the mana producer.
float worthOfSoul(SoulKind kind) {
    // Both range tests are half-open and rely on the kinds of a group being numbered without gaps.
    const bool isPure = kind >= elementSoul(0, 4) && kind < elementSoul(0, 5);
    const bool isPureFusion = (kind >= kFirstFusion && kind < kFirstFusion + 3) || kind == kZintarSoul;
    return isPureFusion ? 15 : isPure || kind == kManaProducer ? 8 : 1.5f;
}

void addSouls(Profile& profile, Offers& offers) {
    const SoulChart chart = SoulChart::of(profile);
    const auto isRegistered = [&](SoulKind kind) { return chart.state(kind) == SoulChartState::Registered; };
    for (SoulKind kind = kFirstRegistrable; kind < kFirstRegistrable + kRegistrableCount; ++kind) {
        if (chart.state(kind) != SoulChartState::Available) continue;
        // A kind without prerequisites passes, since all_of is true for an empty list.
        if (!std::ranges::all_of(registerPrerequisites(kind), isRegistered)) continue;
        offers.push_back(
            {registerGoldCost(kind), worthOfSoul(kind), [&profile, kind] { (void)registerSoul(profile, kind); }});
    }
}

void addSummonLines(Profile& profile, Offers& offers) {
    for (int line = 0; line < kSummonLineCount; ++line) {
        // A reference, so that the closure raises the profile's own entry; it stays valid after
        // the loop has moved on.
        int& level = profile.spawnLevels[line];
        const auto price = spawnPrice(line, level);
        if (price && !listedSummons(profile, line).empty())
            offers.push_back({*price, kWorthOfElement[line] * 2, [&level] { level = nextSpawnLevel(level); }});
    }
}

void addElements(Profile& profile, Offers& offers) {
    const bool hasZintar = isZintarUnlocked(profile);
    // The flag counts as 0 or 1, so unlocking Zintar adds one more element, with the index
    // kElementCount.
    for (int element = 0; element < kElementCount + hasZintar; ++element) {
        const int level = profile.elementLevels[element];
        const auto raise = [&profile, element, level] { profile.setElementUpgrade(element, level + 1); };
        if (const auto price = elementPrice(element, level, hasZintar))
            offers.push_back({*price, kWorthOfElement[element], raise});
    }
}

Offers offersFor(Profile& profile) {
    Offers offers;
    addHeroStats(profile, offers);
    if (!isTabLocked(ShopTab::SoulChart, profile.frontier())) addSouls(profile, offers);
    if (!isTabLocked(ShopTab::Souls, profile.frontier())) {
        addSummonLines(profile, offers);
        addElements(profile, offers);
    }
    return offers;
}

float worthOf(AuraId aura) {
    if (!isAura(aura)) return 0;
    const AuraType type = auraTypeOf(aura);
    return type == AuraMana || type == AuraHeroDamage ? 0 : auraFigure(aura);
}

/// An aura that is no better than the worn ones is thrown away.
void takeAura(Profile& profile, AuraId aura) {
    // A worn aura of the same type is the only candidate for replacement; otherwise the weakest
    // open slot is. With 30 and 12 worn, a 20 of a third type replaces the 12, but a 20 of the
    // first type is measured against the 30 and dropped, so this never puts one type in both
    // slots. Equal worth keeps the worn aura.
    const auto isSameType = [aura](AuraId worn) { return isAura(worn) && auraTypeOf(worn) == auraTypeOf(aura); };
    const auto slots = std::span(profile.auraSlots).first(profile.auraSlots[1] == kLockedAuraSlot ? 1 : 2);
    auto slot = std::ranges::find_if(slots, isSameType);
    if (slot == slots.end()) slot = std::ranges::min_element(slots, {}, worthOf);
    if (worthOf(aura) > worthOf(*slot)) *slot = aura;
}

void gamble(Profile& profile, GambleKind kind, const Dice& roll) {
    while (canAffordGamble(profile, kind)) {
        payForGamble(profile, kind);
        const GamblePrize prize = rollGamble(kind, roll);
        if (const auto* aura = std::get_if<AuraId>(&prize)) takeAura(profile, *aura);
        if (const auto* item = std::get_if<ItemId>(&prize)) addItem(profile, *item);
        if (const auto* gold = std::get_if<GoldPrize>(&prize)) profile.addGold(gold->amount);
    }
}

/// Once there is one good aura, the gems are saved for the second slot.
void makeAuras(Profile& profile, const Dice& roll) {
    constexpr float kGoodAura = 25;
    gamble(profile, GambleKind::Tickets, roll);
    // Tested after the tickets are spent, since they may just have brought the good aura.
    // Returning early keeps the gems for a later visit; once the slot is open, what remains is
    // gambled.
    if (profile.auraSlots[1] == kLockedAuraSlot && worthOf(profile.auraSlots[0]) >= kGoodAura) {
        if (profile.gems < kAuraSlotPrice) return;
        profile.addGems(-kAuraSlotPrice);
        profile.auraSlots[1] = kNoAura;
    }
    gamble(profile, GambleKind::FewGems, roll);
}

}  // namespace

int goShopping(Profile& profile, const Dice& roll) {
    makeAuras(profile, roll);
    profile.setHeroAuraStat();

    // Taken after the gambling, so gold won there does not distort the sum returned.
    const int purse = profile.gold;
    for (Offers offers = offersFor(profile); !offers.empty(); offers = offersFor(profile)) {
        const Offer& best = *std::ranges::max_element(offers, {}, [](const Offer& it) { return it.worth / it.price; });
        // Cheaper offers are not tried instead, so the gold is saved for the best one. With 500
        // gold, a worth of 14 for 700 (0.02 per gold) beats a worth of 1 for 100 (0.01), and
        // nothing is bought.
        if (best.price > profile.gold) break;
        profile.addGold(-best.price);
        best.take();
    }
    return purse - profile.gold;
}

}  // namespace soak

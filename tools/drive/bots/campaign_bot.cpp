#include "drive/bots/campaign_bot.h"

#include "app/player.h"
#include "battle/menu_layer.h"

namespace drive {

using namespace game;

namespace {

/// How far ahead the bot plans its spending.
constexpr float kHorizonSeconds = 45;
constexpr float kMixSeconds = 0.6f;

int priceOf(int button) {
    return rules::summonOffer(player(), button)->mana;
}

}  // namespace

void CampaignBot::takeTurn() {
    // A story is being told over the field.
    if (field->isPaused) {
        driver.tap(kScreenCenter);
        return;
    }
    useSkill();
    collectLoot();
    buildArmy();
    postSoul();
}

void CampaignBot::buildArmy() {
    const std::map<rules::SoulKind, int> buttons = openButtons();
    const float manaPerSecond = 2 / player().manaPeriod;
    ArmyOptions options{
        .army = army(), .mixes = field->openSouls, .budget = controls->mana + manaPerSecond * kHorizonSeconds};
    for (const auto& [kind, button] : buttons) options.prices[kind] = priceOf(button);

    const ArmyPlan plan = planArmy(options);
    if (!plan.readyMixes.empty()) {
        mix(plan.readyMixes.front());
        driver.wait(kMixSeconds);
    } else if (!plan.summons.empty() && controls->canSummon) {
        const int button = buttons.at(plan.summons.front());
        if (controls->mana < static_cast<float>(priceOf(button))) return;
        deselect();
        driver.tap(*controls->summonSlots[button].button);
    }
}

std::map<rules::SoulKind, int> CampaignBot::openButtons() const {
    std::map<rules::SoulKind, int> buttons;
    for (int button = 0; button < rules::kSummonButtonCount; ++button) {
        const auto offer = rules::summonOffer(player(), button);
        if (offer && offer->mana <= player().maxMana && controls->summonSlots[button].button->isEnabled())
            buttons.emplace(offer->kind, button);
    }
    return buttons;
}

}  // namespace drive

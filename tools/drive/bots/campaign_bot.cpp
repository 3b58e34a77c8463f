#include "drive/bots/campaign_bot.h"

#include <algorithm>

#include "app/player.h"
#include "battle/enemy.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"

namespace drive {

using namespace game;

namespace {

/// The bot plans its spending this far ahead for each wave that is left, which is about half of the time it takes.
constexpr float kHorizonPerWave = 25;
constexpr float kMixSeconds = 0.6f;

int priceOf(int button) {
    return rules::summonOffer(player(), button)->mana;
}

}  // namespace

void CampaignBot::takeTurn() {
    if (field->isPaused) {
        // Closes the pause window or the chart, or reads on in a story.
        if (!driver.tryPress("cancel_s.png") && !driver.tryPress("cancel.png")) driver.tap(kScreenCenter);
        return;
    }
    const bool isBossDue = field->playedStage().hasBoss() && field->wave == field->waveCount && field->isSpawning;
    if (!isBossDue) useSkill();
    huntBoss();
    collectLoot();
    buildArmy();
    postSoul();
}

/// A boss that gets through ends the stage, so it is marked, and whoever may still move waits for it farther on.
void CampaignBot::huntBoss() {
    const auto found = std::ranges::find_if(field->enemies, [](const Enemy* enemy) { return enemy->isBoss && enemy->isAlive; });
    roadAhead_.clear();
    if (found == field->enemies.end()) return;
    const Ref<Enemy> boss = *found;
    if (field->focusEnemy != boss && reveal(boss->position())) {
        driver.tap(field->toScreen(boss->position()));
        deselect();
    }

    const rules::Path& path = field->pathOf(*boss);
    for (size_t i = boss->pathIndex; i < path.size(); ++i) roadAhead_.push_back(toPoint(path[i]));
    for (const Soul* soul : field->souls) {
        const auto isInRange = [soul](Point point) { return distance(point, soul->aimPoint()) < soul->range + 45; };
        if (std::ranges::none_of(roadAhead_, isInRange)) repost(*soul);
    }
}

std::vector<Point> CampaignBot::roadToGuard() const {
    return roadAhead_.empty() ? road() : roadAhead_;
}

void CampaignBot::buildArmy() {
    const std::map<rules::SoulKind, int> buttons = openButtons();
    const float horizon = kHorizonPerWave * static_cast<float>(field->waveCount - field->wave + 1);
    const float income = horizon * 2 / player().manaPeriod;
    ArmyOptions options{
        .army = army(), .mixes = field->openSouls, .budget = controls->mana + income};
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

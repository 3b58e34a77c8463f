/*
 * Plays one turn of a campaign stage as a fixed series of steps, each of which looks at the field
 * afresh. Windows and story pauses come first and end the turn. The hunt for a boss must run
 * before the items and the posting, because it fills roadAhead_, which lowers the bar for using
 * items and replaces the road that souls are posted along. Building the army asks planArmy for a
 * plan every turn and carries out at most one step of it, so no plan is kept between turns.
 */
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
constexpr int kSoulsBeforeProducer = 2;
constexpr int kStoreWorthAProducer = 120;

// The button must have an offer, as it isn't checked here. Callers pass buttons that openButtons
// has returned.
int priceOf(int button) {
    return rules::summonOffer(player(), button)->mana;
}

}  // namespace

void CampaignBot::takeTurn() {
    if (closeWindow()) return;
    if (field->isPaused) return driver.tap(kScreenCenter);  // Reads on in a story.
    // While the last wave of a boss stage is still coming in, the skill is held back for the boss.
    const bool isBossDue = field->playedStage().hasBoss() && field->wave == field->waveCount && field->isSpawning;
    if (!isBossDue) useSkill();
    huntBoss();
    useItems();
    collectLoot();
    buildArmy();
    postSoul();
}

/// A boss that gets through ends the stage, so it is marked, and whoever may still move waits for it farther on.
void CampaignBot::huntBoss() {
    const auto found =
        std::ranges::find_if(field->enemies, [](const Enemy* enemy) { return enemy->isBoss && enemy->isAlive; });
    // Cleared every turn, so an empty list means that no boss is alive.
    roadAhead_.clear();
    if (found == field->enemies.end()) return;
    const Ref<Enemy> boss = *found;
    // A boss that is already in focus isn't tapped again.
    if (field->focusEnemy != boss && reveal(boss->position())) {
        driver.tap(field->toScreen(boss->position()));
        deselect();
    }

    const rules::Path& path = field->pathOf(*boss);
    for (size_t i = boss->pathIndex; i < path.size(); ++i) roadAhead_.push_back(toPoint(path[i]));
    for (const Soul* soul : field->souls) {
        // A soul that reaches no point ahead of the boss, even with 45 to spare, is handed back to
        // postSoul.
        const auto isInRange = [soul](Point point) { return distance(point, soul->aimPoint()) < soul->range + 45; };
        if (std::ranges::none_of(roadAhead_, isInRange)) repost(*soul);
    }
}

void CampaignBot::useItems() {
    const auto isThreat = [this](const Enemy* enemy) {
        // Past the middle of its path: with 40 points, from index 21 on. Four such enemies count
        // as trouble, or a single one while a boss is about.
        return enemy->isAlive && enemy->pathIndex * 2 > std::ssize(field->pathOf(*enemy));
    };
    const bool isPressed = std::ranges::count_if(field->enemies, isThreat) >= (roadAhead_.empty() ? 4 : 1);
    const auto useIf = [this](int item, bool isWorthIt) {
        if (!isWorthIt || !controls->hasItem[item]) return;
        deselect();
        (void)driver.tryPress(formatted("item0_%d.png", item));
    };
    useIf(rules::ItemFullMana, controls->mana < static_cast<float>(player().maxMana) / 8);
    useIf(rules::ItemRepair, controls->life <= rules::kFullLife / 2);
    useIf(rules::ItemFatalMode, isPressed);
    useIf(rules::ItemFirestorm, isPressed);
}

std::vector<Point> CampaignBot::roadToGuard() const {
    if (!roadAhead_.empty()) return roadAhead_;
    // Enemies spend less time on fast ground, so only some of its points count.
    std::vector<Point> points = road();
    const rules::MapLayout& map = rules::mapOf(field->playedStage());
    // Drops the fast points whose index divides by 3, so nine fast points in a row count as six.
    std::erase_if(points, [&map, index = -1](Point) mutable { return map.speedAt(++index) > 1 && index % 3 == 0; });
    return points;
}

void CampaignBot::buildArmy() {
    const std::map<rules::SoulKind, int> buttons = openButtons();
    // The current wave counts as well: in wave 8 of 10 three are left, which makes 75. With a mana
    // period of 3 that adds 50 to the budget.
    const float horizon = kHorizonPerWave * static_cast<float>(field->waveCount - field->wave + 1);
    const float income = horizon * 2 / player().manaPeriod;
    ArmyOptions options{.army = army(),
                        .mixes = field->openSouls,
                        .budget = controls->mana + income,
                        .elementLevels = player().elementLevels,
                        .luckyElement = controls->bonusElement};
    for (const auto& [kind, button] : buttons) options.prices[kind] = priceOf(button);

    // It fills half of the store at once and again every 40 seconds, but doesn't shoot.
    const bool hasGuard = std::ssize(options.army) >= kSoulsBeforeProducer || field->wave > 1;
    options.wantsManaProducer = hasGuard && player().maxMana >= kStoreWorthAProducer && field->wave < field->waveCount;

    const ArmyPlan plan = planArmy(options);
    // A ready mix goes before any summon, since it costs no mana.
    if (!plan.readyMixes.empty()) {
        mix(plan.readyMixes.front());
        driver.wait(kMixSeconds);
    } else if (!plan.summons.empty() && controls->canSummon) {
        // The plan summons kinds that have a price, and the prices were filled from these same
        // buttons, so the lookup finds one.
        const int button = buttons.at(plan.summons.front());
        // Waits for the mana rather than buying something cheaper in the meantime.
        if (controls->mana < static_cast<float>(priceOf(button))) return;
        deselect();
        driver.tap(*controls->summonSlots[button].button);
    }
}

std::map<rules::SoulKind, int> CampaignBot::openButtons() const {
    std::map<rules::SoulKind, int> buttons;
    for (int button = 0; button < rules::kSummonButtonCount; ++button) {
        const auto offer = rules::summonOffer(player(), button);
        // An offer above the size of the store could never be paid, and planning for it would hold
        // up everything else.
        if (offer && offer->mana <= player().maxMana && controls->summonSlots[button].button->isEnabled())
            buttons.emplace(offer->kind, button);
    }
    return buttons;
}

}  // namespace drive

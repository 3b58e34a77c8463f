// Where a finger does something else than in the campaign: loot is kept for the result, and souls can be copied.
#include "app/screen.h"
#include "battle/soul.h"
#include "modes/survival_field_layer.h"
#include "modes/survival_menu_layer.h"

namespace game {
namespace {

constexpr rules::Loot kProducedCoin{.value = 100, .size = 4};
constexpr float kFlightSeconds = 0.2f;

}  // namespace

bool SurvivalFieldLayer::wantsTouch(const Touch& touch) {
    // The field takes no touches while the run stands still, whatever the base class would say.
    return !standsStill() && FieldLayer::wantsTouch(touch);
}

void SurvivalFieldLayer::collectDrop(Drop& drop) {
    // The loot counts at once; the flight to the hero is only for show. No gold bonus here, unlike
    // in payDrop.
    pickUp(drop.loot, 0);
    removeGold(drop, moveTo(kFlightSeconds, hero->position()));
}

void SurvivalFieldLayer::payDrop(rules::Loot loot) {
    pickUp(loot, waves.dropGoldBonus());
}

void SurvivalFieldLayer::payProduce(const Soul& producer) {
    if (producer.kind == rules::kManaProducer) {
        // Half an interval less to wait. The timer may go below zero, and summonSouls carries the
        // rest over.
        soulSpawnTimer -= soulSpawnInterval / 2;
    } else {
        // The coin is a real drop that is collected in the same breath, so it flies and counts
        // like one from an enemy.
        collectDrop(*add(make<Drop>(kProducedCoin), {.at = producer.dropPoint(), .z = depth::kDrops}));
    }
}

void SurvivalFieldLayer::pickUp(rules::Loot loot, int goldBonus) {
    if (loot.isGem())
        gemsPicked += loot.value;
    else
        goldPicked = rules::addCurrency(goldPicked, loot.value + goldBonus);
}

void SurvivalFieldLayer::pressSoul(Soul& soul, Point point) {
    // Tapping a summoned soul is an ordinary press, and copy mode stays on for the next tap.
    if (isCopyMode && !soul.isSummoned)
        copySoul(soul);
    else
        FieldLayer::pressSoul(soul, point);
}

void SurvivalFieldLayer::copySoul(const Soul& soul) {
    // The mode ends whether or not the copy succeeds. The item was spent when it was armed, so a
    // refusal has to give it back.
    isCopyMode = false;
    controls().removeCopyBadge();
    if (rules::isCopyable(soul.kind)) {
        showSummoning();
        subSpawnSouls(soul.kind);
    } else {
        playRefusal();
        controls().returnCopyItem();
        showToast(*menuLayer, texts["copy_warning"], texts["confirm"]);
    }
}

}  // namespace game

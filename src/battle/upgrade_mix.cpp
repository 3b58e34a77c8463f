// The mix itself: the ingredients jump into the selected soul, which flashes and comes out as the new kind.
#include <algorithm>

#include "app/screen.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"
#include "battle/upgrade_layer.h"
#include "world/scenario_scene.h"

namespace game {
namespace {

constexpr float kJumpSeconds = 0.4f;
constexpr float kFlashSeconds = 0.2f;
constexpr int kStoryDepth = 100;

/// The stories that greet the first Zintar and the first dragon of a campaign.
struct FirstMixStory {
    rules::SoulKind kind;
    const char* shownSetting;
    int story;
};

constexpr FirstMixStory kFirstMixStories[] = {
    {rules::kZintarSoul, setting::kZintarStoryShown, 13},
    {rules::kDragonSoul, setting::kDragonStoryShown, 14},
};

void tellFirstMixStory(FieldLayer& field, rules::SoulKind kind) {
    for (const FirstMixStory& first : kFirstMixStories) {
        if (first.kind != kind || settings().getBool(first.shownSetting)) continue;
        settings().setBool(first.shownSetting, true);
        settings().flush();
        field.parent()->add(make<ScenarioScene>(first.story, field), {.z = kStoryDepth});
    }
}

/// Every other mix for the mystery soul gives one of its ingredients instead.
rules::SoulKind rollOutcome(rules::SoulKind target) {
    return target == rules::kMysterySoul && randomBelow(2) == 0 ? rules::kManaProducer + randomBelow(3) : target;
}

bool standsOnField(const FieldLayer& field, const Soul* soul) {
    return std::ranges::any_of(field.souls, [soul](const Soul* other) { return other == soul; });
}

}  // namespace

void UpgradeLayer::menuDetailCallback(rules::SoulKind target, bool isAvailable) {
    playEffectIfEnabled("snd_btn_click2.mp3");
    targetKind = target;
    if (isAvailable && !fieldLayer.isGameOver) menuUpgradeCallback();
}

void UpgradeLayer::menuUpgradeCallback() {
    // A soul may have left since the panel was built.
    if (!standsOnField(fieldLayer, soul) || !canMix(targetKind)) {
        playRefusal();
        if (fieldLayer.selectedSoul) return fieldLayer.menuTreeCallback();
        return fieldLayer.closeMixPanel();
    }
    const auto isTarget = [this](const Soul* other) { return other->kind == targetKind; };
    if (rules::isUniqueSoul(targetKind) && std::ranges::any_of(fieldLayer.souls, isTarget)) {
        playRefusal();
        showToast(*parent(), fieldLayer.texts["mix_no"], fieldLayer.texts["confirm"]);
        return;
    }

    playClick();
    outcome = rollOutcome(targetKind);
    FieldLayer::prefetchSoul(outcome);
    fieldLayer.abandonTouch();
    fieldLayer.clearSelection();
    soul->isMixing = true;
    soul->isLocked = true;
    soul->standStill();
    // The panel closes now, and lives on in these steps.
    const Ref<UpgradeLayer> panel = this;
    soul->run(sequence(wait(kJumpSeconds), call([panel] { panel->makeNewSoul(); }), wait(kFlashSeconds),
                       call([panel] { panel->doneMakeNewSoul(); })));
    consumeIngredients();
    fieldLayer.closeMixPanel();
}

void UpgradeLayer::consumeIngredients() {
    bool isSelectedCounted = false;
    for (const rules::SoulKind kind : rules::ingredientsOf(targetKind)) {
        if (kind == soulKind && !std::exchange(isSelectedCounted, true)) continue;
        consume(*partnersOfKind(kind).front());
    }
}

void UpgradeLayer::consume(Soul& ingredient) {
    ingredient.isLocked = true;
    ingredient.standStill();
    fieldLayer.soulElasticAnimation(ingredient);
    fieldLayer.dismissSoul(ingredient);
    ingredient.shadow->run(sequence(moveTo(kJumpSeconds, soul->position()), removeSelf()));
    ingredient.run(sequence(jumpTo(kJumpSeconds, soul->position(), 100), removeSelf()));
}

void UpgradeLayer::makeNewSoul() {
    soul->body->setBlend(Blend::Additive);
    soul->body->setColor(kBlack);
    soul->body->run(tintTo(kFlashSeconds, kWhite));
}

void UpgradeLayer::doneMakeNewSoul() {
    soul->body->stopAllActions();
    // The new sheet is taken before the old one goes, since a special or dark soul shares it with its plain form.
    soul->generate(outcome);
    fieldLayer.removeTextureData(soulKind, true);

    soul->isMixing = false;
    soul->isLocked = false;
    soul->isResting = false;
    fieldLayer.fitSoul(*soul);
    fieldLayer.showMoveMark(*soul);
    soul->startAnimation();
    soul->body->setScale(0.1f);
    soul->body->run(ease(Ease::ElasticOut, scaleTo(0.4f, 1)), Soul::kSpringAction);
    playEffectIfEnabled("snd_mix.mp3");

    if (fieldLayer.upgradeLayer) fieldLayer.menuTreeCallback();
    if (player().gameMode != GameMode::Campaign || fieldLayer.isGameOver) return;
    fieldLayer.menuLayer->noteSoulObtained(soul->kind);
    tellFirstMixStory(fieldLayer, soul->kind);
}

}  // namespace game

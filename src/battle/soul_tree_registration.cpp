// Registering a kind in the shop's chart: the checks, the payment and the celebration.
#include "app/screen.h"
#include "app/ui/result_widgets.h"
#include "app/ui/soul_figure.h"
#include "app/ui/soul_sheets.h"
#include "app/ui/star_burst.h"
#include "battle/soul_tree_layer.h"
#include "rules/recipes.h"

namespace game {
namespace {

using rules::SoulKind;

constexpr int kRegistrationEvent = 4;
// The figure's fade, the white flash, the flare and the star burst all take their timing from this
// value, so changing it moves them together.
constexpr float kAwakeningSeconds = 2;
constexpr Point kShowcaseHeart{157, 130};

// A kind with an element takes that element's text colour. Of the rest, those before kFirstFusion
// + 3 get white and later ones an aura colour.
Color haloColor(SoulKind kind) {
    if (rules::hasElement(kind)) return Player::getTextColor(rules::elementOf(kind));
    return kind < rules::kFirstFusion + 3 ? kWhite : Player::getAuraColor(5);
}

/// The dark stage inside the showcase, with a halo on its floor and a light that bursts as the soul awakes.
void setStage(Node& frame, SoulKind kind) {
    frame.add(make<ColorLayer>(kBlack, kOpaque, Size{276, 277}), {.at = {19, 14}});
    auto* halo = frame.add(make<Sprite>("circle_4.png"), {.at = {157, 60}, .opacity = 100, .color = haloColor(kind)});
    halo->setScale(0.5f, 0.2f);
    halo->run(forever(sequence(together(scaleTo(2, 0.525f, 0.21f), fadeTo(2, kOpaque)),
                               together(scaleTo(2, 0.5f, 0.2f), fadeTo(2, 100)))));
    // The flare starts growing at 1.9 s and needs 0.2 s, so it straddles the 2 s mark at which the
    // figure's fade ends and endFreeSoulAnimation runs.
    frame.add(make<Sprite>("shiningpng.png"), {.at = kShowcaseHeart, .scale = 0})
        ->run(sequence(wait(kAwakeningSeconds - 0.1f), scaleTo(0.2f, 2), removeSelf()));
    frame.add(starBurst(kAwakeningSeconds), {.at = kShowcaseHeart, .z = 1});
}

// The move is relative: a node has to be placed its whole way short of where it should come to
// rest.
Action slideIn(float delay, float way) {
    return sequence(wait(delay), ease(Ease::ExponentialOut, moveBy(0.5f, {way, 0})));
}

}  // namespace

// The order matters: the prerequisites are checked before anything is paid, and the game is saved
// before the celebration, so leaving during the animation loses neither the payment nor the
// registration.
void SoulTreeLayer::menuUpgradeCallback(SoulKind kind) {
    if (!checkPrerequisites(kind) || !payForRegistration(kind)) return;
    if (rules::registerSoul(player(), kind)) {
        player().achieveSuccess(screen(), rules::AchieveSoulChart);
        shop->refreshGems();
    }
    player().saveGameData();
    freeSoulAnimation(kind);
}

bool SoulTreeLayer::checkPrerequisites(SoulKind kind) {
    std::string missing;
    const std::vector<SoulKind> prerequisites = rules::registerPrerequisites(kind);
    for (const SoulKind needed : prerequisites) {
        if (rules::isMakable(needed, player().registeredSouls)) continue;
        const std::string& name = texts.soulName(needed);
        // The brackets depend on how many prerequisites the recipe has, not on how many are
        // missing: with two needed and one missing, that one still appears as " [name]".
        missing += prerequisites.size() == 1 ? name : formatted(" [%s]", name);
    }
    if (missing.empty()) return true;
    shop->warningMessage(formatted("%s%s\n%s", texts["warning_reg1"], missing, texts["warning_reg2"]));
    return false;
}

// An Available kind costs gold, a kind in any other state costs gems. A balance equal to the price
// is enough. The state is read from the chart, which learns of the new kind only in
// endFreeSoulAnimation.
bool SoulTreeLayer::payForRegistration(SoulKind kind) {
    if (chart.state(kind) == rules::SoulChartState::Available) {
        const int gold = rules::registerGoldCost(kind);
        const bool canPay = player().gold >= gold;
        canPay ? shop->consumeGold(gold) : shop->needGold();
        return canPay;
    }
    const int gems = rules::registerGemCost(kind);
    if (player().gems < gems) {
        shop->needGem();
        return false;
    }
    player().addGems(-gems);
    shop->refreshGems();
    Player::checkAnalystic(0, kRegistrationEvent, kind);
    return true;
}

void SoulTreeLayer::freeSoulAnimation(SoulKind kind) {
    // Stays set through the whole celebration, until menuUpgradeBackCallback clears it.
    player().inputLocked = true;
    playEffectIfEnabled("snd_long_click.mp3");
    detailLayer->removeAllChildren();
    detailLayer->add(make<ColorLayer>(kBlack, 200));
    Node& frame = *detailLayer->add(showcase(), {.at = kScreenCenter, .z = 1});
    setStage(frame, kind);

    auto* figure = frame.add(make<SoulFigure>(kind), {.opacity = 0});
    if (figure->height() > 200) scaleToHeight(*figure, 200);
    // Has to follow the scaling, since it uses the scaled height to keep the lower edge at y = 50:
    // a figure 200 high is centred at 150.
    figure->setPosition({kShowcaseHeart.x, 50 + figure->boundingBox().height / 2});
    if (rules::isSpecialSoul(kind)) figure->glow();
    figure->run(sequence(fadeTo(kAwakeningSeconds, 100), call([this, figure] { endFreeSoulAnimation(*figure); })));
    detailLayer->add(whiteFlash(kAwakeningSeconds), {.z = 10});
}

void SoulTreeLayer::endFreeSoulAnimation(SoulFigure& figure) {
    const SoulKind kind = figure.kind();
    playEffectIfEnabled("snd_zintarattack.mp3");
    figure.setOpacity(rules::isSpecialSoul(kind) ? 230 : kOpaque);
    figure.dress();
    figure.idle({.shortestPause = 0.2f});
    figure.attack();

    // Starts at x = -380 and slides 500 to the right, coming to rest at 120 as a faint backdrop.
    auto* giant = detailLayer->add(make<Sprite>(readyFrameName(kind)), {.at = {-380, 320}, .opacity = 100});
    giant->setBlend(Blend::Additive);
    scaleToWidth(*giant, 1500);
    giant->run(slideIn(0, 500));
    slideInFacts(kind);

    // The player's data already has the kind; the chart's copy and its picture change only now, as
    // the soul awakes.
    chart.add(kind);
    showStates();
    // The last facts arrive after 0.5 s of delay and 0.5 s of sliding, so all of them are at rest
    // before the closing button appears.
    detailLayer->after(2, [this, kind] { endUpgradeCallback(kind); });
}

void SoulTreeLayer::slideInFacts(SoulKind kind) {
    constexpr float kWay = -500;
    const auto addLine = [this](const Ref<TextLabel>& line, float y, float delay) {
        // Anchored by its right end, a line starts at 1450 and ends at 950, whatever its length.
        detailLayer->add(line, {.at = {1450, y}, .anchor = {1, 0.5f}, .z = 2})->run(slideIn(delay, kWay));
    };
    addLine(nameLabel(kind, 50, 300), 435, 0.3f);
    addLine(textLabel(attackText(kind), 40, {.outline = 3, .maxWidth = 300}), 375, 0.4f);
    addLine(textLabel(texts["need_soul"], 35, {.outline = 3, .maxWidth = 300}), 307, 0.5f);

    const std::vector<SoulKind> ingredients = rules::treeRecipes(kind);
    // Aligns the row to the right: two ingredients start at 1320 and 1400, three at 1240, 1320 and
    // 1400. After the slide the last one is always centred at 900.
    float x = 1480 - 80 * static_cast<float>(ingredients.size());
    for (const SoulKind ingredient : ingredients) {
        auto* picture =
            detailLayer->add(make<Sprite>(readyFrameName(ingredient)), {.at = {x, 165}, .anchor = {0.5f, 0}, .z = 2});
        scaleToWidth(*picture, 80);
        picture->run(slideIn(0.5f, kWay));
        x += 80;
    }
}

void SoulTreeLayer::endUpgradeCallback(SoulKind kind) {
    const auto close = [this, kind](Button&) { menuUpgradeBackCallback(kind); };
    // The button fills the screen, so a tap anywhere closes the pop-up.
    detailLayer->add(make<Menu>(kPopupPriority))->add(make<Button>(kScreen, close), {.at = kScreenCenter});
}

void SoulTreeLayer::menuUpgradeBackCallback(SoulKind kind) {
    player().inputLocked = false;
    menuCancelCallback(kind);
}

}  // namespace game

// The campaign's set-up of the controls, and the banners that open a battle.
#include "battle/menu_layer.h"

#include "app/screen.h"

namespace game {
namespace {

// Positions in the text list "strings_menu", so its entries must keep their order.
constexpr int kStageTitlePosition = 1;
constexpr int kGateTitlePosition = 4;

/// Slides a part of the title in from the right, to where it has been placed.
Action titleEntrance() {
    const Point way{kScreen.width, 0};
    // The part is placed at its goal, thrown one screen width to the right in no time and only
    // then shown. It has to be added invisible, or it would flash up at the goal first. The two
    // moves cancel out, and the whole lasts 5 seconds.
    return sequence(moveBy(0, way), show(), wait(0.5f), ease(Ease::BackOut, moveBy(0.5f, -way)), wait(3), fadeOut(1),
                    removeSelf());
}

}  // namespace

// What each mode starts from. The gold is a running copy of the profile's.
MenuLayer::MenuLayer(Color topBand) : gold(player().gold) {
    setBackKeyEnabled(true);
    warningLayer = add(make<ColorLayer>(kRed, 0));
    flashLayer = add(make<ColorLayer>(topBand, 100, Size{kScreen.width, 50}), {.at = {0, 590}, .z = 1});
    mainMenu = add(make<Menu>(), {.z = 1});
}

// Runs before the scene links the field, so nothing here may use fieldLayer directly; the roll
// gets to it later.
MenuLayer::MenuLayer() : MenuLayer(kWhite) {
    const Player& profile = player();
    mana = static_cast<float>(profile.maxMana);
    skillCooldown = rules::campaignSkillCooldown(profile);
    dropChance = rules::campaignDropChance(profile);
    autoCollect = rules::owns(profile, rules::EquipAutoCollect);
    missionKind = rules::currentMission(profile);
    // Kinds count from 0, and a negative one means that there is no mission.
    const bool hasMission = missionKind >= 0;
    const bool hasStartItem = profile.campaignItems[rules::ItemStartSouls] > 0;

    // The panel sits 50 lower when there is a mission.
    addStatPanel(hasMission ? 534 : 584, true);
    addItemSlots(profile.campaignItems, "item0_%d.png");
    addSoulPanel();
    addSkillButton();
    // Needs the gauge from the line before. With 0 seconds there is no wait for the first use of
    // the skill.
    chargeSkill(0);
    addTopButtons();
    addReadouts();
    // Moves the title up when a start item is going to appear below it, at a height of 270.
    addStageTitle(hasStartItem ? 370 : 320);
    if (profile.playedStage().hasBoss()) addBossWarning();
    if (hasMission) addMissionLine();
    addSkipButton("Bonus");
    rollBonusElement();
    if (hasStartItem) spendStartItem();
}

// `y` is the middle of the band, which is 70 high and placed by its lower edge.
void MenuLayer::addOpeningBand(float y, float heldSeconds, float fadeSeconds) {
    add(make<ColorLayer>(kBlack, 0, Size{kScreen.width, 70}), {.at = {0, y - 35}, .z = kBannerZ})
        ->run(sequence(fadeTo(0.5f, 150), wait(heldSeconds), fadeOut(fadeSeconds), removeSelf()));
}

void MenuLayer::addStageTitle(float y) {
    // 0.5 + 3.5 + 1 seconds, so the band goes together with the title.
    addOpeningBand(y, 3.5f, 1);
    const rules::Stage stage = player().playedStage();
    const TextList words("strings_menu");
    const auto title =
        textLabel(words.atPosition(stage.isGate() ? kGateTitlePosition : kStageTitlePosition), 43, {.outline = 4});
    // Gate, chapter and stage count from 0 and are shown from 1: chapter 1, index 0 reads "2 - 1".
    const auto number = berlinBlackLabel(stage.isGate() ? formatted(" %d", player().reachedGate + 1)
                                                        : formatted(" %d - %d", stage.chapter + 1, stage.index + 1));
    // Where the two texts meet so that the pair is centred. With widths 200 and 100 the joint lies
    // 50 right of the middle, and the pair reaches from -150 to 150.
    const Point joint{kScreenCenter.x + (title->width() - number->width()) / 2, y};
    add(title, {.at = joint, .anchor = {1, 0.5f}, .z = kBannerZ, .visible = false})->run(titleEntrance());
    add(number, {.at = joint, .anchor = {0, 0.5f}, .z = kBannerZ, .visible = false})->run(titleEntrance());
}

void MenuLayer::addBossWarning() {
    const auto addTicker = [this](Point from, Point anchor, float way) {
        auto* ticker = add(make<BitmapLabel>("WARNING! WARNING! WARNING! WARNING! WARNING! WARNING!", "myfont5.fnt"),
                           {.at = from, .anchor = anchor, .scale = 1.2f, .z = kBannerZ, .opacity = 0, .color = kRed});
        // The four pulses of a second each end together with the move, so the text has faded out
        // when it is removed.
        ticker->run(
            sequence(together(moveBy(4, {way, 0}), repeat(4, sequence(fadeIn(0.5f), fadeOut(0.5f)))), removeSelf()));
    };
    // The upper line starts at the left edge and drifts left, the lower one at the right edge and
    // drifts right.
    addTicker({0, 440}, {0, 0.5f}, -300);
    addTicker({kScreen.width, 215}, {1, 0.5f}, 300);
}

}  // namespace game

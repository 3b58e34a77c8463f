/*
 * Lets the player fill two boxes through an AuraPicker, then mixes what they hold. The state is in
 * choices, which keeps inventory boxes and not auras; refresh() derives the circles, the cursor
 * and the enabled buttons from it, so it has to follow every change. The mix itself is done in the
 * animation's reveal, and its result becomes the first choice of the next mix.
 */
#include "shop/aura_mix_window.h"

#include "app/screen.h"
#include "rules/auras.h"
#include "shop/aura_animation.h"
#include "shop/aura_picker.h"
#include "shop/aura_widgets.h"
#include "shop/shop_hero_layer.h"
#include "shop/shop_scene.h"

namespace game {
namespace {

constexpr int kAnalyticsMix = 12;
/// Added to the grade that was mixed.
constexpr int kAnalyticsSuccess = 101;
constexpr int kCaptionTag = 1;

std::string successRatesText() {
    std::string text;
    // Stops below GradeSS, since the best grade has no next one to succeed to.
    for (int grade = rules::GradeD; grade < rules::GradeSS; ++grade) {
        text += formatted("   %s %d%%", rules::auraGradeLetter(grade), rules::mixSuccessRate(grade));
    }
    return text;
}

// An empty choice gives kNoAura, for which addCircle() leaves the box empty.
rules::AuraId auraIn(std::optional<int> box) {
    return box ? player().auraInventory[*box] : rules::kNoAura;
}

}  // namespace

AuraMixWindow::AuraMixWindow(ShopScene& shop, ShopHeroLayer& tab) : shop(shop), tab(tab) {
    auto* panel = add(make<NinePatch>("base_1.png", Size{800, 430}), {.at = {480, 280}});
    panel->add(make<ColorLayer>(Color{50, 50, 50}, 200, Size{792, 274}), {.at = {4, 100}});
    panel->add(make<Sprite>("hero_right_up.png"), {.at = {400, 120}, .anchor = {0.5f, 0}, .scale = 1.8f});
    panel->add(make<Sprite>("plus.png"), {.at = {400, 278}});
    addExplanation(*panel);
    addButtons(*panel);
    mixCursor = panel->add(make<Sprite>("soul_st.png"), {.scale = 1.26f, .z = 2});
    // Blinks once a second: the fades take no time, and each state is held for half a second.
    mixCursor->run(forever(sequence(fadeTo(0, kOpaque), wait(0.5f), fadeTo(0, 0), wait(0.5f))));
    refresh();
}

void AuraMixWindow::addExplanation(Node& panel) {
    const auto line = [](const std::string& text) { return textLabel(text, 27, {.color = kBlack, .maxWidth = 760}); };
    panel.add(line(shop.texts["mix_info"]), {.at = {400, 400}});
    panel.add(line(shop.texts["mix_info1"] + successRatesText()), {.at = {20, 70}, .anchor = {0, 0.5f}});
    panel.add(line(shop.texts["mix_info2"]), {.at = {20, 35}, .anchor = {0, 0.5f}});
}

void AuraMixWindow::addButtons(Node& panel) {
    menu = panel.add(make<Menu>(), {.z = 1});
    menu->add(imageButton("cancel.png", [this] { menuBackAuraCallback(); }), {.at = {775, 470}});
    mixButton = menu->add(imageButton("hero_up.png", [this] { menuGambleCallback(); }), {.at = {400, 150}});
    // Every look of the button gets a caption of its own, tagged so that refresh() can find and
    // dim it.
    forEachLook(*mixButton, [this](Node& look) {
        look.add(textLabel(shop.texts["mix_ok"], 27, {.outline = 3, .maxWidth = 124}),
                 {.at = look.size().center(), .tag = kCaptionTag});
    });
    // The boxes lie at 250 and 550, evenly about the plus at 400.
    for (const Choice choice : {First, Second}) {
        choiceBoxes[choice] =
            menu->add(stillButton("item_box.png", [this, choice] { menuMixAuraSelectedCallback(choice); }),
                      {.at = {250 + 300 * choice, 278}, .scale = 1.5f});
    }
}

void AuraMixWindow::refresh() {
    for (const Choice choice : {First, Second}) addCircle(*choiceBoxes[choice], auraIn(choices[choice]));

    // A mix may have left an aura of the best grade in the first box.
    const bool takesSecond = choices[First] && rules::auraGradeOf(auraIn(choices[First])) < rules::GradeSS;
    // The second choice alone tells that both are made: its box is enabled only once there is a
    // first one, and a new first choice clears it.
    const bool isReady = choices[Second].has_value();
    choiceBoxes[Second]->setEnabled(takesSecond);
    // The cursor marks the box to fill next. With an aura of the best grade in the first box it
    // stays there, as that aura has to be replaced before a second can be picked.
    mixCursor->setPosition(choiceBoxes[takesSecond ? Second : First]->position());
    mixCursor->setVisible(!isReady);
    mixButton->setEnabled(isReady);
    forEachLook(*mixButton, [&](Node& look) { look.child(kCaptionTag)->setOpacity(isReady ? kOpaque : 50); });
}

void AuraMixWindow::menuBackAuraCallback() {
    if (player().inputLocked) return;
    playClick();
    tab.closeWindow();
}

void AuraMixWindow::menuMixAuraSelectedCallback(Choice choice) {
    if (!shop.acceptsInput()) return;
    playClick();
    // Keeps the buttons beneath the picker from being pressed. The picker answers both on a pick
    // and on closing, so the answer turns the menu on again before anything else.
    menu->setEnabled(false);
    const auto picked = [this, choice](std::optional<int> box) {
        menu->setEnabled(true);
        if (!box) return;
        // A new first choice drops the second.
        choices[Second].reset();
        // For the second box this fills what was just cleared, and the first choice is left as it
        // was.
        choices[choice] = box;
        refresh();
    };
    // The first choice is passed on only when its partner is sought; a new first aura is picked
    // without regard to the old one.
    add(make<AuraPicker>(rules::mixCandidates(player(), choice == Second ? choices[First] : std::nullopt), picked),
        {.z = 2});
}

void AuraMixWindow::menuGambleCallback() {
    if (!shop.acceptsInput()) return;
    playClick();
    // Nothing is paid up front, so there is no settled step, and isSkippable keeps its default of
    // false.
    const AuraAnimation::Script script = {
        .title = shop.texts["mixing"],
        .reveal = [this](AuraAnimation& show) { stopMixCircleAnimation(show); },
    };
    add(make<AuraAnimation>(script), {.z = AuraAnimation::kZ});
}

void AuraMixWindow::stopMixCircleAnimation(AuraAnimation& show) {
    // Read before the mix, which changes the inventory. Both boxes are known to be filled, because
    // the mix button is disabled otherwise.
    const int grade = rules::auraGradeOf(auraIn(choices[First]));
    const rules::AuraMix mix = rules::mixAuras(player(), *choices[First], *choices[Second], randomBelow);
    player().saveGameData();
    // A success is reported as 101 plus the grade and a failure as the bare grade: for grade 2,
    // that is 103 or 2.
    Player::checkAnalystic(0, kAnalyticsMix, mix.succeeded ? kAnalyticsSuccess + grade : grade);
    // Done before refresh(), which would otherwise look up the boxes as they were chosen before
    // the mix.
    choices = {mix.box, std::nullopt};
    refresh();
    tab.refreshAuras();

    show.showTitle(shop.texts[mix.succeeded ? "mix_success" : "mix_failed"]);
    show.showCircle(auraIn(mix.box));
    // A failed mix still shows the circle of the aura in the resulting box, but without its name.
    if (!mix.succeeded) return playRefusal();
    playEffectIfEnabled("snd_move_ok.mp3");
    show.add(auraTitle(shop.texts, auraIn(mix.box), 32, 250), {.at = {480, 230}});
}

}  // namespace game

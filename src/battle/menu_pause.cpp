// The three buttons of the top band, the pause window, and the way out of a battle.
#include "app/recording.h"
#include "app/screen.h"
#include "app/ui/hold.h"
#include "app/ui/pause_window.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul_tree_layer.h"

namespace game {
namespace {

Ref<Button> topButton(std::string_view name, ButtonHandler handler) {
    return make<Button>(make<Sprite>(formatted("%s.png", name)), make<Sprite>(formatted("%s_p.png", name)),
                        Button::Callback(std::move(handler)));
}

}  // namespace

void MenuLayer::addTopButtons() {
    chartButton = mainMenu->add(topButton("mix", [this] { menuSlotInfoCallback(); }), {.at = {714, 615}});
    speedButton = mainMenu->add(topButton("ox", [this] { menuSlotSpeedCallback(); }), {.at = {813, 615}});
    mainMenu->add(topButton("stop", [this] { menuSlotStopCallback(); }), {.at = {912, 615}});
    // Each look of the button gets its own label, so the speed stays readable whichever look is
    // shown. The labels are kept because menuSlotSpeedCallback has to change them together.
    forEachLook(*speedButton, [this](Node& look) {
        speedLabels.push_back(look.add(berlinLabel("1x"), {.at = look.size().center(), .scale = 0.7f}));
    });
}

bool MenuLayer::isBattleHalted() const {
    // A pause does not count as a halt while the tutorial's text layer exists, so the summon
    // buttons can still answer the script. Game over halts the battle in either case.
    return fieldLayer->isGameOver || (fieldLayer->isPaused && !fieldLayer->tutorialTextLayer);
}

void MenuLayer::menuSlotSpeedCallback() {
    playClick();
    speedIndex = rules::nextSpeedIndex(speedIndex);
    // The index counts from 0 and the factor from 1: index 1 runs the battle at time scale 2 and
    // shows "2x".
    director().setTimeScale(static_cast<float>(speedIndex + 1));
    for (BitmapLabel* label : speedLabels) label->setText(formatted("%dx", speedIndex + 1));
}

void MenuLayer::menuSlotInfoCallback() {
    playClick();
    // The field and the buttons stay held for as long as the chart is open; closeSoulTreeMenu
    // releases both without looking at their earlier state.
    fieldLayer->setPause(true);
    mainMenu->setEnabled(false);
    add(make<SoulTreeLayer>(*fieldLayer), {.z = 3});
}

void MenuLayer::closeSoulTreeMenu() {
    mainMenu->setEnabled(true);
    fieldLayer->setPause(false);
}

void MenuLayer::backKeyPressed() {
    menuSlotStopCallback();
}

void MenuLayer::menuSlotStopCallback() {
    // A second press while the window is open would overwrite the saved pause and menu states with
    // the window's own, and resuming would then leave the battle stuck.
    if (isPaused || isExiting || fieldLayer->isGameOver) return;
    isPaused = true;
    player().runningMenuLayer = nullptr;
    playClick();
    // A finger that is still on an item, the skill or the chart's close button could release the battle under the
    // window.
    fieldLayer->abandonTouch();
    director().cancelTouches();
    // Both states are saved before they are overwritten. If the chart is open, the field is
    // already paused and the menu disabled, and resuming must bring back just that instead of
    // starting the battle under the chart.
    wasFieldPaused = fieldLayer->isPaused;
    wasMenuEnabled = mainMenu->isEnabled();
    mainMenu->setEnabled(false);
    fieldLayer->setPause(true);
    holdDialogue(true);

    const auto resume = [this] { menuSlotResumeCallback(); };
    const auto leave = [this] {
        playClick();
        menuSlotExitCallback();
    };
    pauseWindow = parent()->add(make<PauseWindow>(fieldLayer->texts, 100, resume, leave), {.z = PauseWindow::kZ});
}

void MenuLayer::menuSlotResumeCallback() {
    isPaused = false;
    player().runningMenuLayer = this;
    playClick();
    // The member is emptied before the window closes, so no pointer to a closing window is left
    // behind.
    std::exchange(pauseWindow, nullptr)->close();
    mainMenu->setEnabled(wasMenuEnabled);
    fieldLayer->setPause(wasFieldPaused);
    holdDialogue(false);
}

void MenuLayer::holdDialogue(bool held) {
    if (fieldLayer->tutorialTextLayer) holdBranch(*fieldLayer->tutorialTextLayer, held);
}

void MenuLayer::menuSlotExitCallback() {
    // The flag is set in the same step that tests it, so a second call returns before lent souls
    // are returned or a scene change begins again.
    if (std::exchange(isExiting, true)) return;
    player().runningMenuLayer = nullptr;
    player().sceneChangePending = true;
    player().pausedByMenu = false;
    if (fieldLayer->tutorialTextLayer) fieldLayer->tutorialTextLayer->setTouchEnabled(false);
    fieldLayer->returnLentSouls();
    // The time scale belongs to the director, not to this layer. Without the reset, a battle left
    // at 2x would pass its speed on to the next scene.
    director().setTimeScale(1);
    leaveForNextScene();
    sendRecord(RecordCommand::Stop);
}

void MenuLayer::leaveForNextScene() {
    Player& profile = player();
    if (profile.gameMode == GameMode::Tutorial) {
        profile.dropStandInHero();
        fadeToLoading(LoadingTarget::WorldTitle);
    } else if (profile.gameMode == GameMode::Campaign) {
        // Whoever leaves the first gate's tutorial is not made to play it again.
        settings().setBool(setting::kTutorialDone, true);
        settings().flush();
        if (profile.standInHero) profile.dropStandInHero();
        fadeToLoading(LoadingTarget::WorldMap);
    } else if (rules::isBonusStage(profile.gameMode)) {
        const rules::Route route = rules::routeAfterBonusStage(profile);
        // The mode changes only after the route has been worked out from the profile, and only
        // when that route leads to the world map.
        if (route.kind == rules::Route::WorldMap) profile.gameMode = GameMode::Campaign;
        followRoute(route);
    } else {
        fadeToLoading(LoadingTarget::Shop);
    }
}

}  // namespace game

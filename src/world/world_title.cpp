// The title screen, and the frame of the windows that open in its place.
#include "app/config.h"
#include "app/ui/fades.h"
#include "app/ui/update_band.h"
#include "bridge/activity.h"
#include "world/world_scene.h"

namespace game {
namespace {

// Shared by clouds that are there at once and clouds that are faded in, so both ways end in the
// same look.
constexpr int kCloudOpacity = 240;

}  // namespace

// With `hidden` set, the clouds start at opacity 0 and the layer is invisible, ready for
// returnToTitle to fade both in. titleLayer and startMenu must be set before the helper methods
// run, since those add to them without a check.
void WorldScene::createMainScene(bool hidden) {
    clouds = add(driftingClouds(1.5f, kWhite, hidden ? 0 : kCloudOpacity), {.z = kMapZ});
    titleLayer = add(make<Layer>(), {.z = kViewZ, .visible = !hidden});
    titleLayer->add(make<Sprite>("main_title.png"), {.at = {480, 460}});
    startMenu = titleLayer->add(make<Menu>());
    addStartButtons();
    addBottomButtons();
    titleLayer->add(berlinLabel(player().version), {.at = {955, 5}, .anchor = {1, 0}, .scale = 0.55f, .color = kBlack});
    if (!player().versionCurrent) addUpdateBand();
}

void WorldScene::addStartButtons() {
    // growingButton takes a function that makes the look, not a finished node. The caption may use
    // the picture's width less 160, which keeps it clear of the icon centred at x = 85.
    const auto startLook = [this] {
        auto look = make<Sprite>("main_start.png");
        look->add(textLabel(texts["start"], 50, {.outline = 4, .maxWidth = look->width() - 160}), {.at = {238, 63}});
        look->add(make<Sprite>("facebook_btn.png"), {.at = {85, look->height() / 2}});
        return look;
    };
    startButton = startMenu->add(growingButton(startLook, unlessLocked([this] { menuFacebookStartCallback(); })),
                                 {.at = {480, 285}, .scale = 0.8f});
    setPressedScale(*startButton, kGentlePress);

    // The button hands itself to menuStartCallback; the start of a logged-in player calls the same
    // method without a button.
    guestButton = startMenu->add(
        captionButton("main_start.png", "Guest", 52, {.outline = 4}, [this](Button& it) { menuStartCallback(&it); }),
        {.at = {480, 195}, .scale = 0.5f});
    setPressedScale(*guestButton, kGentlePress);
    // The two-button layout is built first and then reduced, so the look for a logged-in player is
    // described in one place, removeGuestButton.
    if (player().loggedIn) removeGuestButton();
}

// Lets the start button take over the room: it grows from scale 0.8 to 1 and moves down from y =
// 285 to 250. The start button needs no check of its own, because addStartButtons makes both
// together.
void WorldScene::removeGuestButton() {
    if (!guestButton) return;
    guestButton->removeFromParent();
    startButton->setScale(1);
    startButton->setY(250);
}

void WorldScene::addBottomButtons() {
    const auto addButton = [this](float x, std::string_view icon, std::string_view caption, ButtonHandler handler) {
        auto* button = startMenu->add(imageButton("main_button.png", std::move(handler)), {.at = {x, 105}});
        // A button has a look for each of its states. Each look gets its own icon and caption, or
        // they would be missing while that look is shown.
        forEachLook(*button, [&](Node& look) {
            look.add(make<Sprite>(icon), {.at = {49.5f, 60.5f}});
            // "Achievements" would shrink to 13 px: it is narrowed a little instead, and uses the band's whole width.
            const TextStyle style{.outline = 2, .maxWidth = 92, .narrowest = 0.8f};
            look.add(textLabel(caption, 18, style), {.at = {49.5f, 15}});
        });
    };
    addButton(300, "option.png", texts["settings"], unlessBusy([this] { menuConfigCallback(); }));
    addButton(420, "option_4.png", texts["help"], unlessBusy([this] { menuRankCallback(); }));
    addButton(540, "tropy.png", texts["achieve"], unlessBusy([this] { menuAchieveCallback(); }));
    addButton(660, "everyplay_logo.png", "Community", unlessLocked(menuCommCallback));
}

void WorldScene::menuCommCallback() {
    activity().openUrlJni(config().communityUrl);
}

void WorldScene::addUpdateBand() {
    // The band is pressed against the top edge. What is drawn goes into titleLayer, while a button
    // of the same size in startMenu takes the press; the button is placed by its centre, hence the
    // added half size.
    const Point at{0, kScreen.height - kUpdateBandSize.height};
    titleLayer->add(updateBand(texts["warning_version"]), {.at = at});
    startMenu->add(make<Button>(kUpdateBandSize, unlessLocked(menuUpdateCallback)),
                   {.at = at + kUpdateBandSize.center()});
}

void WorldScene::menuUpdateCallback() {
    // The profile is saved before the store page opens, so progress is on disk when the player
    // turns to another program.
    player().saveGameData();
    activity().sendReviewJni();
}

void WorldScene::showTitle() {
    titleLayer->setVisible(true);
    // Ends a fade that is still running, so that it can't work against the new one when windows
    // are closed in quick succession.
    titleLayer->stopAllActions();
    fadeInBranch(*titleLayer, 0.5f);
}

// The tag lets a new fade replace the one before it without stopping the other actions of a cloud,
// such as its drifting.
void WorldScene::fadeClouds(const Action& fade) {
    constexpr int kFadeTag = 1;
    for (const Ref<Node>& cloud : clouds->children()) {
        cloud->stopAction(kFadeTag);
        cloud->run(fade, kFadeTag);
    }
}

/// Leaves the chapter view while the camera draws back for that long.
void WorldScene::returnToTitle(float seconds) {
    closeChapter();
    calmReachedLand();
    // The title may not have been built yet if the game went straight to the map. It is then made
    // hidden, so that the fades below start from nothing.
    if (!titleLayer) createMainScene(true);
    fadeClouds(fadeTo(2, kCloudOpacity));
    showTitle();
    zoomOut(seconds);
}

// A logged-in player goes straight on to the game. Otherwise the login opens, unless one is
// already under way, in which case the press does nothing.
void WorldScene::menuFacebookStartCallback() {
    if (player().loggedIn) return menuStartCallback();
    if (!player().facebookBusy) openLogin();
}

// Keeps at most one window open, and needs titleLayer to exist. The scene owns the returned layer,
// which is good until closeWindow.
Layer* WorldScene::openWindow() {
    closeWindow();
    titleLayer->setVisible(false);
    window = add(make<Layer>(), {.z = kWindowZ});
    return window;
}

/// A window that pops up around a dark panel.
Layer* WorldScene::openPanel(Size size, Point center) {
    playClick();
    openWindow();
    // The window itself is scaled, not the panel, so whatever callers add afterwards pops up with
    // it. It grows from half size to full size in 0.2 seconds, and BackOut carries it slightly
    // past the end before it settles.
    window->setScale(0.5f);
    window->run(ease(Ease::BackOut, scaleTo(0.2f, 1)));
    window->add(make<NinePatch>("base_4.png", size), {.at = center});
    return window;
}

void WorldScene::closeWindow() {
    // The member is cleared as the layer is removed, so a second call finds null and does nothing.
    if (window) std::exchange(window, nullptr)->removeFromParent();
}

// Undoes openWindow: the window goes, and the title layer that was hidden for it fades back in.
void WorldScene::menuStartBackCallback() {
    playClick();
    closeWindow();
    showTitle();
}

Ref<Button> WorldScene::cancelButton(ButtonHandler handler) {
    return imageButton("cancel.png", unlessLocked(std::move(handler)));
}

}  // namespace game

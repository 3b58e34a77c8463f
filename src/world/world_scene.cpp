/*
 * Builds the hub and holds the guards its other parts share. The constructor loads the sheets and
 * the map, then either shows the title or goes straight to the chapter last played, and finally
 * asks for the daily reward. Buttons are wrapped so that they check the player's state at each
 * touch. Server calls go through request, which passes a reply on only while the scene is running,
 * and answers to toast boxes come back by tag.
 */
#include "world/world_scene.h"

#include "app/net/async_http_request.h"
#include "bridge/activity.h"

namespace game {
namespace {

constexpr const char* kSheets[] = {"flags.plist",  "upgrade_1.plist",  "select_1.plist",  "main_1.plist",
                                   "main_2.plist", "skill_hero.plist", "ui_play_2.plist", "sign_1.plist"};

/// Whoever comes back from one of the three modes finds the mode window open.
bool isChosenInModeWindow(GameMode mode) {
    // Depends on the order of GameMode's values: whatever sorts before Campaign does not open the
    // window.
    return mode >= GameMode::Campaign && !rules::isBonusStage(mode);
}

}  // namespace

Weak<WorldScene> worldScene;

Ref<Scene> WorldScene::scene(bool title) {
    return sceneOf(make<WorldScene>(title));
}

WorldScene::WorldScene(bool title) : titleMode(title) {
    worldScene = this;
    player().notificationCount = 0;
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    for (const char* sheet : kSheets) frames().addSheet(sheet);
    playMusicIfEnabled("snd_map_title.mp3");
    createMap();

    if (titleMode) {
        lookAtWholeMap();
        createMainScene(false);
        // Needs the title, so createMainScene comes first.
        if (isChosenInModeWindow(player().gameMode)) menuStartCallback();
        if (player().gameMode == GameMode::TitleWithPopups) showPopup();
    } else {
        // Both fields are set before the calls below, since lookAtChapter picks its camera by
        // shownChapter.
        shownChapter = player().currentChapter;
        selectedGate = player().currentStage;
        lookAtChapter();
        wakeReachedLand();
        createChapter();
    }
    if (player().versionCurrent && player().hasHero()) requestDailyReward();
}

ButtonHandler WorldScene::unlessLocked(ButtonHandler handler) {
    // The lock is read when the button is touched, not when it is made, so one wrapped handler
    // follows every later change.
    return [handler = std::move(handler)](Button& button) {
        if (!player().inputLocked) handler(button);
    };
}

ButtonHandler WorldScene::unlessBusy(ButtonHandler handler) {
    return unlessLocked([handler = std::move(handler)](Button& button) {
        if (!player().facebookBusy) handler(button);
    });
}

void WorldScene::showMessage(std::string_view key, int tag) {
    showToast(*this, texts[key], texts["confirm"], {}, this, tag);
}

/// A reply that comes after the player has left the map is dropped.
void WorldScene::request(std::string url, HttpClient::Callback onReply) {
    requests().addGetTask(std::move(url), this,
                          [this, onReply = std::move(onReply)](const HttpResponsePacket& response) {
                              if (isRunning()) onReply(response);
                          });
}

/// No touch gets through until the reply is there, whatever it says.
void WorldScene::requestBehindBlocker(std::string url, HttpClient::Callback onReply) {
    // The reply holds a reference to the blocker, so it can still be removed then.
    const Ref<Node> inputBlocker = add(make<TouchBlocker>(TouchBlocker::kClear), {.z = kBlockerZ});
    request(std::move(url), [inputBlocker, onReply = std::move(onReply)](const HttpResponsePacket& response) {
        // Removed before the reply is handled, so whatever onReply opens is not under it.
        inputBlocker->removeFromParent();
        onReply(response);
    });
}

void WorldScene::clickedButtonAtIndex(ToastBox& box, int index) {
    // Index 1 is the second button, such as "rate" beside "cancel".
    const bool agreed = index == 1;
    if (box.tag() == kAskReset && agreed) resetGame();
    if (box.tag() == kAskRating && agreed) activity().sendReviewJni();
    // Follows whichever button closed the introduction.
    if (box.tag() == kGateIntroduction) showMessage("final_msg2");
}

void WorldScene::backKeyPressed() {
    activity().showExitPopupJni();
}

void WorldScene::exitGame() {
    // The half second runs on this scene's own timer before the director is told to end.
    after(0.5f, doneExitGame);
}

void WorldScene::doneExitGame() {
    director().end();
}

}  // namespace game

/*
 * Ties the game's shared objects to the application's lifetime and to the platform's events. The
 * constructor installs the configuration and the host, launching opens the logo scene, and the
 * destructor takes the shared state down again. Going to the background pauses play before the
 * loop stops; coming back starts the loop before music and shop are brought up to date.
 */
#include "app/game_application.h"

#include "app/logo_scene.h"
#include "app/net/async_http_request.h"
#include "app/screen.h"
#include "battle/menu_layer.h"
#include "minigame/mini_game_scene.h"
#include "shop/shop_scene.h"

namespace game {
namespace {

/// True when a battle was running and could be paused.
bool pauseRunningBattle() {
    MenuLayer* controls = player().runningMenuLayer;
    // A disabled main menu counts as no running battle, so the stop callback isn't called then.
    if (!controls || !controls->mainMenu->isEnabled()) return false;
    controls->menuSlotStopCallback();
    return true;
}

void pauseRunningPuzzle() {
    if (MiniGameScene* puzzle = player().runningMiniGame) puzzle->menuSlotStopCallback();
}

void refreshOpenShop() {
    if (ShopScene* shop = player().openShop) shop->refreshCubeTime();
}

}  // namespace

GameApplication::GameApplication(Config settings, Activity& host) {
    // This comes first because it moves the settings away: the certificate file below is read back
    // from the stored configuration.
    setConfig(std::move(settings));
    setActivity(&host);
    httpClient().options.caFile = config().caFile;
}

GameApplication::~GameApplication() {
    AsyncHttpRequest::destroyInstance();
    purgePictureCaches();
    audio().stopAllEffects();
    audio().stopMusic();
    Player::destroyInstance();
    setActivity(nullptr);
    setConfig({});
}

bool GameApplication::didFinishLaunching() {
    applyScreenFit();
    director().setFrameInterval(1.0f / 60);
    // Other players' names may be in any of our scripts.
    setFallbackFonts({"wang.ttf", "rixfont.ttf", "yasa.ttf"});
    if (!player().startupError.empty()) return false;
    director().replaceScene(LogoScene::scene());
    return true;
}

void GameApplication::didEnterBackground() {
    // The puzzle is tried only when no battle was paused.
    if (!pauseRunningBattle()) pauseRunningPuzzle();
    director().stopLoop();
    pauseMusicIfPlaying();
}

void GameApplication::willEnterForeground() {
    director().startLoop();
    if (!player().pausedByMenu) resumeMusicIfEnabled();
    refreshOpenShop();
}

void applyScreenFit() {
    // A setting that was never stored counts as true, so the screen is stretched by default.
    director().setScreenFit(settings().getBool(setting::kScreenFit, true) ? ScreenFit::Stretch : ScreenFit::Letterbox);
}

}  // namespace game

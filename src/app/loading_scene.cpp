/*
 * Shows a loading screen between two main scenes while the target's pictures are read and a
 * pending profile is uploaded. Both start from the constructor, the upload at once and the
 * pictures after a delay. Each ends in a callback that records its own part, and the one that
 * finishes last opens the next scene. The tutorial waits for its pictures alone.
 */
#include "app/loading_scene.h"

#include "app/net/async_http_request.h"
#include "app/screen.h"

namespace game {
namespace {

constexpr const char* kBackground = "back_loading.jpg";
/// The pictures wait until the fade is over.
constexpr float kLoadingDelay = 1;
/// The server's way of saying that this game must stop.
constexpr std::string_view kStopReply = "1";

}  // namespace

Ref<Scene> LoadingScene::scene(LoadingTarget target) {
    return sceneOf(make<LoadingScene>(target));
}

LoadingScene::LoadingScene(LoadingTarget target) : target(target) {
    player().spawnLineStages = rules::spawnLineStagesAt(player().heroLevel);
    stopMusicIfEnabled();
    // Purging comes before the screen is built, so that the pictures the screen asks for aren't
    // dropped with the old scene's.
    purgePictureCaches();
    buildScreen();
    startUpload();
    after(kLoadingDelay, [this] { loadGameData(); });
}

void LoadingScene::buildScreen() {
    add(make<ColorLayer>(kBlack));
    add(make<Sprite>(kBackground), {.at = kScreenCenter, .opacity = 100});
    percentLabel = add(berlinBlackLabel("LOADING 0%"), {.at = {480, 360}, .scale = 0.7f, .opacity = 0});
    percentLabel->run(forever(sequence(jumpBy(0.5f, {}, 5), jumpBy(0.5f, {}, -5))));

    frames().addSheet("window.plist");
    auto* window = add(make<NinePatch>("base_1.png", Size{600, 150}), {.at = {480, 150}});
    add(berlinBlackLabel("Tip"), {.at = {200, 230}, .anchor = {0, 0.5f}, .scale = 0.6f});
    const TextList tips("strings_tip");
    window->add(textLabel(tips[randomBelow(tips.size())], 27, {.color = kBlack, .wrapWidth = 580}), {.at = {300, 75}});
}

void LoadingScene::startUpload() {
    // With nothing to send, the upload counts as done from the start, and the pictures alone
    // decide when to go on.
    uploadDone = player().gameMode == GameMode::Tutorial || player().standInHero || !player().uploadPending;
    if (uploadDone) return;
    uploadProfile(player().serverId(), this,
                  [this](const HttpResponsePacket& response) { onRequestDataCompleted(response); });
}

void LoadingScene::loadGameData() {
    Player& profile = player();
    profile.notificationCount = 0;
    profile.inputLocked = false;
    textures().remove(kBackground);
    percentLabel->setOpacity(kOpaque);

    if (target == LoadingTarget::Tutorial && profile.gameMode == GameMode::Tutorial) {
        if (!profile.hasHero()) profile.temporaryProfile = true;
        profile.standInHero = true;
        profile.heroId = randomBelow(rules::kHeroKindCount);
    }

    const std::vector<std::string> files = picturesFor(target);
    for (const std::string& file : files) {
        // Each callback holds a reference to the scene, which therefore lives until its last
        // picture has come.
        textures().loadAsync(
            file, [self = Ref(this), count = static_cast<int>(files.size())] { self->onPictureLoaded(count); });
    }
}

void LoadingScene::onPictureLoaded(int pictureCount) {
    ++loadedCount;
    // The upload counts as one more step, except before the tutorial, which doesn't wait for it.
    const bool waitsForUpload = target != LoadingTarget::Tutorial;
    // The shop doesn't wait for its last aura ring.
    const int needed = target == LoadingTarget::Shop ? pictureCount - 1 : pictureCount;
    // Pictures after the needed number, such as the shop's last ring, are ignored. Otherwise they
    // could open the next scene a second time.
    if (loadedCount > needed) return;

    loadingDone = loadedCount == needed;
    // With 12 pictures and an upload to wait for, the sixth shows 600 / 13 = 46 and the twelfth
    // 1200 / 13 = 92. The shop shows its full picture count once it stops waiting.
    showPercent(100 * (loadingDone ? pictureCount : loadedCount) / (pictureCount + (waitsForUpload ? 1 : 0)));
    if (loadingDone && (uploadDone || !waitsForUpload)) nextScene();
}

void LoadingScene::onRequestDataCompleted(const HttpResponsePacket& response) {
    // Set before the reply is looked at, so a failed upload doesn't hold up the game. It stays
    // pending, as only a reply with a payload clears that.
    uploadDone = true;
    if (const auto payload = payloadOf(response)) {
        // This test must precede the one for length, because the stop reply is a single character
        // too and would be stored as a successful upload.
        if (*payload == kStopReply) return director().end();
        if (payload->size() == 1) {
            settings().setBool(setting::kUploaded, true);
            settings().flush();
        }
        // Once the tutorial has opened, a later save may be what is pending.
        if (isRunning() || !loadingDone) player().uploadPending = false;
    }
    // If pictures are still missing, the last one needed opens the scene instead.
    if (loadingDone && target != LoadingTarget::Tutorial) nextScene();
}

void LoadingScene::showPercent(int percent) {
    percentLabel->setText(formatted("LOADING %d%%", percent));
}

void LoadingScene::nextScene() {
    showPercent(100);
    player().sceneChangePending = false;
    SceneController::nextFade(sceneFor(target));
}

}  // namespace game

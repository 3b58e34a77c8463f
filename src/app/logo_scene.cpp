/*
 * Runs the start-up as a chain of steps: the logo's animation ends in the privacy question or,
 * once that is settled, goes straight to the permission request, then the loading picture, the
 * server check and the title. The steps between are driven by answers from the activity. The
 * awaited field holds which answer may come next, and each handler resets it, so a late or
 * repeated answer can't advance the chain twice. Without an agreement, or with a log-in that the
 * server rejects, the application ends instead.
 */
#include "app/logo_scene.h"

#include "app/config.h"
#include "app/loading_scene.h"
#include "app/net/async_http_request.h"
#include "app/net/check_reply.h"
#include "app/net/query.h"
#include "app/screen.h"
#include "bridge/activity.h"
#include "rules/profile_formats.h"
#include "rules/text.h"

namespace game {
namespace {

constexpr int kTimeoutSeconds = 30;
constexpr int kAgreeButton = 1;
// The limit includes the "v" put in front: "1.20.3456" becomes ten bytes with it and is cut to
// "v1.20.345".
constexpr std::size_t kMaxVersionBytes = 9;
/// The server no longer knows the stored log-in.
constexpr std::string_view kUnknownLoginReply = "9";

// A version number other than 1 or 2 leaves the flag as it was, and a missing name keeps the old
// one. The weekly flag is overwritten either way, so a reply without it clears it.
void applyCheckReply(const CheckReply& reply) {
    Player& profile = player();
    if (reply.version == CheckReply::Current) profile.versionCurrent = true;
    if (reply.version == CheckReply::Outdated) profile.versionCurrent = false;
    if (reply.name) profile.playerName = Player::cutId(*reply.name);
    profile.weeklyRankPending = reply.hasWeeklyResults;

    // A server without a copy may send a short filler in its place.
    if (reply.profileText.size() <= 2) return;
    if (const auto copy = rules::parseProfileText(reply.profileText)) {
        profile.restoreCopy(*copy);
    } else {
        logLine("The server's copy of the profile is unsound, and was not restored");
    }
}

// Without a stored log-in, facebookId keeps its old text. That does no harm to serverId(), which
// then goes by loggedIn and returns playerName.
void mirrorStoredSettings() {
    Player& profile = player();
    const std::string loginId = settings().getString(setting::kLoginId);
    profile.loggedIn = !loginId.empty();
    if (profile.loggedIn) profile.facebookId = Player::cutId(loginId);
    profile.musicOn = settings().getBool(setting::kMusic, true);
    profile.effectsOn = settings().getBool(setting::kEffects, true);
    profile.screenFit = settings().getBool(setting::kScreenFit, true);
}

}  // namespace

Weak<LogoScene> logoScene;

Ref<Scene> LogoScene::scene() {
    return sceneOf(make<LogoScene>());
}

LogoScene::LogoScene() {
    logoScene = this;
    frames().addSheet("window.plist");
    requests().setTimeouts(kTimeoutSeconds);
    // This client is separate from the request queue, so it needs the same limits set on it.
    httpClient().options.connectSeconds = httpClient().options.totalSeconds = kTimeoutSeconds;

    logo = add(make<Sprite>("quarlo_logo.jpg"), {.at = kScreenCenter, .opacity = 0});
    logo->run(sequence(fadeIn(0.5f), wait(1.5f), call([this] { endLogo(); })));
}

void LogoScene::endLogo() {
    // A missing setting counts as true, so a first start asks. It turns false in
    // doneSetPermission(), not at the click, so a run that ends between the two asks again next
    // time.
    if (settings().getBool(setting::kAskPrivacy, true)) {
        showToast(*this, texts["private"], texts["disagree"], texts["agree"], this);
    } else {
        askPermission();
    }
}

void LogoScene::clickedButtonAtIndex(ToastBox& /*box*/, int index) {
    if (index == kAgreeButton) {
        askPermission();
    } else {
        director().end();
    }
}

void LogoScene::askPermission() {
    // Set before the call, because an answer that came during it would otherwise be dropped.
    awaited = Awaited::Permission;
    activity().setPermissionJni();
}

void LogoScene::doneSetPermission() {
    if (awaited != Awaited::Permission) return;
    awaited = Awaited::Nothing;
    settings().setBool(setting::kAskPrivacy, false);
    settings().flush();
    showLoadingScene();
}

void LogoScene::showLoadingScene() {
    logo->run(fadeOut(0.5f));
    auto* picture = add(make<Sprite>("back_loading.jpg"), {.at = kScreenCenter, .visible = false});
    // The picture stays hidden for the half second in which the logo fades, then stands for
    // another half second before the work starts. By then loadingLabel is set, which nextScene()
    // relies on.
    picture->run(sequence(wait(0.5f), show(), wait(0.5f), call([this] { loadData(); })));
    loadingLabel =
        picture->add(textLabel(texts["server_loading"], 35, {.outline = 4}), {.at = {picture->width() / 2, 50}});
    loadingLabel->run(forever(sequence(moveBy(0.5f, {0, 2}), moveBy(0.5f, {0, -2}))));
}

void LogoScene::loadData() {
    Player& profile = player();
    // Must be filled before the address below is built, since ver() copies it into the query.
    profile.version = rules::cutUtf8("v" + activity().getDeviceVerJni(), kMaxVersionBytes);
    activity().setStringDataJni(config().plainAlphabet, config().scrambledAlphabet);
    profile.deviceId = Player::cutId(activity().getDeviceIdJni());

    awaited = Awaited::Check;
    activity().facebookCheckJni(serverUrl("zintar_3pdq9v0nlt84ky.php", Query().add("hero", profile.heroId).os().ver()),
                                settings().getString(setting::kLoginId));
}

void LogoScene::doneSetFacebook(const std::string& reply) {
    if (awaited != Awaited::Check) return;
    awaited = Awaited::Nothing;
    // Compared before any parsing: a bare 9 is valid JSON but no object, so readCheckReply() would
    // give nothing and the game would go on with the dead log-in.
    if (reply == kUnknownLoginReply) {
        logLine("The server no longer knows this log-in. It has been forgotten: please start the game again.");
        settings().setString(setting::kLoginId, "");
        settings().flush();
        return director().end();
    }
    // An empty or malformed reply changes nothing in the profile, and the title still opens, so
    // the game can start without the server.
    if (const auto check = readCheckReply(reply)) applyCheckReply(*check);
    nextScene();
}

void LogoScene::nextScene() {
    mirrorStoredSettings();
    loadingLabel->stopAllActions();
    loadingLabel->setText("");
    for (const std::string& file : picturesFor(LoadingTarget::WorldTitle)) textures().load(file);
    SceneController::nextFade(sceneFor(LoadingTarget::WorldTitle));
}

}  // namespace game

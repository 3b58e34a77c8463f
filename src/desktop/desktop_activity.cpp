#include "desktop/desktop_activity.h"

#include <random>

#include "app/game.h"
#include "app/net/query.h"
#include "app/ui/texts.h"
#include "bridge/native_entries.h"
#include "engine/http.h"

namespace game {
namespace {

constexpr const char* kDeviceIdKey = "desktopDeviceId";
constexpr const char* kPushKey = "desktopPush";
/// The player is waiting for each of these requests, with nothing to do and no way to cancel.
constexpr int kPatienceSeconds = 8;

/// Not from the game's generator: two installations started with one seed are still two devices.
std::string newDeviceId() {
    std::random_device entropy;
    return formatted("%08x%08x%08x%08x", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

DesktopActivity::DesktopActivity(Options options, Shell shell) : options(std::move(options)), shell(std::move(shell)) {}

void DesktopActivity::setPermissionJni() {
    nativeCppPermission();
}

std::string DesktopActivity::getDeviceVerJni() {
    return DEVORA_VERSION;
}

std::string DesktopActivity::getDeviceIdJni() {
    if (settings().getString(kDeviceIdKey).empty()) {
        settings().setString(kDeviceIdKey, newDeviceId());
        settings().flush();
    }
    return settings().getString(kDeviceIdKey);
}

void DesktopActivity::facebookCheckJni(const std::string& url, const std::string& loginId) {
    post(url, Query().device().check().add("fbook", loginId).nation(), nativeCppCheckFacebook);
}

void DesktopActivity::facebookLoginJni(const std::string& checkUrl) {
    post(checkUrl, accountQuery(), [account = options.account](std::string result) {
        // After a failure the player stays the guest that they were.
        if (!result.empty()) nativeCppDeviceId(account.id, account.name);
        nativeCppFacebook(std::move(result));
    });
}

void DesktopActivity::facebookFriendDataJni() {
    post(serverUrl("social_friends.php"), accountQuery(), nativeCppFriendData);
}

void DesktopActivity::facebookSignupJni(const std::string& url) {
    post(url, accountQuery(), nativeCppSignup);
}

// The system's own dialogs draw in the system's fonts, which may lack the player's script: the game asks in its own
// message box, over the running scene. While it is open, the back key asks nothing more.
void DesktopActivity::showExitPopupJni() {
    Scene* scene = director().runningScene();
    if (exitQuestion || !scene) return;
    const Texts texts{"strings_logo"};
    exitQuestion = showToast(*scene, texts["exit_question"], texts["exit_no"], texts["exit_yes"], this);
}

void DesktopActivity::clickedButtonAtIndex(ToastBox& /*box*/, int index) {
    constexpr int kYes = 1;
    if (index == kYes) nativeCppExitGame();
}

void DesktopActivity::sendReviewJni() {
    openUrlJni(options.storeUrl);
}

void DesktopActivity::facebookPageJni() {
    openUrlJni(options.socialPageUrl);
}

void DesktopActivity::openUrlJni(const std::string& url) {
    // The desktop would as readily open a file or start a program.
    if (url.starts_with("https://") || url.starts_with("http://")) shell.openPage(url);
}

void DesktopActivity::setIsPushJni() {
    settings().setBool(kPushKey, !getIsPushJni());
    settings().flush();
}

bool DesktopActivity::getIsPushJni() {
    return settings().getBool(kPushKey, true);
}

Query DesktopActivity::accountQuery() const {
    return Query().device().check().add("fbook", options.account.id).add("name", options.account.name).nation();
}

void DesktopActivity::post(const std::string& url, const Query& body, std::function<void(std::string)> answer) {
    const TransferOptions limits{kPatienceSeconds, kPatienceSeconds, TransferOptions().maxBytes, config().caFile};
    worker.add(
        [request = HttpRequestPacket{url, body.text()}, limits, answer = std::move(answer)](const auto& quitting) {
            HttpResponsePacket response = transfer(request, limits, quitting);
            if (!quitting) answer(response.succeed ? std::move(response.responseData) : "");
        });
}

}  // namespace game

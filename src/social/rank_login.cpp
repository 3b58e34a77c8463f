// From guest to account. The activity logs in and fetches the server's copy of the profile; if there is one, the player
// chooses between it and the profile here; then the activity signs up. Only that last step changes who the player is.
#include "app/net/query.h"
#include "app/screen.h"
#include "bridge/activity.h"
#include "minigame/mini_game_scene.h"
#include "modes/survival_field_layer.h"
#include "rules/text.h"
#include "shop/shop_scene.h"
#include "social/rank_layer.h"
#include "world/world_scene.h"

namespace game {
namespace {

/// The answer to a log-in when the account has no copy, and to a sign-up that has worked.
constexpr std::string_view kNoCopy = "1";
constexpr std::string_view kSignedUp = "1";
/// The second caption of both questions: "load", and "yes".
constexpr int kGoAheadButton = 1;

}  // namespace

void RankLayer::menuFacebookLoginCallback() {
    if (player().facebookBusy || login) return;
    player().facebookBusy = true;
    login = Login{.blocker = addBlocker(TouchBlocker::kClear, kOverlayZ), .guestName = player().playerName};
    activity().facebookLoginJni(serverUrl("zintar_check_facebook.php"));
}

void RankLayer::setLoginId(std::string_view id, std::string_view name) {
    Player& profile = player();
    if (!login && !profile.loggedIn) return;
    profile.facebookId = Player::cutId(id);
    profile.playerName = Player::cutId(name);
}

void RankLayer::setFacebook(std::string result) {
    after(kAnswerDelay, [this, result = std::move(result)] { doneSetFacebook(result); });
}

void RankLayer::doneSetFacebook(const std::string& result) {
    if (!login || !std::exchange(login->loginPending, false)) return;
    after(kAnswerDelay, setFacebookServerLoad);

    if (result == kNoCopy) {
        sendSignup(SignupKindNew);
    } else if (result.size() <= 1) {
        return endLogin();
    } else {
        login->pendingRestore = readServerCopy(result, player());
        if (!login->pendingRestore) {
            endLogin();
            return showFailedPopup();
        }
        if (giftTab) giftTab->setVisible(false);
        login->pendingRestore->profile.heroId >= 0 ? askToLoad() : endLogin();
    }

    rewardLogin();
    if (mode != RankModeLogin) menuRankFriendsCallback();
}

void RankLayer::setFacebookServerLoad() {
    player().facebookBusy = false;
}

void RankLayer::rewardLogin() {
    if (player().achievements[rules::AchieveLogin].claimed()) return;
    player().achieveSuccess(*parent(), rules::AchieveLogin);
    if (ShopScene* host = shop()) host->refreshGems();
}

void RankLayer::askToLoad() {
    const ServerCopy& copy = *login->pendingRestore;
    const std::string question =
        formatted("%s%s%s (%s Lv.%d %s %s) %s", texts["exist_data1"], copy.displayText, texts["exist_data2"],
                  texts[formatted("hero_%d", rules::heroKindOf(copy.profile.heroId))], copy.profile.heroLevel + 1,
                  texts["playtime"], rules::playTimeText(copy.profile.playSeconds), texts["load_confirm"]);
    showMessage(question, "cancel", "load", kAskLoad);
}

void RankLayer::clickedButtonAtIndex(ToastBox& box, int index) {
    const bool goesAhead = index == kGoAheadButton;
    if (box.tag() == kAskLoad) {
        goesAhead ? sendSignup(SignupKindLoad) : showMessage(texts["confirm_again"], "no", "yes", kAskKeep);
    } else if (box.tag() == kAskKeep) {
        goesAhead ? sendSignup(SignupKindKeep) : askToLoad();
    }
}

/// The best records of this device go along, for the account's boards.
void RankLayer::sendSignup(SignupKind kind) {
    login->signupKind = kind;
    const Settings& stored = settings();
    const Query query = Query()
                            .add("sw", kind)
                            .add("sur", stored.getString(setting::kBestSurvivalTeam, setting::kDefaultSurvivalTeam))
                            .add("ssco", stored.getInt(setting::kBestSurvival))
                            .add("puz", stored.getString(setting::kBestPuzzleBoard, setting::kDefaultPuzzleBoard))
                            .add("psco", stored.getInt(setting::kBestPuzzle));
    activity().facebookSignupJni(serverUrl("zintar_ko8xnm4wy1.php", query));
}

void RankLayer::setSignup(std::string result) {
    after(kAnswerDelay, [this, result = std::move(result)] { doneSetSignup(result); });
}

void RankLayer::doneSetSignup(const std::string& result) {
    if (!login || !login->signupKind) return;
    Player& profile = player();
    profile.facebookBusy = false;
    if (result != kSignedUp) {
        endLogin();
        return showFailedPopup();
    }

    const SignupKind kind = *login->signupKind;
    // The profile comes first: an account that is stored beside the old profile would upload that over its copy.
    if (kind == SignupKindLoad) {
        profile.restoreCopy(login->pendingRestore->profile, login->pendingRestore->isOlderLayout);
        profile.uploadPending = false;
        profile.notificationCount = 0;
    }
    profile.loggedIn = true;
    settings().setString(setting::kLoginId, profile.facebookId);
    settings().flush();
    endLogin();
    returnToOwner(kind);
}

void RankLayer::endLogin() {
    if (!login) return;
    // The server knows a guest by name, which the account's has replaced meanwhile.
    if (!player().loggedIn) player().playerName = login->guestName;
    login->blocker->removeFromParent();
    login.reset();
}

void RankLayer::returnToOwner(SignupKind kind) {
    if (world) world->removeGuestButton();
    if (world && (mode == RankModeLogin || kind == SignupKindNew)) {
        removeFromParent();
        // Not as a tap would: a box that asked something while the log-in went on must not leave the title empty.
        return world->openModes();
    }
    if (world || kind != SignupKindLoad) return menuRankFriendsCallback();

    // The screen behind belongs to a profile that is gone.
    if (survival) return survival->menuMainCallback();
    if (puzzle) return puzzle->menuSlotExitCallback();
    shop()->menuBackCallback();
}

}  // namespace game

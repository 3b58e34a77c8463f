// The server's announcements: one picture after the other, each of which can be dismissed for good.
#include "app/net/async_http_request.h"
#include "app/net/query.h"
#include "world/world_replies.h"
#include "world/world_scene.h"

namespace game {
namespace {

/// A name becomes a key of the stored settings, so it must not be one of the game's own.
bool isWanted(std::string_view name) {
    // The stored value is true once the player has chosen never to see that picture again;
    // menuNotReadPopupCallback writes it under the bare name.
    return !setting::isOwnKey(name) && !settings().getBool(name);
}

// Returns an empty sprite at once and fills it when the picture arrives. The popup may be
// dismissed before that, so the reply holds the sprite weakly and does nothing if it is gone.
Ref<Sprite> popupPicture(const std::string& name) {
    auto sprite = make<Sprite>();
    const auto onRequestImagePopupCompleted = [target = Weak<Sprite>(sprite),
                                               name](const HttpResponsePacket& response) {
        if (target && response.succeed) target->setPicture(decodePicture(response.responseData, name + ".jpg"));
    };
    httpClient().send({.url = popupPictureUrl(name)}, onRequestImagePopupCompleted);
    return sprite;
}

}  // namespace

void WorldScene::showPopup() {
    request(serverUrl("popup/zintar_popup.php", Query().nation()),
            [this](const HttpResponsePacket& response) { onRequestPopupData(response); });
}

void WorldScene::onRequestPopupData(const HttpResponsePacket& response) {
    if (const auto names = payloadOf(response)) doneShowPopup(*names);
}

void WorldScene::doneShowPopup(std::string_view names) {
    for (const std::string_view name : readPopupNames(names)) {
        // The names point into the reply's text, which need not outlive this call, so they are
        // copied into strings.
        if (isWanted(name)) popupNames.emplace_back(name);
    }
    showNextPopup();
}

/// The weekly results follow the last one.
void WorldScene::showNextPopup() {
    // With no wanted name at all, this is true on the first call and the weekly results come at
    // once.
    if (popupIndex >= popupNames.size()) {
        popupNames.clear();
        if (player().weeklyRankPending) showWeeklyRank();
        return;
    }
    // Starts at half size and springs to full size within 0.2 seconds.
    auto* popup = add(make<TouchBlocker>(), {.scale = 0.5f, .z = kPopupZ});
    popup->run(ease(Ease::BackOut, scaleTo(0.2f, 1)));
    popup->add(popupPicture(popupNames[popupIndex]), {.at = kScreenCenter});

    auto* menu = popup->add(make<Menu>());
    menu->add(imageButton("cancel_s.png", unlessLocked([this, popup] { menuBackPopupCallback(*popup); })),
              {.at = {910, 590}, .scale = 1.2f});
    auto* never = menu->add(captionButton("main_start.png", texts["not_read"], 50, {.outline = 4, .maxWidth = 346},
                                          unlessLocked([this, popup] { menuNotReadPopupCallback(*popup); })),
                            {.at = {110, 50}, .scale = 0.5f});
    setPressedScale(*never, kGentlePress);
}

void WorldScene::menuBackPopupCallback(Node& popup) {
    popup.removeFromParent();
    httpClient().removeQueue();
    // Must be raised before showNextPopup, which would otherwise show the same picture again.
    ++popupIndex;
    showNextPopup();
}

void WorldScene::menuNotReadPopupCallback(Node& popup) {
    // Needs popupIndex as it is now, since menuBackPopupCallback moves it on. The choice is
    // flushed before the popup closes.
    settings().setBool(popupNames[popupIndex], true);
    settings().flush();
    menuBackPopupCallback(popup);
}

}  // namespace game

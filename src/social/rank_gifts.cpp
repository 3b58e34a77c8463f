// The gift inbox, claiming from it, and sending a friend a cube.
#include "app/net/async_http_request.h"
#include "app/net/query.h"
#include "app/screen.h"
#include "app/ui/rank_widgets.h"
#include "rules/text.h"
#include "shop/shop_scene.h"
#include "social/rank_layer.h"

namespace game {
namespace {

constexpr int kRequestPriority = -140;
constexpr int kSpentOpacity = 50;
constexpr std::size_t kLongestMessage = 300;
/// The digit that answers a sent gift. Higher ones mean success too, but earn nothing.
constexpr int kSentWithTicket = 1;

struct GoodsIcon {
    const char* frame;
    float scale;
};

/// In the order of `rules::GiftGoods`.
constexpr GoodsIcon kGoodsIcons[] = {{"cube.png", 0.5f}, {"ticket.png", 0.7f}, {"gem.png", 0.5f}, {"gold.png", 0.7f}};

/// A gift's line names its sender, and a name must not be broken in two: the line is kept whole, narrowed and made
/// smaller if need be. Only a text too long to be read so is broken into lines.
Ref<TextLabel> messageLabel(std::string_view message) {
    constexpr float kSize = 18;
    constexpr float kSmallest = 14;
    constexpr float kWidth = 185;
    auto whole = textLabel(message, kSize, {.maxWidth = kWidth, .narrowest = 0.8f, .align = Align::Left});
    if (whole->fontSize() >= kSmallest) return whole;
    return textLabel(message, kSize, {.wrapWidth = kWidth, .maxHeight = 50, .align = Align::Left});
}

// Touch and look change together, so a button that cannot be pressed is also a faded one.
void setAvailable(Button& button, bool available) {
    button.setEnabled(available);
    button.setOpacity(available ? kOpaque : kSpentOpacity);
}

// Cubes and gems go to the player first and then have their display in the shop refreshed. Gold
// goes through the shop's own spending call with its sign turned, so a gift of 500 is passed as
// -500. One save at the end covers all four kinds.
void credit(rules::Gift gift, ShopScene& shop) {
    switch (gift.goods) {
        case rules::GiftGoods::Cubes:
            player().addCubes(gift.amount);
            shop.refreshCube();
            break;
        case rules::GiftGoods::Tickets: player().addTickets(gift.amount); break;
        case rules::GiftGoods::Gems:
            player().addGems(gift.amount);
            shop.refreshGems();
            break;
        case rules::GiftGoods::Gold: shop.consumeGold(-gift.amount); break;
    }
    player().saveGameData();
}

}  // namespace

void RankLayer::menuShowGiftCallback() {
    // Pressing the gift button again while the inbox is up does nothing, so the list is not
    // requested twice.
    if (std::exchange(giftView, true)) return;
    markSideTabs(100);
    getCubeList();
}

void RankLayer::getCubeList() {
    // The inbox belongs to none of the boards, so their tabs disappear until `selectTab` shows
    // them again.
    boardTabs->setVisible(false);
    showLoading();
    requests().addGetTask(serverUrl("zintar_gift_list2.php", Query().fbook()), this,
                          whileOpen([this](const HttpResponsePacket& response) { onRequestCubeList(response); }));
}

void RankLayer::onRequestCubeList(const HttpResponsePacket& response) {
    hideLoading();
    if (!response.succeed) return showFailedPopup();
    // A reply that succeeded but has no payload is read as an empty text, not reported as a
    // failure.
    doneSetCubeList(readInbox(payloadOf(response).value_or("")));
}

void RankLayer::doneSetCubeList(const std::vector<InboxRow>& rows) {
    content->add(textLabel(texts["gift"], 33, {.outline = 3, .maxWidth = 200}), {.at = {480, 568}});
    Node& list = *boardView->content();
    if (rows.empty()) {
        list.add(textLabel(texts["empty"], 36, {.maxWidth = 320}), {.at = {kPanelWidth / 2, 210}});
        return;
    }
    // Content is measured from the bottom, so the first row starts at the full height and `top`
    // walks down. With three rows, their centres lie at 2.5, 1.5 and 0.5 row heights.
    float top = kRankRowHeight * static_cast<float>(rows.size());
    boardView->setContentSize({kPanelWidth, top});
    boardView->scrollToTop();
    for (const InboxRow& row : rows) {
        list.add(inboxRow(row), {.at = {kPanelWidth / 2, top - kRankRowHeight / 2}});
        top -= kRankRowHeight;
    }
}

Ref<Menu> RankLayer::inboxRow(const InboxRow& row) {
    auto line = make<Menu>();
    const Ref<Sprite> sender = rankAvatar(row.senderId);
    if (isGuest(row.senderId)) requestProfilePicture(*sender, row.senderId);
    line->add(framedAvatar(sender), {.at = {-125, 0}});

    line->add(messageLabel(rules::cutUtf8(row.message, kLongestMessage)), {.at = {-75, 42}, .anchor = {0, 1}});
    // The goods value is used directly as an index, so a new kind of gift needs an entry in
    // `kGoodsIcons` as well as a case in `credit`.
    const GoodsIcon& icon = kGoodsIcons[static_cast<int>(row.gift.goods)];
    line->add(make<Sprite>(icon.frame), {.at = {-75, -26}, .anchor = {0, 0.5}, .scale = icon.scale});
    auto* amount = line->add(berlinLabel(std::to_string(row.gift.amount)), {.at = {-40, -24}, .anchor = {0, 0.5}});
    shrinkToWidth(*amount, 145, 0.85f);

    // Makes a fresh look at each call, as a button can have more than one. The caption's tag
    // matters: `onRequestGetCube` finds it by that tag to fade it.
    const auto getLook = [this] {
        auto look = make<NinePatch>("base_1.png", Size{60, 60});
        look->add(textLabel(texts["get"], 23, {.color = kBlack, .maxWidth = 45}), {.at = {30, 30}, .tag = kCaptionTag});
        return look;
    };
    // The row is captured by value because the list it comes from is a temporary that is gone
    // before anyone can press.
    line->add(growingButton(getLook, unlessLocked([this, row](Button& it) { menuGetCubeCallback(it, row); })),
              {.at = {142, 0}});
    return line;
}

/// Nothing can be touched until the reply is there.
void RankLayer::requestGift(Button& button, std::string url, HttpClient::Callback onReply) {
    // The button goes dead before the request leaves, so one press sends one request. It is up to
    // `onReply` to enable it again.
    setAvailable(button, false);
    Node* blocker = addBlocker(TouchBlocker::kClear, kOverlayZ, kRequestPriority);
    const auto finish = [blocker, onReply = std::move(onReply)](const HttpResponsePacket& response) {
        // The blocker goes first, so that a message or popup opened by `onReply` is not left
        // underneath it.
        blocker->removeFromParent();
        onReply(response);
    };
    requests().addGetTask(std::move(url), this, whileOpen(finish));
}

// Claiming

void RankLayer::menuGetCubeCallback(Button& button, const InboxRow& row) {
    // The `Ref` keeps the button alive until the reply arrives, and the gift is copied for the
    // same reason: both parameters are references that may not last that long.
    requestGift(button, serverUrl("zintar_remove_gift2.php", Query().add("seq", row.seq)),
                [this, pressedButton = Ref<Button>(&button), gift = row.gift](const HttpResponsePacket& response) {
                    onRequestGetCube(response, *pressedButton, gift);
                });
}

void RankLayer::onRequestGetCube(const HttpResponsePacket& response, Button& button, rules::Gift gift) {
    // A missing payload compares unequal to "1" too, so it counts as a failure. The button is then
    // enabled again for another try, and nothing has been credited.
    if (payloadOf(response) != "1") {
        setAvailable(button, true);
        return showFailedPopup();
    }
    playEffectIfEnabled("snd_btn_level.mp3");
    // After a successful claim the button stays disabled, and its caption is faded in each of its
    // looks.
    forEachLook(button, [](Node& look) { look.child(kCaptionTag)->setOpacity(100); });
    credit(gift, *shop());
}

// Sending

Ref<Button> RankLayer::sendButton(const RankedPlayer& receiver) {
    const auto send = [this, id = receiver.id](Button& it) { menuSendCubeCallback(it, id); };
    auto button = imageButton("cube_send.png", unlessLocked(send));
    setAvailable(*button, receiver.takesGift);
    return button;
}

void RankLayer::menuSendCubeCallback(Button& button, const std::string& friendId) {
    // Checked before `requestGift`, so a player without a hero gets the message while the button
    // stays usable.
    if (!player().hasHero()) return showMessage(texts["warning_cube"]);
    const Query query = Query().add("fbook", player().facebookId).add("info", friendId).add("score", 0);
    requestGift(button, serverUrl("zintar_send_gift3.php", query),
                [this](const HttpResponsePacket& response) { onRequestSendCube(response); });
}

void RankLayer::onRequestSendCube(const HttpResponsePacket& response) {
    const std::string reply = payloadOf(response).value_or("");
    // Only a reply of a single character is taken as a verdict. "1" earns the ticket, "2" is a
    // success without one, and "0", "12" or an empty reply all end in the failure popup.
    const int verdict = reply.size() == 1 ? rules::leadingInt(reply) : 0;
    if (verdict < kSentWithTicket) return showFailedPopup();
    if (verdict > kSentWithTicket) return showMessage(texts["send_cube_success_noticket"]);
    player().addTickets(1);
    player().saveGameData();
    showMessage(texts["send_cube_success"]);
}

}  // namespace game

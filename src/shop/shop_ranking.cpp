// The button that opens the ranking, and its badge with the number of gifts that are waiting there.
#include "app/net/async_http_request.h"
#include "app/net/query.h"
#include "app/screen.h"
#include "rules/text.h"
#include "shop/shop_scene.h"
#include "social/rank_layer.h"

namespace game {
namespace {

// Also the place to which menuRankCallback returns the button after its jumping.
constexpr Point kGiftButtonCorner{420, 500};

}  // namespace

void ShopScene::addGiftButton() {
    giftButton = shopMenu->add(imageButton("friend_cube.png", [this] { menuRankCallback(); }),
                               {.at = kGiftButtonCorner, .anchor = {0, 0}});
}

void ShopScene::requestGiftCount() {
    const auto onRequestGiftCount = [this](const HttpResponsePacket& response) {
        const int count = rules::leadingInt(payloadOf(response).value_or(""));
        // The badge appears only for a count above zero. A response without a payload is parsed as
        // empty text.
        if (count > 0) showGiftBadge(count);
    };
    requests().addGetTask(serverUrl("zintar_get_gift_count2.php", Query().fbook()), this, onRequestGiftCount);
}

void ShopScene::showGiftBadge(int count) {
    constexpr float kLabelScale = 0.55f;
    const auto label = berlinBlackLabel(std::to_string(count));
    // At least 33 wide. A label of 80 units gives 80 * 0.55 + 4 = 48, while one of 40 gives 26 and
    // is raised to 33.
    const float width = std::max(33.0f, label->width() * kLabelScale + 4);
    giftBadge = giftButton->add(make<ColorLayer>(kRed, kOpaque, Size{width, 33}), {.at = {30, 24}, .z = 1});
    giftBadge->add(label, {.at = {width / 2, 18}, .scale = kLabelScale});
    giftButton->run(forever(jumpBy(0.5f, {}, 2)));
}

void ShopScene::menuRankCallback() {
    if (player().inputLocked) return;
    giftButton->stopAllActions();
    // Stopping the jump midway may leave the button off its corner.
    giftButton->setPosition(kGiftButtonCorner);
    // Empty when no gifts were reported, when the reply is still on its way, or when the badge
    // went on an earlier press.
    if (giftBadge) giftBadge->removeFromParent();

    setMenusEnabled(false);
    // The tag makes acceptsInput false while the ranking is open, which holds back the back key
    // too.
    add(make<ColorLayer>(kBlack, TouchBlocker::kDim), {.z = 2, .tag = kPopupTag})
        ->add(make<RankLayer>(nullptr, nullptr, nullptr, RankModeBoard));
}

void ShopScene::resumeMenu() {
    setMenusEnabled(true);
}

}  // namespace game

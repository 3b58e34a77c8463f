/*
 * Builds the parts of a ranking, such as flags, medals, names and avatars, and the gauge that
 * shows a player's standing. An avatar starts with a bundled picture or empty, and a downloaded
 * one is put in when the response arrives. The gauge turns a rank into a share from 0 to 1 that
 * places both the marker and its card.
 */
#include "app/ui/rank_widgets.h"

#include <algorithm>

#include "app/net/query.h"
#include "app/player.h"
#include "app/ui/labels.h"
#include "engine/http.h"
#include "rules/text.h"

namespace game {
namespace {

constexpr std::string_view kGameAccount = "devoradadavad";
constexpr std::string_view kGuestMark = "GUEST";

Action hopping(float height) {
    // A jump with no distance ends where it began, so the node does not drift.
    return forever(jumpBy(0.5f, {0, 0}, height));
}

}  // namespace

Ref<Sprite> nationFlag(std::string_view nation) {
    const PictureRef flag = frames().find(formatted("%s.PNG", nation));
    return make<Sprite>(flag ? flag : picture("ETC.png"));
}

Ref<Node> rankMark(int rank) {
    constexpr const char* kMedals[] = {"gold_medal.png", "silver_medal.png", "bronze_medal.png"};
    if (rank >= 1 && rank <= std::ssize(kMedals)) return make<Sprite>(kMedals[rank - 1]);
    auto number = berlinBlackLabel(std::to_string(rank));
    number->setScale(0.5f);
    return number;
}

Ref<Label> rankName(std::string_view name, float maxWidth, float shownScale) {
    constexpr float kSize = 30;
    constexpr float kSmallestOnScreen = 14;  // Smaller is unreadable: a longer name is cut instead.
    // At a shown scale of 0.7 the limit is 14 / 0.7 = 20, which appears as 14 on the screen.
    const float smallest = kSmallestOnScreen / shownScale;
    const std::string whole = Player::cutId(name);
    auto label = textLabel(whole, kSize, {.maxWidth = maxWidth});
    label->setAnchor({0, 0.5});
    if (label->fontSize() >= smallest) return label;

    label->setFontSize(smallest);
    for (std::size_t kept = whole.size(); kept > 0 && label->width() > maxWidth;) {
        kept = rules::cutUtf8(whole, kept - 1).size();  // One character less.
        // Each try cuts from the whole name, so ellipses do not pile up.
        label->setText(rules::cutWithEllipsis(whole, kept));
    }
    return label;
}

bool isGameAccount(std::string_view userId) {
    return userId == kGameAccount;
}

bool isGuest(std::string_view userId) {
    return userId.find(kGuestMark) != userId.npos;
}

void showAsAvatar(Sprite& sprite, PictureRef face) {
    if (!face) return;
    // The picture is set first, as the scale needs its size. The two scales differ for a picture
    // that is not square, which stretches it to 85 x 85.
    sprite.setPicture(std::move(face));
    sprite.setScale(kAvatarSize.width / sprite.width(), kAvatarSize.height / sprite.height());
}

void requestProfilePicture(Sprite& sprite, std::string_view userId) {
    // The weak pointer lets the response come after the sprite is gone, in which case it is
    // dropped.
    const auto onRequestImageCompleted = [target = Weak<Sprite>(&sprite)](const HttpResponsePacket& response) {
        if (target && response.succeed) showAsAvatar(*target, decodePicture(response.responseData, "profile picture"));
    };
    httpClient().send({.url = profilePictureUrl(userId)}, onRequestImageCompleted);
}

Ref<Sprite> rankAvatar(std::string_view userId) {
    auto avatar = make<Sprite>();
    if (isGameAccount(userId)) {
        showAsAvatar(*avatar, picture("icon.png"));
    } else if (isGuest(userId)) {
        showAsAvatar(*avatar, picture("guest.png"));
    } else {
        requestProfilePicture(*avatar, userId);
    }
    return avatar;
}

Ref<Sprite> ownAvatar() {
    // The guest's face shows at once, and stays if the player is not logged in or the download
    // fails.
    auto avatar = rankAvatar(kGuestMark);
    if (player().loggedIn) requestProfilePicture(*avatar, player().facebookId);
    return avatar;
}

Ref<Node> framedAvatar(const Ref<Sprite>& avatar) {
    auto frame = make<NinePatch>("base_2.png", kAvatarSize);
    frame->add(avatar, {.at = kAvatarSize.center()});
    return frame;
}

StandingGauge::StandingGauge(int rank, int total, float barWidth, float cardSlide) {
    constexpr float kBarLeft = 315;
    add(make<ColorLayer>(Color{0, 255, 0}, 200, Size{barWidth, 15}), {.at = {kBarLeft, 62.5f}});
    const auto addEnd = [this](const Ref<Label>& label, const Placement& placement) {
        scaleToHeight(*add(label, placement), 35);
    };
    addEnd(berlinBlackLabel(rules::ordinalText(1)),
           {.at = {kBarLeft - 4, 50}, .anchor = {0, 0.5}, .color = Player::getTextColor(2)});
    addEnd(berlinLabel(rules::ordinalText(total)), {.at = {kBarLeft + barWidth + 6, 50}, .anchor = {1, 0.5}});

    // First place gives 0 and last gives 1, with ranks outside pulled in; a total of 1 would
    // divide by zero and gives 0. Rank 26 of 101 gives 0.25, which on a bar 406 wide puts the
    // marker at 315 + 3 + 100 = 418.
    const float share =
        total > 1 ? static_cast<float>(std::clamp(rank, 1, total) - 1) / static_cast<float>(total - 1) : 0;
    auto* marker =
        add(make<Node>(), {.at = {kBarLeft + 3 + std::trunc(share * (barWidth - 6)), kMarkerY}, .scale = kCardScale});
    marker->run(hopping(kHop));
    // The card hangs on the marker, so it hops and is scaled with it. Its x falls with the share,
    // from 44 at first place to 44 - cardSlide at last, which shifts it back over the bar.
    card = marker->add(make<Node>(), {.at = {44 - share * cardSlide, kCardY}});
    constexpr Size kCardSize{320, 140};
    card->add(make<NinePatch>("item_box.png", kCardSize), {.at = {104, kCardTop - kCardSize.height / 2}});
    card->add(berlinBlackLabel(rules::ordinalText(rank)),
              {.at = {250, 145}, .anchor = {1, 0.5}, .scale = 0.7f, .z = 1, .color = Player::getTextColor(4)});
    marker->add(make<Sprite>("item_sam.png"))->setRotation(-90);
}

Ref<Sprite> hoppingPointer(float height) {
    auto pointer = make<Sprite>("item_sam.png");
    pointer->setRotation(-90);
    pointer->run(hopping(height));
    return pointer;
}

}  // namespace game

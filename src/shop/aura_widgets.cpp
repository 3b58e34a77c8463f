/*
 * Draws auras for the shop: the circle and grade letter in a box, the title, and the strip of
 * boxes that scrolls sideways. AuraStrip only makes empty boxes; its user fills them with
 * addCircle() and turns a touch into an index with boxAt().
 */
#include "shop/aura_widgets.h"

#include "app/player.h"
#include "app/ui/labels.h"
#include "rules/auras.h"

namespace game {
namespace {

constexpr int kCircleTag = 5;
constexpr int kGradeTag = 6;
// Box i has its middle at 90 * i + 45, so the first two are at 45 and 135.
constexpr float kBoxPitch = 90;
constexpr Size kViewSize{422, 110};

}  // namespace

Color shopAuraColor(int type) {
    return type == rules::AuraMana ? Color{104, 136, 255} : Player::getAuraColor(type);
}

void addCircle(Node& box, rules::AuraId aura) {
    // The old drawing goes first, so that calling this with no aura empties the box.
    box.removeChild(kCircleTag);
    box.removeChild(kGradeTag);
    if (!rules::isAura(aura)) return;

    const int grade = rules::auraGradeOf(aura);
    const Color color = shopAuraColor(rules::auraTypeOf(aura));
    auto* circle =
        box.add(make<Sprite>(formatted("circle_%ds.png", grade)), {.at = {50, 50}, .tag = kCircleTag, .color = color});
    scaleToWidth(*circle, 0.9f * box.width());
    auto* letter = box.add(berlinBlackLabel(rules::auraGradeLetter(grade)),
                           {.at = {100, 0}, .anchor = {1, 0}, .z = 2, .tag = kGradeTag, .color = color});
    scaleToHeight(*letter, 40);
}

Ref<TextLabel> auraTitle(const Texts& texts, rules::AuraId aura, float fontSize, float maxWidth) {
    const int type = rules::auraTypeOf(aura);
    const std::string title = formatted("%s[%s%s]", texts[formatted("circle_%d", type)],
                                        rules::auraGradeLetter(rules::auraGradeOf(aura)), texts["grade"]);
    return textLabel(title, fontSize, {.color = shopAuraColor(type), .outline = 3, .maxWidth = maxWidth});
}

void hopIfTicketsSuffice(Node& button, float height) {
    // The tickets are looked at only now. If they are spent later, the caller has to stop the
    // hopping.
    if (rules::canAffordGamble(player(), rules::GambleKind::Tickets)) button.run(forever(jumpBy(0.5f, {}, height)));
}

AuraStrip::AuraStrip(int boxCount) : ColorLayer({10, 10, 10}, 200, {434, kViewSize.height}) {
    view = add(make<ScrollView>(kViewSize, ScrollView::Direction::Horizontal), {.at = {6, 0}});
    view->setContentSize({kBoxPitch * boxCount, kViewSize.height});
    for (int box = 0; box < boxCount; ++box) {
        const Point middle{kBoxPitch * (box + 0.5f), kViewSize.height / 2};
        boxes.push_back(view->content()->add(make<Sprite>("item_box.png"), {.at = middle, .scale = 0.8f}));
    }
}

std::optional<int> AuraStrip::boxAt(Point onScreen) const {
    // Boxes that are scrolled out of the view can't be touched.
    if (!view->isUnclippedAt(onScreen)) return std::nullopt;
    // A box can be touched over the band's whole height.
    const float x = view->content()->toLocal(onScreen).x;
    for (int box = 0; box < std::ssize(boxes); ++box) {
        const Rect bounds = boxes[box]->boundingBox();
        // The gaps between the boxes, and their very edges, belong to none.
        if (x > bounds.x && x < bounds.right()) return box;
    }
    return std::nullopt;
}

bool AuraStrip::hasMoreToTheLeft() const {
    return view->offset().x < 0;
}

bool AuraStrip::hasMoreToTheRight() const {
    // The offset runs from 0 down to the view's width less the content's. Ten boxes are 900 wide,
    // so in a view of 422 it ends at -478. Four are 360 wide, which gives 62, and an offset of 0
    // rightly reports nothing more.
    return view->offset().x > view->width() - view->content()->width();
}

}  // namespace game

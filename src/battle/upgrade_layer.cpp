// What the mix panel shows.
#include "battle/upgrade_layer.h"

#include <algorithm>

#include "app/screen.h"
#include "app/ui/soul_sheets.h"
#include "battle/field_layer.h"
#include "battle/soul.h"

namespace game {
namespace {

constexpr float kSlotWidth = 160;
constexpr float kPortraitY = 570;
constexpr float kPortraitHeight = 170;
constexpr Size kTouchArea{180, 250};
constexpr Color kUnavailable{120, 120, 120};

/// The mystery soul, and what is made with it, stay a secret until they can be made.
bool isSecret(rules::SoulKind target) {
    return target == rules::kMysterySoul || std::ranges::count(rules::ingredientsOf(target), rules::kMysterySoul) > 0;
}

Ref<Sprite> makeGlow(Color color, float scale, int opacity) {
    auto glow = make<Sprite>("fire.png");
    glow->setColor(color);
    glow->setScale(scale);
    glow->setOpacity(opacity);
    return glow;
}

/// The soul's picture in the middle of a touch area that is the same for all kinds.
Ref<Node> makePortrait(rules::SoulKind kind, Color tint, float scale) {
    auto area = make<Node>();
    area->setSize(kTouchArea);
    auto* portrait = area->add(make<Sprite>(readyFrameName(kind)), {.at = kTouchArea.center(), .color = tint});
    portrait->setScale(scale * kPortraitHeight / std::max(kPortraitHeight, portrait->height()));
    if (rules::isSpecialSoul(kind)) portrait->setBlend(Blend::Additive);
    return area;
}

Color portraitTint(rules::SoulKind kind, bool isAvailable) {
    if (!isAvailable) return kUnavailable;
    return kind == rules::kMysterySoul || kind == rules::kBlackSoul ? kBlack : kWhite;
}

Ref<Sprite> makeArrow(rules::SoulKind kind) {
    constexpr rules::SoulKind kFirstDarkFusion = rules::kFirstFusion + rules::kVariantOffset;
    auto arrow = make<Sprite>("item_sam.png");
    arrow->setRotation(-90);
    arrow->setColor(Player::getTextColor(kind < kFirstDarkFusion ? rules::elementOf(kind) : rules::ElementZintar));
    arrow->run(forever(jumpBy(0.5f, {}, 10)));
    return arrow;
}

}  // namespace

UpgradeLayer::UpgradeLayer(FieldLayer& field, Soul& selected)
    : fieldLayer(field), soul(&selected), soulKind(selected.kind), menu(add(make<Menu>(), {.z = 1})) {
    setScale(0.7f);
    int slots = 0;
    for (const rules::SoulKind target : field.openSouls.at(soulKind)) {
        const bool isAvailable = canMix(target);
        if (!isAvailable && isSecret(target)) continue;
        const float left = kSlotWidth * slots++;
        addTarget(target, left, isAvailable);
        addIngredients(target, left);
    }
    addBackground(slots);
    setVisible(slots > 0);
}

void UpgradeLayer::addTarget(rules::SoulKind target, float left, bool isAvailable) {
    const Point center{left + kSlotWidth / 2, kPortraitY};
    const Color tint = portraitTint(target, isAvailable);
    menu->add(make<Button>(makePortrait(target, tint, 1), makePortrait(target, tint, 1.1f),
                           [=, this](Button&) { menuDetailCallback(target, isAvailable); }),
              {.at = center, .tag = target});

    if (rules::isSpecialSoul(target)) add(makeGlow(kWhite, 6.5f, 230), {.at = center, .z = 2});
    if (target >= rules::kFirstDarkSoul && rules::isDarkSoul(target))
        add(makeGlow(kBlack, 7, kOpaque), {.at = center, .z = 2});
    if (isAvailable) add(makeArrow(target), {.at = {center.x, 640}, .scale = 1.3f, .z = 3});

    const std::string name = target == rules::kMysterySoul ? "?" : fieldLayer.texts.soulName(target);
    const Color nameColor = isAvailable ? kWhite : Color{150, 150, 150};
    // A long name takes a second row, upwards, rather than type too small to read.
    add(textLabel(name, 29, {.color = nameColor, .outline = 3, .wrapWidth = 150, .maxHeight = 51}),
        {.at = {center.x, 483}, .anchor = {0.5f, 0}, .z = 3});
}

void UpgradeLayer::addIngredients(rules::SoulKind target, float left) {
    const auto ingredients = rules::ingredientsOf(target);
    for (std::size_t i = 0; i < ingredients.size(); ++i) {
        const float x = left + 105 + 50.0f * i - 25.0f * ingredients.size();
        auto* icon = add(make<Sprite>(readyFrameName(ingredients[i])),
                         {.at = {x, 455}, .z = 2, .color = hasIngredient(target, i) ? kWhite : kUnavailable});
        scaleToHeight(*icon, 60);
        if (ingredients[i] >= rules::kMysterySoul)
            icon->add(makeGlow(kBlack, 6.5f, 230), {.at = icon->size().center()});
    }
}

void UpgradeLayer::addBackground(int slots) {
    const Size size{kSlotWidth * slots + 40, 240};
    auto* background = add(make<NinePatch>("base_4.png", size), {.at = {-30, 410}, .anchor = {0, 0}, .opacity = 245});
    // A touch on the panel must not reach the field or the summon buttons below it.
    background->add(make<Menu>())->add(make<Button>(size, [](Button&) {}), {.anchor = {0, 0}});
}

/// The other souls of that kind that are free to be used, the nearest first.
std::vector<Soul*> UpgradeLayer::partnersOfKind(rules::SoulKind kind) const {
    std::vector<Soul*> partners;
    for (Soul* other : fieldLayer.souls) {
        if (other != soul && other->kind == kind && !other->isMixing && !other->isLocked) partners.push_back(other);
    }
    std::ranges::stable_sort(partners, {},
                             [this](const Soul* other) { return distance(other->position(), soul->position()); });
    return partners;
}

/// Whether the field has a soul for that place of the recipe, once the places before it are filled.
bool UpgradeLayer::hasIngredient(rules::SoulKind target, std::size_t index) const {
    const auto ingredients = rules::ingredientsOf(target);
    const rules::SoulKind kind = ingredients[index];
    const auto needed = std::ranges::count(ingredients.first(index + 1), kind);
    return std::ssize(partnersOfKind(kind)) + (kind == soulKind ? 1 : 0) >= needed;
}

bool UpgradeLayer::canMix(rules::SoulKind target) const {
    for (std::size_t i = 0; i < rules::ingredientsOf(target).size(); ++i) {
        if (!hasIngredient(target, i)) return false;
    }
    return true;
}

}  // namespace game

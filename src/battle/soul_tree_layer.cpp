// The chart's picture: the souls in their rows, their ingredients, and the bars that join each element's recipes.
#include "battle/soul_tree_layer.h"

#include <algorithm>

#include "app/screen.h"
#include "app/ui/soul_sheets.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "rules/recipes.h"

namespace game {
namespace {

using rules::elementSoul;
using rules::SoulChartState;
using rules::SoulKind;

constexpr Color kChartGroupColours[rules::kElementCount] = {{255, 0, 0},   {255, 187, 0},  {255, 228, 0},
                                                            {29, 219, 22}, {54, 138, 255}, {128, 65, 217}};
/// Which of the three fusions each element goes into.
constexpr int kFusionOf[rules::kElementCount] = {0, 1, 0, 1, 2, 2};

// An element's column forks above its third tier: its pure soul stands left, the mixed ones right.
constexpr int kMixedTier = 3;
constexpr int kPureTier = 4;
constexpr int kGreatMixedTier = 5;
constexpr float kForkOffset = 76.5f;

/// The room for a row's ingredients, and the step by which some souls stand above their row.
constexpr float kRowGap = 80;
constexpr float kIngredientWidth = 40;
constexpr float kBarThickness = 30;

float columnX(int column) {
    return 156.5f + 336 * static_cast<float>(column);
}

/// The bend's picture opens upwards and to the right. These are the degrees that make it open to `a` and `b`.
float bendRotation(Point a, Point b) {
    const Point inside = a + b;
    if (inside.y > 0) return inside.x > 0 ? 0 : 270;
    return inside.x > 0 ? 90 : 180;
}

/// Level and upright bars from corner to corner, joined by bends. No two overlap, as they are translucent.
void addBars(Node& group, Color color, int opacity, std::vector<Point> corners) {
    corners.erase(std::unique(corners.begin(), corners.end(), [](Point a, Point b) { return distance(a, b) < 1; }),
                  corners.end());
    const auto addPiece = [&](const char* picture, Point at, float rotation) {
        auto* piece = group.add(make<Sprite>(picture), {.at = at, .opacity = opacity, .color = color});
        piece->setRotation(rotation);
        return piece;
    };
    const auto heading = [&](std::size_t i) {
        return (corners[i + 1] - corners[i]) / distance(corners[i], corners[i + 1]);
    };

    Point from = corners.front();
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const bool bends = i + 2 < corners.size() && distance(heading(i), heading(i + 1)) > 1;
        const float reach = bends ? kBarThickness / 2 : 0;
        const Point to = corners[i + 1] - heading(i) * reach;
        addPiece("chart_straight.png", (from + to) / 2, from.y == to.y ? 0 : 90)
            ->setScaleX(distance(from, to) / kBarThickness);
        if (bends) addPiece("chart_bend.png", corners[i + 1], bendRotation(-heading(i), heading(i + 1)));
        from = bends ? corners[i + 1] + heading(i + 1) * reach : to;
    }
}

Ref<Node> ingredientRow(SoulKind kind) {
    auto row = make<Node>();
    const std::vector<SoulKind> ingredients = rules::treeRecipes(kind);
    float x = -kIngredientWidth * (static_cast<float>(ingredients.size()) - 1) / 2;
    for (const SoulKind ingredient : ingredients) {
        scaleToWidth(*row->add(make<Sprite>(readyFrameName(ingredient)), {.at = {x, 0}}), kIngredientWidth);
        x += kIngredientWidth;
    }
    return row;
}

}  // namespace

SoulTreeLayer::SoulTreeLayer(SoulTreeUse use)
    : use(use),
      chart(use == SoulTreeUse::Puzzle ? rules::SoulChart::ofRegistered(player()) : rules::SoulChart::of(player())) {
    setTouchEnabled(true);
    chartNode = add(make<Layer>(), {.z = 1});
    soulMenu = chartNode->add(make<Menu>(), {.z = 3});
    addSouls();
    showStates();
    setResetCamera();
}

SoulTreeLayer::SoulTreeLayer(FieldLayer& field) : SoulTreeLayer(SoulTreeUse::Battle) {
    this->field = &field;
    texts = field.texts;
    // Nothing of the battle beneath may be pressed.
    setTouchPriority(kMenuPriority);
    setSwallowsTouches(true);
    add(make<ColorLayer>(Color{30, 30, 30}, 240));
    add(make<Menu>(), {.z = 2})
        ->add(imageButton("cancel.png", [this] { menuBackCallback(); }), {.at = {910, 590}, .scale = 1.2f});
}

SoulTreeLayer::SoulTreeLayer(SoulChartShop& shop) : SoulTreeLayer(SoulTreeUse::Shop) {
    this->shop = &shop;
    texts = {"strings_tree", "strings_soul", "strings_game"};
    auto* track = add(make<Sprite>("scroll_2.png"), {.at = {960, 0}, .anchor = {1, 0}, .z = 2, .opacity = 150});
    scrollBar = track->add(make<NinePatch>("scroll_1.png", Size{}, 8), {.anchor = {0, 0}});
    updateScrollBar();
}

SoulTreeLayer::SoulTreeLayer() : SoulTreeLayer(SoulTreeUse::Puzzle) {
    soulMenu->setEnabled(false);
}

bool SoulTreeLayer::isSoulMakable(SoulKind kind) const {
    return chart.state(kind) == SoulChartState::Registered;
}

void SoulTreeLayer::addSouls() {
    float base = 10;
    // Adds `count` kinds from `first` on, and returns the height of the tallest.
    const auto addRow = [&](SoulKind first, int count, float x, float spacing, float lift = 0) {
        float tallest = 0;
        for (int i = 0; i < count; ++i) {
            tallest = std::max(tallest, addSoul(first + i, x + spacing * static_cast<float>(i), base + lift));
        }
        return tallest;
    };
    const auto addTier = [&](int tier, float offset = 0, float lift = 0) {
        return addRow(elementSoul(0, tier), rules::kElementCount, columnX(0) + offset, 336, lift);
    };

    base = addRow(0, rules::kBasicSoulCount, columnX(0), 672) + 100;
    for (int tier = 0; tier < kMixedTier; ++tier) base += addTier(tier) + kRowGap;
    base += std::max({addTier(kPureTier, -kForkOffset, kRowGap), addTier(kMixedTier, kForkOffset)}) + kRowGap;
    base += addTier(kGreatMixedTier, kForkOffset);
    const float railsY = base;
    base += 150;
    base += std::max({addRow(rules::kFirstFusion, 3, columnX(0), 336),
                      addRow(rules::kFirstFusion + 3, 3, columnX(3), 336, kRowGap)}) +
            kRowGap;
    addSoul(rules::kZintarSoul, columnX(1), base);
    addSoul(rules::kDragonSoul, columnX(4), base + kRowGap);
    base += addRow(rules::kManaProducer, 3, 752, 153, kRowGap) + 2 * kRowGap;
    chartHeight = base + addRow(rules::kFirstSpecialSoul, rules::kElementCount, 540, 180) + kRowGap / 2;

    for (int element = 0; element < rules::kElementCount; ++element) addConnectors(element, railsY);
}

float SoulTreeLayer::addSoul(SoulKind kind, float x, float base) {
    Entry& entry = entries[kind];
    Button& button = *soulMenu->add(imageButton(readyFrameName(kind), [this, kind] { menuSelectedCallback(kind); }));
    if (rules::isSpecialSoul(kind)) {
        if (button.height() > 100) scaleToHeight(button, 100);
        forEachLook(button, [](Node& look) { look.setBlend(Blend::Additive); });
        button.add(make<Sprite>("fire.png"), {.at = button.size().center(), .scale = 6, .z = -1, .opacity = 120});
    }
    const float height = button.height() * button.scale();
    button.setPosition({x, base + height / 2});
    // Without a light behind it, a silhouette is lost on the dark ground.
    if (kind <= rules::kDragonSoul) {
        scaleToHeight(*chartNode->add(make<Sprite>("fire.png"), {.at = button.position(), .z = 2, .opacity = 90}),
                      2 * height);
    }

    entry.button = &button;
    entry.ingredients = chartNode->add(ingredientRow(kind), {.at = {x, base - 40}, .z = 4});
    entry.lock =
        button.add(make<Sprite>("lock.png"), {.at = button.size().center(), .scale = 0.8f / button.scale(), .z = 1});
    return height;
}

void SoulTreeLayer::addConnectors(int element, float railsY) {
    Node& group = *chartNode->add(make<Node>());
    groupNodes[element] = &group;
    const auto at = [this](SoulKind kind) { return entries.at(kind).button->position(); };
    const auto join = [&](std::initializer_list<Point> corners) {
        addBars(group, kChartGroupColours[element], kConnectorOpacity, corners);
    };

    // From the wisps up the column, to its fork.
    const float x = columnX(element);
    const Point wisp = at(element / 2);
    const float forkY = at(elementSoul(0, kMixedTier)).y;
    join({wisp, {x, wisp.y}, {x, forkY}});
    const bool standsBetweenWisps = element == rules::ElementCombo || element == rules::ElementEntangle;
    if (standsBetweenWisps) join({{x, wisp.y}, at(element / 2 + 1)});

    // Both branches climb to the rail of the element's fusions, which it shares with its partner.
    const SoulKind fusion = rules::kFirstFusion + kFusionOf[element];
    const float railY = railsY + kBarThickness * (static_cast<float>(kFusionOf[element]) + 0.5f);
    const auto climb = [&](float branchX, SoulKind step, SoulKind top) {
        const float crestY = entries.at(top).ingredients->y();
        join({{x, forkY},
              {branchX, forkY},
              {branchX, railY},
              {at(step).x, railY},
              {at(step).x, crestY},
              {at(top).x, crestY},
              at(top)});
    };
    climb(x - kForkOffset, fusion, rules::kZintarSoul);
    climb(x + kForkOffset, fusion + 3, rules::kDragonSoul);
}

void SoulTreeLayer::showStates() {
    for (const auto& [kind, entry] : entries) showState(kind, entry);
}

void SoulTreeLayer::showState(SoulKind kind, const Entry& entry) const {
    const SoulChartState state = chart.state(kind);
    const bool isRegistered = state == SoulChartState::Registered;
    const bool isOnSale = use == SoulTreeUse::Shop && !isRegistered && state != SoulChartState::Unseen;
    // What is neither is a silhouette, or off the main tree a secret.
    entry.button->setVisible(isRegistered || isOnSale || kind <= rules::kDragonSoul);
    entry.button->setEnabled(isRegistered || isOnSale);
    entry.button->setColor(isRegistered ? kWhite : isOnSale ? kUnregistered : kBlack);
    entry.ingredients->setVisible(isRegistered);
    entry.lock->setVisible(isOnSale && state == SoulChartState::Locked);
}

bool SoulTreeLayer::isCovered() const {
    return detailLayer || (use == SoulTreeUse::Shop && screen().child(SoulChartShop::kPopupTag));
}

void SoulTreeLayer::menuBackCallback() {
    // A second finger may have opened the details, which would outlive the chart.
    if (detailLayer) return;
    playClick();
    field->menuLayer->closeSoulTreeMenu();
    removeFromParent();
}

}  // namespace game

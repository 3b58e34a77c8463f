// The soul tab's upper panel: the summon lines, what they summon, and for how much mana.
#include "app/screen.h"
#include "app/ui/element_pictures.h"
#include "app/ui/soul_sheets.h"
#include "rules/summons.h"
#include "shop/shop_scene.h"
#include "shop/shop_soul_layer.h"
#include "shop/shop_widgets.h"

namespace game {
namespace {

// Counts from zero, so the tab opens on the second tile. It also differs from the -1 that
// `selectedLine` starts with, which is what makes the first `selectLine` fill in the detail.
constexpr int kFirstSelectedLine = 1;

// `foot` is where the picture's bottom centre stands. Only pictures taller than `maxHeight` are
// scaled; smaller ones keep their size.
void addSoul(Node& tile, rules::SoulKind kind, Point foot, float maxHeight) {
    auto* soul = tile.add(make<Sprite>(readyFrameName(kind)), {.at = foot, .anchor = {0.5f, 0}, .z = 1});
    if (soul->height() > maxHeight) scaleToHeight(*soul, maxHeight);
}

std::string classText(int line) {
    return std::to_string(rules::spawnClass(player().spawnLevels[line]));
}

}  // namespace

// `selectLine` comes last because it moves the marker and may rewrite the detail and the price, so
// tiles, marker, label and button must all exist by then.
void ShopSoulLayer::addLines() {
    for (int line = 0; line < rules::kSummonLineCount; ++line) addLine(line);
    lineMarker = add(make<Sprite>("soul_st.png"), {.z = 2});
    spawnDetail = addDetailLine(318);
    spawnBuyButton = addBuyButton({764, 292}, [this] { menuSpawnBtnCallback(); });
    selectLine(kFirstSelectedLine);
}

void ShopSoulLayer::addLine(int line) {
    const auto press = [this, line] { menuSpawnUpCallback(line); };
    Button& button = *buttons->add(stillButton(elementTileName(line), press), {.at = {164 + 125 * line, 403}});
    lines[line].button = &button;

    const std::vector<rules::ListedSummon> souls = rules::listedSummons(player(), line);
    // A line that lists no souls is locked: its button is disabled, which `refreshSpawnDetail`
    // later reads as the sign of a lock, and its `level` stays null.
    if (souls.empty()) {
        button.setEnabled(false);
        button.add(make<Sprite>("lock.png"), {.at = button.size().center(), .scale = 0.7f, .z = 1});
        return;
    }
    if (souls.size() > 1) addSoul(button, souls.front().kind, {30, 45}, 50);
    addSoul(button, souls.back().kind, {80, 10}, 70);
    lines[line].level = addLevelLabel(button, classText(line), 75, 101);
}

void ShopSoulLayer::menuSpawnUpCallback(int line) {
    if (!shop.acceptsInput()) return;
    playSelection();
    selectLine(line);
}

void ShopSoulLayer::selectLine(int line) {
    dropMarker(*lineMarker, lines[line].button->position(), 1.2f, 1);
    // Pressing the chosen tile again replays the marker's drop but does not rebuild the text.
    if (std::exchange(selectedLine, line) != line) refreshSpawnDetail();
}

void ShopSoulLayer::refreshSpawnDetail() {
    if (!lines[selectedLine].button->isEnabled()) return;
    const Texts& texts = shop.texts;
    const std::optional<int> price = rules::spawnPrice(selectedLine, player().spawnLevels[selectedLine]);

    std::string souls;
    for (const auto [kind, mana, nextMana] : rules::listedSummons(player(), selectedLine)) {
        // While a level is on sale, each soul shows its mana now and after the purchase, so 30 and
        // 28 come out as 30, the arrow, 28. At the last level only the present mana is left.
        const std::string cost = price ? formatted("%d %s %d", mana, texts["arrow"], nextMana) : std::to_string(mana);
        souls += formatted("%s%s(%s)", souls.empty() ? "" : ", ", texts.soulName(kind), cost);
    }
    // With nothing left to buy, the line has the button's room too.
    showDetail(*spawnDetail, formatted("%s : %s", texts["spawn_possible1"], souls), 26, price ? kDetailWidth : 720);
    showPrice(*spawnBuyButton, price);
}

void ShopSoulLayer::menuSpawnBtnCallback() {
    if (!shop.acceptsInput()) return;
    // A reference, so the assignment below changes the player's own data. The achievement total,
    // the save and the class text all read the new level and must follow that assignment.
    int& level = player().spawnLevels[selectedLine];
    const std::optional<int> price = rules::spawnPrice(selectedLine, level);
    if (!price) return playRefusal();
    if (!shop.payGold(*price)) return;

    level = rules::nextSpawnLevel(level);
    shop.advanceAchievement(rules::AchieveSpawnLevels, rules::spawnClassTotal(player()));
    player().saveGameData();
    celebrate(lines[selectedLine], elementTileName(selectedLine), classText(selectedLine));
    refreshSpawnDetail();
}

}  // namespace game

// The help pages: a picture over the whole screen, with notes written into its cards. A tap closes it.
#include "app/screen.h"
#include "battle/soul_tree_layer.h"
#include "shop/hero_stat_row.h"
#include "shop/shop_scene.h"

namespace game {
namespace {

// Indexed by the page's enum value, so the order here must match ShopTutorialPage.
constexpr const char* kPagePictures[] = {"tuto_0.png", "tuto_1_0.png", "tuto_2.png",
                                         "tuto_3.png", "tuto_1_1.png", "tuto_aura.png"};

/// Beyond the colours of the auras.
constexpr int kWhiteTitle = rules::kAuraTypeCount;

/// A title, and under it a text that is centred in its box. Either may be left out.
struct Note {
    // The title and the detail are keys into the texts, not the words shown. An empty key leaves
    // that part out.
    std::string title;
    int color;
    Point titleAt;
    std::string detail;
    // The height of the text's upper edge, from which it hangs down. Its x is taken from titleAt,
    // even in a note without a title.
    float detailTop;
    Size box;
};

std::vector<Note> notesOf(ShopTutorialPage page) {
    switch (page) {
        case ShopTutorialPage::Items:
            return {{"equip_shop", 0, {700, 480}, "equip_shop_detail", 445, {400, 106}},
                    {"consume_shop", 5, {700, 275}, "consume_shop_detail", 255, {400, 110}}};
        case ShopTutorialPage::Heroes:
            // These titles depend on the kind of game, so their keys are asked for instead of
            // being written here.
            return {{heroStatNameKey(rules::HeroStatCharge), 5, {710, 211}, "charge_up_detail", 195, {400, 140}},
                    {heroStatNameKey(rules::HeroStatMana), 0, {245, 351}, "mana_up_detail", 335, {400, 135}}};
        case ShopTutorialPage::Souls:
            return {{"spawn_levelup", 0, {242, 590}, "spawn_levelup_detail", 570, {400, 82}},
                    {"element_levelup", 5, {730, 165}, "element_levelup_detail", 145, {400, 110}}};
        case ShopTutorialPage::SoulChart:
            return {{"soultree_0", 0, {435, 577}, "soultree_0_detail", 557, {270, 62}},
                    {"soultree_1", 1, {650, 440}, "soultree_1_detail", 420, {360, 82}},
                    {"soultree_2", 6, {650, 288}, "soultree_2_detail", 268, {360, 82}},
                    {"soultree_3", 5, {470, 140}, "soultree_3_detail", 120, {200, 90}}};
        case ShopTutorialPage::Auras: return {{"aura_ex", 5, {250, 245}, "aura_up_detail", 225, {400, 165}}};
        case ShopTutorialPage::AuraDetails:
            // The first two notes have no detail, so their top and box are never read. The third
            // has no title and uses titleAt only for x: its text hangs from (720, 130) in a box
            // 340 wide and 100 high, down to y 30.
            return {{"team_aura", 0, {240, 610}, "", 0, {}},
                    {"enemy_aura", kWhiteTitle, {720, 610}, "", 0, {}},
                    {"", 0, {720, 0}, "aura_detail", 130, {340, 100}}};
    }
    return {};
}

Ref<TextLabel> detailLabel(std::string_view text, Size box, Align align = Align::Center) {
    return textLabel(text, 22, {.color = kBlack, .wrapWidth = box.width, .maxHeight = box.height, .align = align});
}

void writeNote(Node& picture, const Note& note, const Texts& texts) {
    if (!note.title.empty()) {
        picture.add(textLabel(texts[note.title], 26, {.color = Player::getAuraColor(note.color)}),
                    {.at = note.titleAt});
    }
    if (!note.detail.empty()) {
        picture.add(detailLabel(texts[note.detail], note.box),
                    {.at = {note.titleAt.x, note.detailTop}, .anchor = {0.5f, 1}});
    }
}

/// Beside each ring, what that type of aura does.
void writeAuraTypes(Node& picture, const Texts& texts) {
    constexpr int kRows = 4;
    for (int i = 0; i < rules::kAuraTypeCount; ++i) {
        // Fills the left column downwards, then the right one. Type 5 gives column 1 and row 1,
        // which is x 788 and y 365.
        picture.add(detailLabel(texts[formatted("aura_ex_detail%d", i)], {300, 106}, Align::Left),
                    {.at = {308 + 480 * (i / kRows), 505 - 140 * (i % kRows)}});
    }
}

/// True the first time it is asked for a page.
bool markAsSeen(ShopTutorialPage page) {
    const std::string key = formatted("%s%d", setting::kShopTutorialPrefix, page);
    // The mark is written out before the page is even built, so a page counts as seen once it has
    // been asked for, not once it is closed.
    if (settings().getBool(key)) return false;
    settings().setBool(key, true);
    settings().flush();
    return true;
}

}  // namespace

bool ShopScene::showTutorial(ShopTutorialPage page, bool force) {
    // A forced page skips markAsSeen altogether. Opening it with the help button therefore doesn't
    // use up its first unforced showing.
    if (!force && !markAsSeen(page)) return false;
    // Held until closeTutorial releases it, so each way of closing a page has to go through there.
    player().inputLocked = true;
    if (page == ShopTutorialPage::SoulChart) soulChart->setResetCamera();

    auto* menu = add(make<Menu>(kOverlayPriority), {.z = kOverlayZ});
    const auto button =
        stillButton(kPagePictures[static_cast<int>(page)], [this, menu, page] { closeTutorial(*menu, page); });
    // The notes become children of the button's own picture, so their positions count from the
    // picture's corner and not the screen's.
    Node& picture = *menu->add(button, {.at = kScreenCenter})->normalLook();
    for (const Note& note : notesOf(page)) writeNote(picture, note, texts);
    if (page == ShopTutorialPage::AuraDetails) writeAuraTypes(picture, texts);
    return true;
}

void ShopScene::closeTutorial(Node& pageMenu, ShopTutorialPage page) {
    // The lock is released before the next page opens, because showTutorial takes it again for
    // that page. The other order would leave the aura page open with input unlocked.
    player().inputLocked = false;
    // This removes the button whose handler is running. The page was passed by value, so it can
    // still be read below.
    pageMenu.removeFromParent();
    if (page == ShopTutorialPage::Heroes) showTutorial(ShopTutorialPage::Auras, true);
}

void ShopScene::menuHelpCallback() {
    if (player().inputLocked) return;
    playClick();
    // The tab's number is used as the page's, so the pages that belong to tabs must keep the tabs'
    // order.
    showTutorial(static_cast<ShopTutorialPage>(currentTab), true);
}

}  // namespace game

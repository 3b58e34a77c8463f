// Opening the shop, and its tabs.
#include "shop/shop_scene.h"

#include "app/screen.h"
#include "app/ui/clip_layer.h"
#include "battle/soul_tree_layer.h"
#include "shop/shop_hero_layer.h"
#include "shop/shop_item_layer.h"
#include "shop/shop_soul_layer.h"
#include "shop/shop_widgets.h"

namespace game {
namespace {

constexpr const char* kSheets[] = {"ui_play_1", "ui_play_2", "heros",  "upgrade_1",  "upgrade_2",
                                   "coin",      "souls",     "souls2", "skill_hero", "sign_1"};

struct TabLook {
    const char* picture;
    /// The text that says when the tab opens.
    const char* lockMessage;
};

// Indexed by the number of the ShopTab, so the entries must keep the order of that enum.
constexpr TabLook kTabLooks[rules::kShopTabCount] = {
    {"top_item.png", "warning_1"},
    {"top_hero.png", ""},
    {"top_soul.png", "warning_3"},
    {"top_list.png", "warning_2"},
};

constexpr int kIdleTabOpacity = 70;

constexpr int indexOf(ShopTab tab) {
    return static_cast<int>(tab);
}

}  // namespace

// The order matters. addTopBar creates shopMenu, to which the exits and the gift button are added,
// and the tabs must exist before openFirstTab shows one. The gift count is requested last of
// these, as its badge hangs on the gift button.
ShopScene::ShopScene() : texts{"strings_shop", "strings_hero", "strings_soul"} {
    for (const char* sheet : kSheets) frames().addSheet(formatted("%s.plist", sheet));
    addBackground();
    addTopBar();
    addExits();
    addGiftButton();
    addCurrencyBar();
    addTabs();
    playMusicIfEnabled("snd_map_shop.mp3");
    openFirstTab();
    startCubeClock();
    player().openShop = this;
    requestGiftCount();
    after(1, [this] { setShopAvailable(); });
}

bool ShopScene::acceptsInput() const {
    return !player().inputLocked && !child(kPopupTag);
}

void ShopScene::grantItem(rules::ItemId item) {
    itemTab->receive(item);
}

void ShopScene::advanceAchievement(int id, int progress) {
    if (player().advanceAchievements(*this, id, id, progress)) refreshGems();
}

void ShopScene::addBackground() {
    add(make<ColorLayer>(kBlack));
    add(make<Sprite>("back_sujung_day.jpg"), {.at = kScreenCenter});
    add(make<ColorLayer>(kBlack, 200));
}

void ShopScene::addTopBar() {
    add(make<Sprite>("top_bar.png"), {.at = {0, 640}, .anchor = {0, 1}});
    tabHighlight = add(make<Sprite>("top_press.png"));
    shopMenu = add(make<Menu>(kMenuPriority - 1));
    shopMenu->add(helpButton([this] { menuHelpCallback(); }), {.at = {35, 520.5f}});

    for (int i = 0; i < rules::kShopTabCount; ++i) {
        const auto tab = static_cast<ShopTab>(i);
        const Point at{315 + 110 * i, 593};
        tabButtons[i] = shopMenu->add(stillButton(kTabLooks[i].picture, [this, tab] { menuBarCallback(tab); }),
                                      {.at = at, .opacity = kIdleTabOpacity});
        // The lock is only a picture laid over the button, which stays enabled so that a press can
        // bring up the lock message. It is decided once, when the shop opens.
        if (rules::isTabLocked(tab, player().frontier())) add(make<Sprite>("lock.png"), {.at = at, .scale = 0.7f});
    }
}

// All tabs are built at once and stay hidden until showTab picks one. Their order in tabLayers
// must be that of ShopTab. The last is a plain ClipLayer around the soul chart, not a
// ShopTabLayer, which setMenusEnabled has to allow for.
void ShopScene::addTabs() {
    const Placement hidden{.visible = false};
    itemTab = add(make<ShopItemLayer>(*this), hidden);
    tabLayers = {itemTab, add(make<ShopHeroLayer>(*this), hidden), add(make<ShopSoulLayer>(*this), hidden),
                 add(make<ClipLayer>(kBlack, 0, Rect{0, 0, 960, 500}), hidden)};
    soulChart = tabLayers[indexOf(ShopTab::SoulChart)]->add(make<SoulTreeLayer>(*this));
}

void ShopScene::openFirstTab() {
    const rules::Stage frontier = player().frontier();
    ShopTab first = ShopTab::Items;
    // Only in chapter 0 can the shop open on a tab other than Items. It does so when the newest
    // tab's help page is shown for the first time, or when Items itself is still locked.
    if (frontier.chapter == 0) {
        const ShopTab newest = rules::tabToIntroduce(frontier);
        // The cast holds because the first four help pages have the numbers of the tabs.
        const bool isIntroduced = showTutorial(static_cast<ShopTutorialPage>(newest), false);
        if (isIntroduced || rules::isTabLocked(first, frontier)) first = newest;
    }
    showTab(first);
}

void ShopScene::menuBarCallback(ShopTab tab) {
    if (player().inputLocked || tab == currentTab) return;
    if (rules::isTabLocked(tab, player().frontier())) {
        warningMessage(texts[kTabLooks[indexOf(tab)].lockMessage]);
        return;
    }
    showTab(tab);
    playClick();
}

// Does not check locks; the callers do that. Visibility and touch are switched together, so that a
// hidden tab does not take touches meant for the current one.
void ShopScene::showTab(ShopTab tab) {
    currentTab = tab;
    for (int i = 0; i < rules::kShopTabCount; ++i) {
        const bool isCurrent = i == indexOf(tab);
        tabLayers[i]->setVisible(isCurrent);
        tabLayers[i]->setTouchEnabled(isCurrent);
        tabButtons[i]->setOpacity(isCurrent ? kOpaque : kIdleTabOpacity);
    }
    tabHighlight->setPosition(tabButtons[indexOf(tab)]->position());
}

// Besides the top bar and the soul chart, only the current tab is switched. The bar being disabled
// keeps a press from changing the tab before the matching call with true.
void ShopScene::setMenusEnabled(bool enabled) {
    shopMenu->setEnabled(enabled);
    soulChart->soulMenu->setEnabled(enabled);
    if (auto* tab = dynamic_cast<ShopTabLayer*>(tabLayers[indexOf(currentTab)])) tab->setMenusEnabled(enabled);
}

}  // namespace game

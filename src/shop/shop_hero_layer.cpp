/*
 * Builds the hero and stat panels, sells stat levels and opens the tab's windows over the shop.
 * Handlers first ask the shop whether it accepts input, then change the profile, save it and
 * redraw from it. openWindow and closeWindow switch the shop's menu and the tab's menus off and on
 * around a window. Both rely on setMenusEnabled, which also drops the open window and the aura
 * selection, so neither outlives a switch.
 */
#include "shop/shop_hero_layer.h"

#include "app/screen.h"
#include "rules/experience.h"
#include "rules/hero_shop.h"
#include "shop/aura_making_window.h"
#include "shop/aura_mix_window.h"
#include "shop/hero_stat_row.h"
#include "shop/hero_window.h"
#include "shop/shop_scene.h"
#include "shop/shop_widgets.h"

namespace game {
namespace {

constexpr int kAuraWindowZ = 1;

int attackValue(const Player& profile) {
    // heroKind counts from 0, so it is an offset from the first hero's kind.
    const rules::SoulKind hero = rules::kFirstHero + profile.heroKind();
    return static_cast<int>(rules::heroBattleStats(hero, profile.heroLevel, profile.heroRange, false).damage);
}

std::string skillDamageText(const Player& profile, const Texts& texts) {
    if (profile.heroKind() == rules::HeroPandarin) return std::to_string(profile.heroSkillDamage);
    if (profile.heroKind() == rules::HeroRobin) return std::to_string(profile.heroShotDamage);
    // Toto's fire burns in every frame.
    const int perSecond = static_cast<int>(profile.heroAuraDamage * 60);
    return formatted("%s%d%s", texts["charge_count1"], perSecond, texts["charge_count2"]);
}

// The fill is a share of the width: 0.25 gives a yellow part 30 wide in the bar of 120.
Ref<Node> experienceBar(float fill) {
    auto bar = make<ColorLayer>(kBlack, kOpaque, Size{120, 10});
    bar->add(make<ColorLayer>(Color{255, 252, 0}, kOpaque, Size{120 * fill, 10}));
    return bar;
}

}  // namespace

ShopHeroLayer::ShopHeroLayer(ShopScene& shop) : ShopTabLayer(shop), usesAuras(player().gameMode != GameMode::Puzzle) {
    // The order matters: refreshHero fills heroPanel, and setMenusEnabled reaches for menus, rows,
    // slots and inventory that the two panels create.
    heroPanel = add(make<Node>());
    refreshHero();
    addStatPanel();
    addAuraPanel();
    setMenusEnabled(true);
}

void ShopHeroLayer::setMenusEnabled(bool enabled) {
    // An open window goes too: when the back key leaves the shop, nothing may be paid for on the way out.
    if (window) std::exchange(window, nullptr)->removeFromParent();
    // Runs when switching on as well as off, so the tab comes back with no marks, popup or pressed
    // box.
    clearSelection();
    statMenu->setEnabled(enabled);
    for (HeroStatRow* row : statRows) row->setEnabled(enabled);
    // In the puzzle these two stay off even when the tab is enabled, while the stats can still be
    // bought.
    slotMenu->setEnabled(enabled && usesAuras);
    workshopMenu->setEnabled(enabled && usesAuras);
}

void ShopHeroLayer::refreshHero() {
    const Player& profile = player();
    const Texts& texts = shop.texts;
    const int hero = profile.heroKind();
    const auto addLine = [this](const Ref<Node>& line, float y) {
        return heroPanel->add(line, {.at = {25, y}, .anchor = {0, 0.5f}});
    };

    // The panel is emptied and rebuilt each time, so this can be called after any change of hero
    // without lines piling up.
    heroPanel->removeAllChildren();
    // Hero pictures are numbered from 1 and skill pictures from 0: hero 0 uses hero_1.png and
    // skill_h0.jpg. The level is also stored from 0 and shown one higher.
    heroPanel->add(make<Sprite>(formatted("hero_%d.png", hero + 1)), {.at = {310, 350}, .scale = 1.2f});
    addLine(textLabel(texts[rules::heroSheetName(hero)], 35, {.outline = 4}), 435);
    scaleToHeight(*addLine(berlinBlackLabel(formatted("Lv.%2d", profile.heroLevel + 1)), 400), 35);
    heroPanel->add(experienceBar(rules::xpFill(profile)), {.at = {25, 375}});
    addLine(make<Sprite>(formatted("skill_h%d.jpg", hero)), 330)->setScale(0.9f);
    addLine(textLabel(formatted("%s : %d", texts["attack"], attackValue(profile)), 28, {.outline = 3}), 275);
    const std::string skill = formatted("%s : %s", texts["skill_damage"], skillDamageText(profile, texts));
    addLine(textLabel(skill, 28, {.outline = 3, .maxWidth = 300}), 247);
}

void ShopHeroLayer::addStatPanel() {
    const Texts& texts = shop.texts;
    auto* panel = add(make<NinePatch>("base_3.png", Size{442, 190}), {.at = {252, 118}});
    // The heading follows the kind of game: survival is 1, so its key is mana_upgrade_1.
    panel->add(textLabel(texts[formatted("mana_upgrade_%d", static_cast<int>(modeIndex()))], 28,
                         {.color = Player::getTextColor(4), .outline = 3, .maxWidth = 420}),
               {.at = {221, 167}});
    addStatRow(*panel, rules::HeroStatMana, 114);
    addStatRow(*panel, rules::HeroStatCharge, 41);

    statMenu = panel->add(make<Menu>(), {.z = 1});
    statMenu->add(captionButton("hero_up.png", texts["hero_change"], 26,
                                {.color = Player::getTextColor(2), .outline = 3, .maxWidth = 124},
                                [this] { menuHeroChangeCallback(); }),
                  {.at = {388, 228}, .scale = 0.8f});
}

void ShopHeroLayer::addStatRow(Node& panel, rules::HeroStat stat, float y) {
    statRows[stat] = panel.add(make<HeroStatRow>(stat, shop.texts, [this, stat] { menuHeroUpgradeCallback(stat); }),
                               {.at = {0, y}, .z = 3});
}

void ShopHeroLayer::menuHeroUpgradeCallback(rules::HeroStat stat) {
    if (!shop.acceptsInput()) return;
    const int level = player().heroStats[stat];
    const std::optional<int> price = rules::heroStatPrice(level);
    // No price means there is no further level to buy. Too little gold is another case: payGold
    // then offers the exchange, so the next line returns silently.
    if (!price) return playRefusal();
    if (!shop.payGold(*price)) return;

    playPurchase();
    // The level is raised before the total is taken, so the achievement counts this purchase. The
    // save comes after both, and the row is redrawn last from the new level.
    player().setHeroStat(stat, level + 1);
    shop.advanceAchievement(rules::AchieveHeroStats, rules::heroStatTotal(player()));
    player().saveGameData();
    statRows[stat]->showUpgrade();
}

void ShopHeroLayer::menuHeroChangeCallback() {
    if (shop.acceptsInput()) openWindow(make<HeroWindow>(shop, *this), HeroWindow::kZ);
}

void ShopHeroLayer::menuMakeAuraCallback() {
    if (!shop.acceptsInput()) return;
    playClick();
    // The button may be stopped in mid-hop, so its height is set back as well.
    makeButton->stopAllActions();
    makeButton->setY(kWorkshopY);
    openWindow(make<AuraMakingWindow>(shop, *this), kAuraWindowZ);
}

void ShopHeroLayer::menuMixAuraCallback() {
    if (!shop.acceptsInput()) return;
    playClick();
    openWindow(make<AuraMixWindow>(shop, *this), kAuraWindowZ);
}

void ShopHeroLayer::openWindow(const Ref<Node>& opened, int z) {
    shop.shopMenu->setEnabled(false);
    // Must come before the new window is stored, as setMenusEnabled would otherwise remove the
    // very window being opened.
    setMenusEnabled(false);
    window = shop.add(opened, {.z = z});
}

void ShopHeroLayer::closeWindow() {
    shop.shopMenu->setEnabled(true);
    // This also takes the window away, before the tab's menus come back on.
    setMenusEnabled(true);
}

}  // namespace game

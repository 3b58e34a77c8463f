/*
 * Shows one hero stat as a buy button with its price, a level bar and a value whose meaning
 * depends on the game mode. The constructor builds the nodes once, and refresh() fills them from
 * the player. The row sells nothing itself: that is up to the handler it is given, and
 * showUpgrade() then displays the new level.
 */
#include "shop/hero_stat_row.h"

#include "app/player.h"
#include "rules/hero_shop.h"
#include "rules/puzzle.h"
#include "rules/survival.h"

namespace game {
namespace {

constexpr int kPriceTag = 3;
constexpr Color kMaxColor{255, 252, 0};

}  // namespace

ModeIndex modeIndex() {
    if (player().gameMode == GameMode::Puzzle) return ModePuzzle;
    // Relies on the order of GameMode: whatever comes after Campaign, other than Puzzle, counts as
    // survival.
    return player().gameMode > GameMode::Campaign ? ModeSurvival : ModeCampaign;
}

std::string heroStatNameKey(rules::HeroStat stat) {
    switch (stat) {
        case rules::HeroStatAura: return modeIndex() == ModePuzzle ? "aura_up_2" : "aura_up";
        // Survival and puzzle share a name because valueText() shows the same two chances for
        // both.
        case rules::HeroStatMana: return modeIndex() == ModeCampaign ? "mana_up_0" : "mana_up_2";
        default: return formatted("charge_up_%d", static_cast<int>(modeIndex()));
    }
}

HeroStatRow::HeroStatRow(rules::HeroStat stat, const Texts& texts, ButtonHandler buy) : stat(stat), texts(texts) {
    button = add(imageButton("hero_up.png", std::move(buy)), {.at = {77.5f, 0}, .z = 1});
    forEachLook(*button, [&](Node& look) {
        look.add(textLabel(texts[heroStatNameKey(stat)], 24,
                           {.color = Player::getTextColor(4), .outline = 3, .maxWidth = 118}),
                 {.at = {70.5f, 47}});
        look.add(make<Sprite>("gold.png"), {.at = {25, 18}, .scale = 0.8f});
        look.add(berlinBlackLabel(""), {.at = {130, 21}, .anchor = {1, 0.5f}, .tag = kPriceTag});
    });
    add(make<Sprite>("hero_sbar_back.png"), {.at = {145, 0}, .anchor = {0, 0.5f}});
    bar = add(make<Sprite>(), {.at = {146, 0}, .anchor = {0, 0.5f}});
    valueLabel = add(textLabel("", 26, {.outline = 3}), {.at = {422, 0}, .anchor = {1, 0.5f}});
    refresh();
}

void HeroStatRow::showUpgrade() {
    refresh();
    // Ends the bounce of an upgrade made just before, so that two don't pull at the scale
    // together.
    bar->stopAllActions();
    bar->setScaleX(0.9f);
    bar->run(ease(Ease::ElasticOut, scaleTo(0.5f, 1)));
}

void HeroStatRow::refresh() {
    const int level = player().heroStats[stat];
    bar->setPicture(stat == rules::HeroStatAura ? "hero_sbar.png" : "hero_mbar.png");
    // The picture was set anew above so that the width is that of the whole bar and not of the
    // last crop. Half the highest level shows the left half.
    bar->crop({0, 0, bar->width() * level / rules::kMaxHeroStatLevel, bar->height()});
    valueLabel->setText(valueText());

    // There is no price once the stat can't be raised any further, and the label then says so.
    const std::optional<int> price = rules::heroStatPrice(level);
    forEachLook(*button, [&](Node& look) {
        auto* label = look.child<Label>(kPriceTag);
        label->setText(price ? std::to_string(*price) : "MAX");
        label->setColor(price ? kWhite : kMaxColor);
        fitInto(*label, {88, 35});
    });
}

std::string HeroStatRow::valueText() const {
    const Player& profile = player();
    const ModeIndex mode = modeIndex();
    const rules::PuzzleTerms puzzle = rules::puzzleTermsOf(profile);
    const std::string& seconds = texts["time_count"];

    if (stat == rules::HeroStatAura) {
        // Two significant digits: 2.5 stays as it is, while 12.3 becomes 12.
        if (mode == ModePuzzle) return formatted("%.2g%s", puzzle.feverTime, seconds);
        return std::to_string(static_cast<int>(profile.heroRange));
    }
    if (stat == rules::HeroStatMana) {
        if (mode == ModeCampaign) return std::to_string(profile.maxMana);
        // The chances of a better soul and of the best; survival shows the puzzle's.
        const int betterPermille = puzzle.lineThreshold - puzzle.tierUpPermille;
        // The line threshold includes the chance of the best soul, so that is subtracted first. A
        // threshold of 120 with 20 for the best leaves 100, shown as 10% and 2%.
        return formatted("%2g%%/%2g%%", betterPermille / 10.0, puzzle.tierUpPermille / 10.0);
    }
    if (mode == ModePuzzle) return formatted("%d%s", puzzle.roundTime, seconds);
    if (mode == ModeSurvival) return formatted("%2g%s", rules::soulSpawnIntervalOf(profile), seconds);
    // Turns the time for one mana into mana per unit of time: a period of 0.4 is shown as 2.5.
    return formatted("%s%.2g%s", texts["charge_count1"], 1 / profile.manaPeriod, texts["charge_count2"]);
}

}  // namespace game

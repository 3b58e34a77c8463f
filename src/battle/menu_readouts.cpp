// The numbers and bars of the controls, and the button that calls the next wave early.
#include "app/screen.h"
#include "battle/field_layer.h"
#include "battle/life_gauge.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"
#include "battle/stat_panel.h"

namespace game {
namespace {

constexpr Point kGoldCounter{30, 615};
constexpr Rect kManaBarInSheet{2, 138, 402, 12};
constexpr Color kSkipBlue{81, 203, 224};

}  // namespace

void MenuLayer::addReadouts() {
    add(make<Sprite>("gbar.png"), {.at = {83, 615}, .z = 1});
    // The anchor is the right edge, so a longer number grows to the left and its last digit stays
    // in place.
    goldLabel = add(berlinLabel(""), {.at = {150, 615}, .anchor = {1, 0.5f}, .z = 1, .color = kBlack});
    updateGold();
    lifeGauge = add(make<LifeGauge>(life), {.z = 1});

    waveLabel = add(berlinBlackLabel("1"), {.at = {380, 618}, .scale = 0.7f, .z = 1});
    add(berlinBlackLabel("/"), {.at = {422, 617}, .scale = 0.7f, .z = 1});
    waveCountLabel = add(berlinBlackLabel("5"), {.at = {463, 618}, .scale = 0.7f, .z = 1});
    add(berlinBlackLabel("WAVE"), {.at = {560, 616}, .scale = 0.6f, .z = 1});
    nextWaveLabel = add(textLabel("", 33, {.color = {255, 120, 120}, .outline = 3}),
                        {.at = {950, 565}, .anchor = {1, 0.5f}, .z = 1});
}

void MenuLayer::updateGold() {
    // Before addReadouts has made the label there is nothing to draw. No amount is lost by that,
    // because addReadouts calls this method as soon as the label exists.
    if (!goldLabel) return;
    goldLabel->setText(std::to_string(gold));
    fitInto(*goldLabel, {97, 32});
}

void MenuLayer::updateDamage() {
    if (lifeGauge) lifeGauge->setLife(life);
}

// The bar is a child of the frame, and the frame is what is returned, so a caller that scales the
// result scales both together.
Sprite* MenuLayer::addManaBar(Node& parent, Point at) {
    auto* frame = parent.add(make<Sprite>("mbar_back.png"), {.at = at, .anchor = {0, 0.5f}, .opacity = 150});
    manaBar = frame->add(make<Sprite>("mbar.png"), {.at = {2, 2}, .anchor = {0, 0}});
    return frame;
}

void MenuLayer::setManaBar(float share) {
    Rect part = kManaBarInSheet;
    // The bar is shortened by cutting its picture, not by squeezing it: a share of 0.5 shows the
    // left 201 of 402 units. Shares outside 0 to 1 are clamped, so the cut can't reach beyond the
    // bar's part of the sheet.
    part.width *= std::clamp(share, 0.0f, 1.0f);
    manaBar->setSheetRect(part);
}

void MenuLayer::updateMana() {
    if (!manaLabel) return;
    // The number is cut down, not rounded: 29.9 mana reads 29, which agrees with a price of 30
    // still being refused. The bar below uses the exact value and so moves between whole numbers.
    manaLabel->setText(formatted("%d/%d", static_cast<int>(mana), player().maxMana));
    scaleToHeight(*manaLabel, 37);
    setManaBar(mana / static_cast<float>(player().maxMana));
}

void MenuLayer::addStatPanel(float top, bool showsEquipment) {
    statPanel = add(make<StatPanel>(showsEquipment), {.at = {5, top}});
}

void MenuLayer::showHeroStats(const Soul& hero) {
    statPanel->showHero(hero.readyFrame, fieldLayer->texts.soulName(hero.kind), player().heroLevel);
}

void MenuLayer::showSoulStats(const Soul& soul) {
    statPanel->showSoul(soul.readyFrame, fieldLayer->texts.soulName(soul.kind));
}

void MenuLayer::hideStats() {
    statPanel->setVisible(false);
}

void MenuLayer::flyToGoldCounter(std::string_view frame, Point from, float delay) {
    // The picture takes itself away after the delay, half a second of flight and 0.3 seconds of
    // fading, so callers needn't keep or remove it.
    add(make<Sprite>(frame), {.at = from, .z = 2})
        ->run(sequence(wait(delay), moveTo(0.5f, kGoldCounter), fadeOut(0.3f), removeSelf()));
}

void MenuLayer::addSkipButton(std::string_view bonusCaption) {
    // The button starts hidden, and menuSkipCallback hides it again on a press, so whoever offers
    // a skip has to show it each time.
    skipButton = mainMenu->add(imageButton("hero_up.png", [this] { menuSkipCallback(); }),
                               {.at = {900, 520}, .scale = 0.7f, .visible = false});
    forEachLook(*skipButton, [](Node& look) {
        scaleToHeight(*look.add(berlinBlackLabel("SKIP"), {.at = look.size().center(), .color = kSkipBlue}), 45);
    });
    skipButton->add(make<Sprite>("gold.png"), {.at = {-90, 13}, .anchor = {1, 0.4f}, .scale = 0.715f});
    skipBonusLabel = skipButton->add(berlinBlackLabel(""), {.at = {-3, 20}, .anchor = {1, 0.5f}});
    skipButton->add(berlinBlackLabel(bonusCaption),
                    {.at = {-5, 52}, .anchor = {1, 0.5f}, .scale = 0.5f, .color = Player::getTextColor(2)});
}

void MenuLayer::setSkipBonus(int bonus) {
    skipBonusLabel->setText(std::to_string(bonus));
    shrinkToWidth(*skipBonusLabel, 85, 0.65f);
}

void MenuLayer::menuSkipCallback() {
    skipButton->setVisible(false);
    if (const int bonus = fieldLayer->skipBonus(); bonus > 0) {
        // One coin flies for each second left, a tenth of a second apart. With 5 seconds left they
        // start at 0, 0.1, 0.2, 0.3 and 0.4, and the first, third and fifth make a sound.
        for (int coin = 0; coin < fieldLayer->secondsToWave; ++coin) {
            const float delay = 0.1f * static_cast<float>(coin);
            flyToGoldCounter("gold.png", skipButton->position(), delay);
            if (coin % 2 == 0) after(delay, [] { playEffectIfEnabled("snd_clickgold.mp3"); });
        }
        // The whole bonus is credited at once. The coins are only a picture of it, and gold does
        // not depend on their arrival.
        fieldLayer->increaseGold(bonus);
    }
    // This has to come last, because the coin loop above still reads the seconds. The skip counts
    // for the mission even when it brought no bonus.
    fieldLayer->secondsToWave = 0;
    countMission(rules::MissionSkips);
}

}  // namespace game

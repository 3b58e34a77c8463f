/*
 * Lets the player open one of several wrapped presents and then shows what it held. The
 * constructor draws the presents, sets up a box and a hidden picture for each, and slides the
 * panel in. Pressing a box hands its present to the player, locks the boxes and uncovers the
 * contents of them all. After a pause a closing window shows the chosen present alone, and after
 * another the panel calls back and goes. Each box's handler carries its own present through these
 * steps, so no member has to remember the choice.
 */
#include "battle/present_panel.h"

#include "app/screen.h"
#include "app/ui/result_widgets.h"
#include "app/ui/star_burst.h"

namespace game {
namespace {

constexpr float kShowSeconds = 3;

Ref<Sprite> pictureOf(rules::Present present) {
    // A gold amount of 0 marks an item, whose picture is named by list and number; anything else
    // is drawn as a purse.
    if (present.gold == 0) return make<Sprite>(formatted("item%d_%d.png", present.itemList, present.item));

    auto purse = make<Sprite>();
    fitInto(*purse->add(make<Sprite>("coin_4.png"), {.at = {0, 12}}), {76, 76});
    auto* amount = purse->add(berlinBlackLabel(std::to_string(present.gold)), {.at = {14, -42}});
    fitInto(*amount, {90, 36});
    // The coin is placed by the amount's left edge, so it must come after the text has been
    // fitted; its width depends on the digits.
    purse->add(make<Sprite>("gold.png"), {.at = {amount->boundingBox().x - 14, -42}, .scale = 0.65f});
    return purse;
}

}  // namespace

PresentPanel::PresentPanel(const Texts& texts, std::function<void()> onDone) : texts(texts), onDone(std::move(onDone)) {
    add(make<ColorLayer>(kBlack, 200, Size{kScreen.width, 250}), {.at = {0, 195}});
    add(textLabel(texts["select_reward"], 35, {.outline = 3}), {.at = {480, 405}});
    boxes = add(make<Menu>(), {.z = 1});
    // With five presents the boxes stand at 180, 330, 480, 630 and 780, evenly about the middle at
    // 480.
    float x = 180;
    for (const rules::Present& present : rules::wrapPresents(player(), randomBelow)) {
        addPresent(x, present);
        x += 150;
    }
    setX(kScreen.width);
    run(ease(Ease::ExponentialOut, moveTo(0.7f, {0, 0})));
}

void PresentPanel::addPresent(float x, rules::Present present) {
    contents.push_back(add(pictureOf(present), {.at = {x, 285}, .scale = 0.5f, .visible = false}));
    const auto open = [this, present](Button& box) { menuSelectItemCallback(box, present); };
    boxes->add(imageButton("present.png", open), {.at = {x, 230}, .anchor = {0.5f, 0}})
        ->run(forever(sequence(wait(0.5f + 0.1f * static_cast<float>(randomBelow(10))), scaleTo(0, 1, 1.09f),
                               ease(Ease::ElasticOut, scaleTo(1.5f, 1)))));
}

void PresentPanel::menuSelectItemCallback(const Button& box, rules::Present present) {
    // The present is taken at once and the animations only show it. Locking the menu below keeps a
    // second box from being opened during the fade.
    rules::takePresent(player(), present);
    playEffectIfEnabled("snd_boss_dead.mp3");
    boxes->setEnabled(false);
    boxes->run(fadeOut(0.5f));
    for (Node* content : contents) content->run(sequence(show(), scaleTo(1, 1)));
    add(starBurst(), {.at = {box.x(), 285}, .z = 2});
    after(kShowSeconds, [this, present] { getItemAnimation(present); });
}

void PresentPanel::getItemAnimation(rules::Present present) {
    pauseMusicIfPlaying();
    playEffectIfEnabled("snd_achieve.mp3");
    auto* window = add(make<ColorLayer>(kBlack, 200), {.z = 3});
    window->add(textLabel(texts["reward_result"], 50, {.outline = 3}), {.at = {480, 520}});
    window->add(showcase(), {.at = kScreenCenter});
    window->add(make<Sprite>("shiningpng.png"), {.at = kScreenCenter, .scale = 0.7f})->run(forever(rotateBy(10, 360)));
    window->add(pictureOf(present), {.at = {480, 335}, .scale = 1.2f});
    if (present.gold == 0) {
        const std::string& name = texts[formatted("item%d_%dd", present.itemList, present.item)];
        window->add(textLabel(name, 32, {.color = {0, 216, 255}, .outline = 3, .maxWidth = 280}), {.at = {480, 250}});
    }
    window->add(whiteFlash());
    // The callback runs before the panel is removed, so the panel and what the callback holds
    // still exist at that moment.
    run(sequence(wait(kShowSeconds), call(resumeMusicIfEnabled), call(onDone), removeSelf()));
}

}  // namespace game

/*
 * Draws the card from the player's data at the moment it is built; later changes to the player
 * don't reach it. Every part goes into one contents node, which is faded in beside the card's own
 * picture. Captions come from the given texts, and the values after them are placed by the
 * captions' measured widths.
 */
#include "world/save_card.h"

#include "app/player.h"
#include "app/ui/fades.h"
#include "app/ui/labels.h"
#include "rules/text.h"
#include "rules/world_map.h"

namespace game {
namespace {

constexpr Point kLeftEnd{0, 0.5};
constexpr Point kRightEnd{1, 0.5};
constexpr float kFadeSeconds = 0.2f;

void addHero(Node& card) {
    // heroKind counts from 0 and the picture names from 1.
    card.add(make<Sprite>(formatted("main_hero%d.png", player().heroKind() + 1)), {.at = {77, 78}});
    card.add(berlinBlackLabel(formatted("Lv.%2d", player().heroLevel + 1)), {.at = {77, 26}, .scale = 0.6f});
}

void addProgress(Node& card, const Texts& texts) {
    const Player& profile = player();
    const bool isEndless = profile.frontier().isGate();
    // The reached counters start at 0, so chapter 0 and stage 4 read "1-5". At a gate the gate's
    // number stands alone: 9 reads "10".
    const std::string place = isEndless ? formatted("%d", profile.reachedGate + 1)
                                        : formatted("%d-%d", profile.reachedChapter + 1, profile.reachedStage + 1);
    const Node* caption =
        card.add(textLabel(texts[isEndless ? "chapter7" : "stage"], 30, {.outline = 3, .maxWidth = 160}),
                 {.at = {150, 116}, .anchor = kLeftEnd});
    card.add(berlinBlackLabel(place),
             {.at = {caption->boundingBox().right() + 8, 118}, .anchor = kLeftEnd, .scale = 0.6f});

    const Node* stars = card.add(berlinBlackLabel(formatted("x%02d", rules::starTotal(profile))),
                                 {.at = {500, 118}, .anchor = kRightEnd, .scale = 0.7f});
    // The count is anchored at its right end and grows to the left, so the star is placed at its
    // left edge.
    card.add(make<Sprite>("star_s.png"), {.at = {stars->boundingBox().x, 118}, .anchor = kRightEnd});
}

void addPlayTime(Node& card, const Texts& texts) {
    const Node* caption =
        card.add(textLabel(texts["play_time"], 20, {.color = kBlack}), {.at = {150, 80}, .anchor = kLeftEnd});
    card.add(berlinLabel(rules::playTimeText(player().playSeconds)),
             {.at = {caption->boundingBox().right() + 5, 80}, .anchor = kLeftEnd, .scale = 0.7f, .color = kBlack});
}

void addGold(Node& card) {
    card.add(make<Sprite>("top_gold.png"), {.at = {500, 31}, .anchor = kRightEnd, .scale = 1.2f});
    // Anchored on the right, the amount keeps its end at 493 when a long number is shrunk into the
    // box.
    fitInto(
        *card.add(berlinLabel(formatted("%d", player().gold)), {.at = {493, 33}, .anchor = kRightEnd, .color = kBlack}),
        {100, 38});
}

}  // namespace

SaveCard::SaveCard(const Texts& texts) : Sprite("main_slot.png") {
    // At depth 1 the contents stay above the glow, which is added later at the default depth.
    Node& contents = *add(make<Node>(), {.z = 1});
    addHero(contents);
    addProgress(contents, texts);
    addPlayTime(contents, texts);
    addGold(contents);
    fadeInBranch(contents, kFadeSeconds);
    run(fadeIn(kFadeSeconds));
    if (player().frontier().isGate()) addGlow();
}

/// The mark of a finished story.
void SaveCard::addGlow() {
    // A yellow copy of the card's own picture laid over it from the same corner. Its opacity
    // swings between 150 and 100 in a cycle of four seconds.
    auto* glow = add(make<Sprite>(picture()), {.anchor = {0, 0}, .opacity = 150, .color = Color{255, 255, 0}});
    glow->setBlend(Blend::Additive);
    glow->run(forever(sequence(fadeTo(2, 100), fadeTo(2, 150))));
}

}  // namespace game

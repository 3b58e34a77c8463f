/*
 * Builds an offer that ends in one of two ways: a tap runs take, and the timer set in the
 * constructor runs the expired answer. Both factories make the layer first and then hand present a
 * button and a question; they differ in the look and the placement. The button's appearance is
 * timed to fill the offer's whole life.
 */
#include "app/ui/continue_offer.h"

#include "app/screen.h"

namespace game {
namespace {

constexpr float kOfferSeconds = 5;
/// The button comes late, so that a finger that is still playing doesn't buy anything.
constexpr float kButtonDelay = 1;

Ref<Node> question(std::string_view text, float fontSize) {
    return textLabel(text, fontSize, {.color = Player::getAuraColor(4), .outline = 2, .maxWidth = 760});
}

Ref<Node> gemButtonLook(std::string_view caption) {
    auto look = buyButtonLook(textLabel(caption, 56, {.outline = 4, .maxWidth = 130}));
    showPrice(*look, "gem.png", ContinueOffer::kGemPrice);
    return look;
}

// One blink is two halves, so this lasts 2 * times * halfSeconds.
Action blinks(int times, float halfSeconds) {
    return repeat(times, sequence(fadeTo(halfSeconds, 100), fadeTo(halfSeconds, kOpaque)));
}

}  // namespace

Ref<ContinueOffer> ContinueOffer::forItem(std::string_view picture, const Texts& texts, Answer taken, Answer expired) {
    auto offer = make<ContinueOffer>(std::move(taken), std::move(expired));
    // The handler keeps a plain pointer, since a Ref held by the offer's own button would be a
    // cycle that keeps both alive.
    offer->present(imageButton(picture, [self = offer.get()] { self->take(); }), {.at = {480, 270}, .scale = 1.2f},
                   question(texts["use_cube"], 24), 117);
    return offer;
}

Ref<ContinueOffer> ContinueOffer::forGems(const Texts& texts, Answer taken, Answer expired) {
    auto offer = make<ContinueOffer>(std::move(taken), std::move(expired));
    // Holding the texts by reference is enough, because growingButton makes both looks before it
    // returns.
    const auto look = [&texts] { return gemButtonLook(texts["confirm"]); };
    offer->present(growingButton(look, [self = offer.get()] { self->take(); }), {.at = {480, 240}, .scale = 0.8f},
                   question(texts["use_gem"], 40), 175);
    return offer;
}

ContinueOffer::ContinueOffer(Answer taken, Answer expired) : ColorLayer(kBlack, 150), taken(std::move(taken)) {
    add(make<ColorLayer>(kBlack, 0, Size{kScreen.width, 200}), {.at = {0, 175}})->run(fadeTo(kButtonDelay, 170));
    after(kOfferSeconds, [this, expired = std::move(expired)] {
        removeFromParent();
        expired();
    });
}

// The question is a child of the button, so questionY is in the button's own coordinates and the
// placement's scale applies to the question too.
void ContinueOffer::present(const Ref<Button>& button, const Placement& placement, const Ref<Node>& question,
                            float questionY) {
    add(make<Menu>())->add(button, placement)->setVisible(false);
    // Adds up to kOfferSeconds: 1 s hidden, 1 s steady, 3 slow blinks of 0.6 s and 6 quick ones of
    // 0.2 s make 5 s. Change these numbers together.
    button->run(sequence(wait(kButtonDelay), show(), wait(1), blinks(3, 0.3f), blinks(6, 0.1f)));
    button->add(question, {.at = {button->width() / 2, questionY}, .opacity = 0})->run(fadeIn(kButtonDelay));
}

void ContinueOffer::take() {
    removeFromParent();
    playEffectIfEnabled("snd_boss_dead.mp3");
    taken();
}

}  // namespace game

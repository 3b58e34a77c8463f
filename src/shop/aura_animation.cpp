/*
 * Carries the show through its phases, from Uploading over Whitening and Revealed to Closable. The
 * constructor locks the input and starts the whirling circle; a logged-in player's profile is then
 * uploaded, and otherwise settle() runs at once. settle() finishes the white fade, whose end calls
 * showResult(), and that hands over to the script's reveal. The tap that closes the window also
 * releases the lock.
 */
#include "shop/aura_animation.h"

#include "app/net/async_http_request.h"
#include "app/screen.h"
#include "app/ui/result_widgets.h"
#include "shop/aura_widgets.h"

namespace game {
namespace {

constexpr float kWhiteningSeconds = 4;
/// Taps are ignored for this long after the start and after the result, so that a double tap skips neither.
constexpr float kGraceSeconds = 1;
constexpr Point kShowcaseMiddle{157, 152.5f};

}  // namespace

AuraAnimation::AuraAnimation(Script script) : script(std::move(script)) {
    player().inputLocked = true;
    playEffectIfEnabled("snd_long_click.mp3");
    // The parameter hides the member and has been moved from, so the body has to read
    // this->script.
    title = add(textLabel(this->script.title, 50, {.outline = 4}), {.at = {480, 510}});
    addShowcase();
    whiteLayer = add(make<ColorLayer>(kWhite, 0), {.z = 10});
    if (this->script.isSkippable) after(kGraceSeconds, [this] { enableStopAnimation(); });

    if (player().loggedIn) {
        // The fade starts along with the upload, so the time spent waiting for the reply counts
        // towards the four seconds.
        whiteLayer->run(fadeIn(kWhiteningSeconds));
        uploadProfile(player().facebookId, this,
                      [this](const HttpResponsePacket& reply) { onRequestDataCompleted(reply); });
    } else {
        settle();
    }
}

void AuraAnimation::addShowcase() {
    auto* frame = add(showcase(), {.at = kScreenCenter});
    frame->add(make<ColorLayer>(kBlack, kOpaque, Size{276, 277}), {.at = {19, 14}});
    circle = frame->add(make<Sprite>("circle_4.png"), {.at = kShowcaseMiddle, .scale = 0.5f});
    // Squeezes the circle flat, turns it by half while it has no height, and opens it again, ten
    // times a second.
    circle->run(forever(sequence(scaleTo(0.05f, 0.5f, 0), rotateBy(0, 180), scaleTo(0.05f, 0.5f, 0.55f))));
    particles = frame->add(make<ParticleSystem>(ParticleSettings::load("Upsidedown.plist")),
                           {.at = kShowcaseMiddle, .scale = 1.5f, .z = 10});
}

void AuraAnimation::onRequestDataCompleted(const HttpResponsePacket& response) {
    // Without a payload the upload stays pending, yet the result is shown all the same.
    if (payloadOf(response)) player().uploadPending = false;
    settle();
}

void AuraAnimation::settle() {
    phase = Phase::Whitening;
    if (script.settled) script.settled();
    // The rest of the fade takes its share of the four seconds: all 4 from opacity 0, 2 from half
    // of kOpaque, and none once the layer is fully white.
    const float secondsLeft = kWhiteningSeconds * (kOpaque - whiteLayer->opacity()) / kOpaque;
    whiteLayer->stopAllActions();
    whiteLayer->run(sequence(fadeTo(secondsLeft, kOpaque), call([this] { showResult(); })));
}

void AuraAnimation::showResult() {
    phase = Phase::Revealed;
    whiteLayer->removeFromParent();
    add(whiteFlash(0.1f), {.z = 10});
    particles->removeFromParent();
    // The whirl drives the scale and may stop upside down, so it has to end before reveal sets a
    // picture and its scale.
    circle->stopAllActions();
    circle->setRotation(0);
    seedRandom(unixTime());
    script.reveal(*this);
    after(kGraceSeconds, [this] { setClosePossible(); });
}

void AuraAnimation::showTitle(std::string_view text) {
    title->setText(text);
}

void AuraAnimation::showCircle(rules::AuraId aura) {
    // Comes first, because showPicture() resets the scale to 1.
    showPicture(formatted("circle_%d.png", rules::auraGradeOf(aura)), 170);
    circle->setScale(0.4f, 0.44f);
    circle->setColor(shopAuraColor(rules::auraTypeOf(aura)));
}

void AuraAnimation::showPicture(std::string_view picture, float y) {
    circle->setPicture(picture);
    circle->setScale(1);
    circle->setY(y);
}

void AuraAnimation::touchEnded(const Touch& /*touch*/) {
    // Taps while the upload runs do nothing. Here they count only once stopAllowed is set, which
    // never happens for a script that can't be skipped.
    if (phase == Phase::Whitening) return menuStopAuraAnimation();
    if (phase == Phase::Closable) menuTmpBackCallback();
}

void AuraAnimation::menuStopAuraAnimation() {
    if (stopAllowed) showResult();
}

void AuraAnimation::menuTmpBackCallback() {
    player().inputLocked = false;
    removeFromParent();
}

}  // namespace game

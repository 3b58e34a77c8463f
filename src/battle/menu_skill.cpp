// The button of the hero's skill, and the marks that the field shows while it is aimed.
#include "app/screen.h"
#include "battle/menu_layer.h"

namespace game {

void MenuLayer::addSkillButton() {
    const std::string face = formatted("skill_h%d.jpg", player().heroKind());
    skillButton = add(make<Sprite>(face), {.at = {865, 5}, .anchor = {0, 0}, .scale = 1.125f, .opacity = 50});
    skillGauge = skillButton->add(make<ProgressTimer>(face, ProgressTimer::Shape::Radial), {.anchor = {0, 0}});
    skillFlash = skillButton->add(make<ColorLayer>(kWhite, 0, skillButton->size()));
    skillCancel = add(make<Sprite>("cancel_s.png"), {.at = {910, 50}, .scale = 1.2329f, .visible = false});

    // Robin's arrow sweeps a lane across the screen; the others strike a circle.
    const float radius = player().heroSkillRadius;
    const bool isLane = player().heroKind() == rules::HeroRobin;
    skillTarget = add(make<Sprite>(isLane ? "red_bar.png" : "one.png"),
                      {.at = kScreenCenter, .scale = radius / 50, .opacity = 100, .visible = false});
    if (isLane) skillTarget->setScale(20, radius / 5);
}

void MenuLayer::chargeSkill(float seconds) {
    isSkillReady = false;
    skillGauge->stopAllActions();
    skillGauge->run(sequence(progressFromTo(seconds, 0, 100), call([this] { doneSkill(); })));
}

void MenuLayer::doneSkill() {
    isSkillReady = true;
    skillFlash->run(repeat(3, sequence(fadeTo(0, 150), wait(0.08f), fadeTo(0, 0), wait(0.08f))));
}

}  // namespace game

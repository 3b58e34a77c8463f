// The hero's skill: dragged out of its button, and let go over the field.

#include "app/player.h"
#include "app/ui/sounds.h"
#include "battle/bullet.h"
#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"
#include "battle/unit_effects.h"

namespace game {
namespace {

constexpr float kSkyHeight = 600;
// The fall is shorter than the sky is high: the blow drops 500 of its 600 and is then placed on
// the point, while a meteor drops 550 and vanishes 50 above its mark.
constexpr float kFallSeconds = 0.475f;
constexpr int kMeteorCount = 3;
/// Right of this the finger is on its way out of the button, and must not scroll the map down.
constexpr float kSkillCornerX = 850;

}  // namespace

// Takes the finger in screen coordinates, as the touch reports it, not in those of the field,
// which scrolls.
bool FieldLayer::isOnSkillButton(Point finger) const {
    return menuLayer->skillButton->boundingBox().contains(finger);
}

void FieldLayer::beginAim(Point finger) {
    setAiming(true);
    placeSkillTarget(finger);
}

// Swaps the button for the target and the cancel sign. The hidden button's box is still used by
// isOnSkillButton, so going back to it turns the sign red, and letting go there cancels.
void FieldLayer::setAiming(bool aiming) {
    isSkillAiming = aiming;
    menuLayer->skillButton->setVisible(!aiming);
    menuLayer->skillTarget->setVisible(aiming);
    menuLayer->skillCancel->setVisible(aiming);
}

void FieldLayer::placeSkillTarget(Point finger) {
    // Robin's arrow crosses the whole map, so only its height is aimed.
    if (player().heroKind() != rules::HeroRobin) menuLayer->skillTarget->setX(finger.x);
    menuLayer->skillTarget->setY(finger.y);
    menuLayer->skillCancel->setColor(isOnSkillButton(finger) ? kRed : kWhite);
}

void FieldLayer::aimAt(Point finger) {
    placeSkillTarget(finger);
    scrollAtEdges(finger, finger.x < kSkillCornerX);
}

// Takes a point on the field, not on the screen. Clearing isSkillReady stops touchBegan from
// starting another aim while the skill recharges.
void FieldLayer::releaseSkill(Point point) {
    menuLayer->failMission(rules::MissionNoSkill);
    menuLayer->isSkillReady = false;
    menuLayer->chargeSkill(menuLayer->skillCooldown);
    castSkill(point);
}

void FieldLayer::castSkill(Point point) {
    const int heroKind = player().heroKind();
    hero->isHeroPosing = true;
    playEffectIfEnabled(formatted("snd_h%d_voice2.mp3", heroKind));
    switch (heroKind) {
        case rules::HeroPandarin: callDownBlow(point); break;
        case rules::HeroRobin: shootGreatArrow(point); break;
        // Any hero other than the two named above gets the meteors.
        default: rainMeteors(point); break;
    }
}

void FieldLayer::callDownBlow(Point point) {
    hero->setAnimation("pandarin_skill1_1", false);
    Sprite* blow = add(make<Sprite>(), {.at = point + Point{0, kSkyHeight}, .scale = 2, .z = depth::kFire});
    // Runs inside the blow's own sequence, after the fall, so the sprite it holds is still there.
    // The enemies are looked up at that moment: one that walked out of the radius during the fall
    // is spared, and one that walked in is hit.
    const auto land = [this, blow, point] {
        // The picture grows with the skill's reach: a radius of 120 gives a scale of 3.
        blow->setScale(player().heroSkillRadius / 40);
        hero->setAnimation("pandarin_skill1_2", true);
        for (Enemy* enemy : enemiesWithin(*this, point, player().heroSkillRadius))
            enemy->hit(static_cast<float>(player().heroSkillDamage), HitKind::HeroArea);
        heroAttack("snd_atk_101.mp3");
    };
    blow->run(sequence(together(moveBy(kFallSeconds, {0, -500}), animate("hero1_1_1")), wait(0.1f), place(point),
                       call(land), animate("hero1_1_2"), removeSelf()));
}

void FieldLayer::shootGreatArrow(Point point) {
    playEffectIfEnabled("snd_atk_201.mp3");
    hero->setAnimation("h1_act2", true);
    Bullet::fire(*this, {.attackMode = rules::AttackMode::HeroStone,
                         .kind = kHeroStone,
                         .start = point,
                         .damage = player().heroShotDamage});

    // The flame is added to the menu layer, which does not scroll with the field, so the aimed
    // height has to be turned into screen coordinates first.
    const Point start{marginX + kScreen.width, toScreen(point).y};
    menuLayer->add(make<ParticleSystem>(ParticleSettings::flower("fire.png")), {.at = start, .scale = 4})
        ->run(sequence(moveTo(0.5f, {-1000, start.y}), removeSelf()));
}

void FieldLayer::rainMeteors(Point point) {
    hero->setAnimation("h2_act2", true);
    // The hero's level shows in the size of the meteors: level 20 gives 1.4.
    const float scale = 1.2f + 0.01f * static_cast<float>(player().heroLevel);
    for (int i = 0; i < kMeteorCount; ++i) {
        // Each axis is shifted by -50, 0 or 50, so the meteors come down on a grid of nine places
        // around the point.
        const Point scatter{50 * randomBelow(3) - 50, 50 * randomBelow(3) - 50};
        const Action fall = together(moveBy(kFallSeconds, {0, -550}), sequence(wait(0.1f), animate("hero1_2_1")));
        add(make<Sprite>(), {.at = point + scatter + Point{0, kSkyHeight}, .scale = scale, .z = depth::kFire})
            ->run(sequence(wait(0.2f * static_cast<float>(i)), fall, removeSelf()));
    }

    Sprite* flames = add(make<Sprite>(), {.at = point, .scale = player().heroSkillRadius / 50, .z = 2});
    // The area starts to do harm only when the first meteor has come down, at 0.475 s. From then
    // on damageAreas knows the sprite, so it is taken away through removeSpecialSprite and not by
    // a plain removeSelf.
    const auto ignite = [this, flames] {
        damageAreas.emplace_back(flames);
        heroAttack("snd_atk_102.mp3");
    };
    flames->run(sequence(wait(kFallSeconds), call(ignite), animate("hero1_2_3"),
                         call([this, flames] { removeSpecialSprite(*flames); })));
}

void FieldLayer::heroAttack(std::string_view sound) {
    playEffectIfEnabled(sound);
    // The steps are relative and add up to zero (-4 + 8 - 4), so the shake of 0.3 s leaves the
    // field at the height it had.
    run(sequence(moveBy(0.1f, {0, -4}), moveBy(0.1f, {0, 8}), moveBy(0.1f, {0, -4})));
}

}  // namespace game

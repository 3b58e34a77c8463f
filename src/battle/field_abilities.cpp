// What the heaviest enemies do when their ability timer runs out.

#include "app/player.h"
#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"

namespace game {
namespace {

constexpr float kNoTimer = -1;
constexpr float kCastSeconds = 1;
constexpr float kVanishSeconds = 3;
constexpr float kShieldSeconds = 5;
constexpr float kMagicCircleDistance = 200;
constexpr float kSurvivalMinionShare = 0.05f;  ///< Of its summoner's hit points.

/// The enemy walks on, and casts again in a while if it has uses left.
void updateSkill(Enemy& enemy) {
    // A pull that began during the cast still holds the enemy, and its own end will release it.
    enemy.isHeld = enemy.isPulled();
    // The count drops first, so 2 uses give two casts: after the first, 1 is left and a new wait
    // of 6 to 19 seconds begins; after the second none is. A healer starts at 0 and gets no new
    // timer.
    if (--enemy.skillUses > 0) enemy.skillTimer = static_cast<float>(randomBelow(14) + 6);
}

/// It fades from sight, and shows again after a while.
void showEnemy(Enemy& enemy) {
    enemy.setVanished(true);
    // The timer is the enemy's own action, so dying cancels it.
    enemy.after(kVanishSeconds, [&enemy] { enemy.setVanished(false); });
}

void showShield(Enemy& enemy) {
    enemy.setShielded(true);
    enemy.after(kShieldSeconds, [&enemy] { enemy.setShielded(false); });
}

}  // namespace

// Returns true only in the call that begins a cast. A negative timer means that there is nothing
// to wait for.
bool FieldLayer::startsAbility(Enemy& enemy, float dt) {
    if (enemy.skillTimer < 0) return false;
    enemy.skillTimer -= dt;
    if (enemy.skillTimer > 0) return false;
    // Cleared before the cast, or the following calls would start it again during that second.
    enemy.skillTimer = kNoTimer;
    enemy.isHeld = true;
    enemy.after(kCastSeconds, [this, &enemy] { makeSummonEnemy(enemy); });
    return true;
}

void FieldLayer::makeSummonEnemy(Enemy& enemy) {
    if (!enemy.isAlive) return;
    // Releases the enemy and plans its next cast before the ability takes effect.
    updateSkill(enemy);
    switch (rules::enemySkillOf(enemy.kind)) {
        case rules::EnemySkill::Vanish: showEnemy(enemy); break;
        case rules::EnemySkill::MagicCircle: castMagicCircle(enemy); break;
        case rules::EnemySkill::Summon: summonMinion(enemy); break;
        case rules::EnemySkill::Shield: showShield(enemy); break;
        case rules::EnemySkill::Heal: enemy.heal(); break;
        // Reviving is handled in Enemy::dead and needs no cast.
        case rules::EnemySkill::Revive:
        case rules::EnemySkill::None: break;
    }
}

void FieldLayer::castMagicCircle(const Enemy& caster) {
    // Counted clockwise from straight up, both fans lie beside the road, where the souls stand.
    const int side = 180 * randomBelow(2);
    // On a horizontal stretch the angles run from 120 to 239 degrees, below the road, or from 300
    // to 419, above it. On a vertical one they run from 210 to 329, to the left, or from 390 to
    // 509, to the right.
    const float angle = toRadians(static_cast<float>(side + (walksVertically(caster) ? 210 : 120) + randomBelow(120)));
    // Sine goes to x and cosine to y because the angle starts from straight up: 180 degrees gives
    // a point 200 straight below.
    const Point at = caster.position() + Point{std::sin(angle), std::cos(angle)} * kMagicCircleDistance;

    Sprite* circle = add(make<Sprite>(), {.at = at, .scale = caster.isBoss ? 2 : 1, .z = depth::kMagicCircles});
    magicCircles.emplace_back(circle);
    circle->run(sequence(animate("magic_anim"), call([this, circle] { removeSpecialSprite(*circle); })));
}

void FieldLayer::summonMinion(const Enemy& summoner) {
    Enemy* minion = addEnemy(rules::kMinion, false, false);
    // In survival the minion's strength follows its summoner: 1990 hit points give 99.5, cut to
    // 99.
    if (rules::isOnSurvivalMap(player().gameMode))
        minion->setHitPoints(std::trunc(kSurvivalMinionShare * summoner.maxHP));
    minion->setMirrored(summoner.isMirrored());
    minion->laneOffset = randomBelow(5) - 2;
    // The path state is copied together with the position, so the minion walks on from the very
    // spot where its summoner stands.
    minion->onPath1 = summoner.onPath1;
    minion->pathIndex = summoner.pathIndex;
    minion->progress = summoner.progress;
    minion->stepX = summoner.stepX;
    minion->stepY = summoner.stepY;
    minion->moveWithShadow(summoner.position());
    menuLayer->updateEnemy(enemyCount);
}

void FieldLayer::removeSpecialSprite(Sprite& sprite) {
    sprite.removeFromParent();
    // The sprite is taken out of both lists; erasing from one that doesn't hold it does nothing.
    std::erase(damageAreas, &sprite);
    std::erase(magicCircles, &sprite);
}

}  // namespace game

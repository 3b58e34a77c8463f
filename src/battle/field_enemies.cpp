// The enemies' share of a frame: what hits them, and their way along the road into the castle.

#include <algorithm>

#include "app/player.h"
#include "app/ui/sounds.h"
#include "battle/bullet.h"
#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"

namespace game {
namespace {

// Runs the enemies through one frame: hits, then an ability or a walk, then damage areas and
// drawing order. An enemy's place on the road is pathIndex, the point it left, plus progress, the
// part of the step already covered. startStep works out the step's vector at a new point and
// placeOnRoad turns vector and progress into a position, so startStep has to come first. Whoever
// steps past the last point goes to reachCastle.
constexpr int kTremblingLife = 6;  ///< A castle that is hit with this much life or less trembles from then on.

enum CastleAction { kBounce, kTremble, kFaceChange };

/// Beyond its end a path stays at its last point.
Point pointOf(const rules::Path& path, int index) {
    if (path.empty()) return {};
    return toPoint(path[std::min<size_t>(index, path.size() - 1)]);
}

Point laneOf(const Enemy& enemy) {
    return {enemy.laneOffset, enemy.laneOffset};
}

/// Shows a face at `opacity` for half a second, and then at the opposite.
void flashFace(Sprite& face, int opacity) {
    face.setOpacity(opacity);
    // A second hit within the half second starts the wait again instead of letting the old flip
    // cut it short.
    face.stopAction(kFaceChange);
    face.after(
        0.5f, [&face, opacity] { face.setOpacity(kOpaque - opacity); }, kFaceChange);
}

}  // namespace

Enemy* FieldLayer::addEnemy(rules::EnemyKind kind, bool isBoss, bool isElite) {
    const Ref<Enemy> enemy = make<Enemy>(*this);
    enemy->generate(kind, isBoss, isElite);
    shadowBatch->add(enemy->shadow);
    enemies.push_back(enemy);
    ++enemyCount;
    return add(enemy);
}

void FieldLayer::sendDownTheRoad(Enemy& enemy) {
    enemy.laneOffset = randomBelow(3) - 1;
    enemy.onPath1 = pathMode != 2;
    startStep(enemy);
    placeOnRoad(enemy);
}

void FieldLayer::updateEnemies(float dt) {
    // The loop runs over a copy, because enemies are erased on the way. The copy's references also
    // keep an enemy alive until its turn is over.
    for (Enemy* enemy : std::vector(enemies)) {
        if (enemy->isAlive) updateEnemy(*enemy, dt);
        if (enemy->isRemovable) {
            enemy->removeFromParent();
            std::erase(enemies, enemy);
        }
    }
    for (Bullet* bullet : std::vector(bullets)) {
        if (bullet->hitsLeft > 0) continue;
        bullet->removeBullet();
        std::erase(bullets, bullet);
    }
}

void FieldLayer::updateEnemy(Enemy& enemy, float dt) {
    if (auraState.onEnemies) enemy.setInHeroAura(isInHeroRange(enemy.getRealPosition(), enemy.hitRadius));
    for (Bullet* bullet : bullets)
        if (enemy.isAlive) bullet->strike(enemy);
    if (!enemy.isAlive) return;

    if (!enemy.isEntangled && !enemy.isStunned) {
        if (startsAbility(enemy, dt)) return;
        if (!enemy.isHeld) walkEnemy(enemy, dt);
    }
    // heroAuraDamage is the damage per kFrameTick: a frame of 0.032 seconds deals it twice over.
    // Areas that overlap hit separately.
    for (const Sprite* area : damageAreas)
        if (enemy.isWithin(area->position(), player().heroSkillRadius))
            enemy.hit(player().heroAuraDamage * dt / kFrameTick, HitKind::HeroArea);
    sortByFeet(enemy, enemy.y() - enemy.halfWidth);
}

void FieldLayer::walkEnemy(Enemy& enemy, float dt) {
    const rules::Path& path = pathOf(enemy);
    const int pointCount = static_cast<int>(path.size());
    enemy.progress += dt / kFrameTick * enemy.getCurSpeed() * layout->speedAt(enemy.pathIndex);
    if (enemy.progress >= Enemy::stepLength) {
        enemy.progress -= Enemy::stepLength;
        ++enemy.pathIndex;
        // If the point ahead is the marker, both are skipped: from index 4, with the marker at 5,
        // the enemy goes on from 6 at once.
        if (enemy.onPath1 && pointOf(path, enemy.pathIndex + 1) == toPoint(rules::kJumpMarker)) enemy.pathIndex += 2;
        // From the last point it takes one more step the way it was going, into the castle.
        if (enemy.pathIndex < pointCount - 1) startStep(enemy);
    }
    if (enemy.pathIndex < pointCount)
        placeOnRoad(enemy);
    else
        reachCastle(enemy);
}

void FieldLayer::startStep(Enemy& enemy) const {
    const rules::Path& path = pathOf(enemy);
    // The vector points backwards, from the next point to this one, which is why placeOnRoad
    // subtracts it. Walking from x 100 to x 160 in lane 0 gives -60, and so a mirrored picture.
    const Point back = pointOf(path, enemy.pathIndex) + laneOf(enemy) - pointOf(path, enemy.pathIndex + 1);
    enemy.stepX = back.x / Enemy::stepLength;
    enemy.stepY = back.y / Enemy::stepLength;
    if (back.x != 0) enemy.setMirrored(back.x < 0);
}

void FieldLayer::placeOnRoad(Enemy& enemy) const {
    const Point feet = pointOf(pathOf(enemy), enemy.pathIndex) - Point{enemy.stepX, enemy.stepY} * enemy.progress;
    enemy.moveWithShadow(Point{std::trunc(feet.x), std::trunc(feet.y) + enemy.halfWidth} + laneOf(enemy));
}

bool FieldLayer::walksVertically(const Enemy& enemy) const {
    return pointOf(path1, enemy.pathIndex).x == pointOf(path1, enemy.pathIndex + 1).x;
}

void FieldLayer::reachCastle(Enemy& enemy) {
    playEffectIfEnabled(castleHitSound());
    if (castleCalm) {
        flashFace(*castleCalm, 0);
        flashFace(*castleHurt, kOpaque);
    }

    // A mirrored castle has a negative x scale, so the bounce must keep the sign or the castle
    // would turn round.
    const float facing = layout->castle.isMirrored ? -1 : 1;
    castleSprite->stopAction(kBounce);
    castleSprite->setScale(1.1f * facing, 1.1f);
    castleSprite->run(ease(Ease::ElasticOut, scaleTo(0.5f, facing, 1)), kBounce);

    if (menuLayer->life <= kTremblingLife && !castleSprite->hasAction(kTremble)) {
        const Action shiver = repeat(5, sequence(moveBy(0.05f, {2, 0}), moveBy(0.05f, {-2, 0})));
        // Each round ends one pixel to the right; the moveTo at the start of the next stops the
        // castle from creeping away.
        castleSprite->run(forever(sequence(moveTo(0.05f, castlePoint), shiver, moveBy(0.05f, {1, 0}), wait(1))),
                          kTremble);
    }
    enemy.dead(true);
}

}  // namespace game

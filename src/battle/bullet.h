// One shot of a soul or a hero, from its launch to the end of its impact.
//
// A straight shot and a vine deal their damage themselves and then leave. A rolling stone or a chain joins the field's
// `bullets`; the field offers it every enemy through `strike`, and calls `removeBullet` once `hitsLeft` has run out.
#pragma once

#include <string>
#include <vector>

#include "app/game.h"
#include "rules/souls.h"
#include "rules/stats.h"

namespace game {

class Enemy;
class FieldLayer;
struct BulletKind;

/// In place of a soul kind: the stone that Robin's skill sends across the map.
inline constexpr rules::SoulKind kHeroStone = -1;

class Bullet : public Node {
public:
    struct Launch {
        rules::AttackMode attackMode;
        rules::SoulKind kind;
        Point start;
        Enemy* target = nullptr;  ///< Only the hero's stone has none.
        int damage = 0;
        bool strong = false;  ///< The shot of a skill or of the fatal mode.
    };

    /// Makes a bullet, adds it to the field (and a rolling one to the field's `bullets`) and sends it on its way.
    static Bullet* fire(FieldLayer& field, const Launch& launch);

    Bullet(FieldLayer& field, const Launch& launch);

    /// Hits `enemy` if this rolling bullet is passing over it for the first time and has hits left.
    void strike(Enemy& enemy);
    /// Takes the bullet and its picture off the field and gives its use of the effect sheet back.
    void removeBullet();

    const rules::AttackMode attackMode;
    const rules::SoulKind kind;
    int damage = 0;  ///< Of its next hit.
    int hitsLeft = 1;
    float hitRadius = 0;
    Ref<Sprite> projectile;  ///< For a vine, the picture that grows at the target.

private:
    void buildProjectile();
    void addShimmer();
    void armRolling();
    const rules::ElementStats& elementStats() const;
    int effectSlot() const;
    std::string effectAnimation() const;

    void startAnimation();
    Point pickAimPoint() const;
    void roll(Point direction);
    void throwChain(Point direction);
    void sweepMap();
    void travel(float seconds, Point offset);
    void removeRock();
    void growVine(Enemy& enemy);
    void startPull();
    void setIntangle();

    void makeExplosion();
    void dealImpact(Enemy& struck);
    bool rollsCritical() const;
    void hitDirectly(Enemy& enemy);
    void splash(const std::vector<Enemy*>& around, const Enemy& struck);
    void afflict(Enemy& enemy);
    void playImpact();
    void countCombo(const Enemy& enemy);

    FieldLayer& field;
    const BulletKind& traits;
    const Point startPoint;
    const Weak<Enemy> target;
    const int bulletId;
    const int initialDamage;
    int maxHits = 1;
    int totalDamage = 0;
    int extraHits = 0;  ///< How many more enemies a fusion's stone entangles.
    bool holdsEffectSheet = false;
};

}  // namespace game

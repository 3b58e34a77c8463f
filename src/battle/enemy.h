// One enemy on the field: its hit points, the states that shots and auras put it in, and its death.
// The field spawns it, walks it and lets it use its ability.
#pragma once

#include <vector>

#include "app/game.h"
#include "rules/enemies.h"

namespace game {

class FieldLayer;

/// What struck an enemy. It decides what the hit looks like and what comes with it.
enum class HitKind {
    Plain,
    Critical,
    Splash,
    Spark,
    Chain,
    PoisonTick,
    HeroStone,
    HeroArea,
    Vine,
    PoisonVine,
    StunOneInFive,
    StunOneInFour,
};

/// What an entanglement or a poison comes from. It decides which element levels give it its strength.
struct Affliction {
    bool isPoisonVine = false;
    bool isFusion = false;  ///< Fusions draw on the seventh element.
};

class Enemy : public Node {
public:
    explicit Enemy(FieldLayer& field) : fieldLayer(&field) {}

    /// Gives the enemy its stats and pictures, and takes a use of its sheet, which `dead` gives back.
    /// The hit points are the campaign's; other modes follow up with `setHitPoints`.
    void generate(rules::EnemyKind newKind, bool boss, bool elite);
    void setHitPoints(float points);

    /// The point that shots and areas aim at.
    Point getRealPosition() const { return position() + Point{0, hitOffset}; }
    /// Whether it lives and reaches into that circle.
    bool isWithin(Point center, float radius) const;
    /// The factor on the damage that it takes.
    float getWeak() const;
    float getCurSpeed() const;

    /// Moves the enemy together with its shadow.
    void moveWithShadow(Point point);
    bool isMirrored() const { return body->scaleX() < 0; }
    /// Enemies are drawn facing left; a mirrored one faces right.
    void setMirrored(bool mirrored);

    void hit(float damage, HitKind hitKind);
    void showHPBar();
    /// Ends its life by a kill, or by its escape into the castle. Does nothing to an enemy that is not alive.
    void dead(bool escaped);
    /// A kill from which it doesn't revive.
    void slay();

    // States. A shield keeps all of these off.

    void slow(float ratio, float seconds);
    void weak(float factor, float seconds);
    void intangle(float seconds, Affliction source = {});
    /// Takes `amount` four times a second for a while, but never the last hit point.
    void poisoned(float amount, Affliction source = {});
    void stun();

    /// Starts or ends the effects of the hero's enemy auras. May be called every frame.
    void setInHeroAura(bool inside);

    /// Drags it to `point` and holds it there a moment; it then walks on from where `leader` is now.
    void pullTo(Point point, const Enemy& leader);
    bool isPulled() const { return hasAction(kPullAction); }

    // What its own abilities do to it.

    void setVanished(bool vanished);
    void setShielded(bool shielded);
    void heal();

    FieldLayer* const fieldLayer;
    rules::EnemyKind kind = 0;
    bool isBoss = false;
    bool isElite = false;

    // Its way along the path, kept by the field.
    int laneOffset = 0;
    bool onPath1 = true;
    int pathIndex = 0;  ///< The point that the current step starts from; on the survival lane, the leg.
    static constexpr int stepLength = 20;
    float progress = 0;  ///< Within the step, up to `stepLength`.
    float stepX = 0;     ///< Movement for each unit of progress, from the next point back to this one.
    float stepY = 0;

    bool isAlive = false;
    bool isRemovable = false;  ///< Its death has played out; the field may drop it.
    bool isEntangled = false;
    bool isStunned = false;
    bool isHeld = false;  ///< Casting, pulled or reviving.
    bool isSlowed = false;
    bool isVanished = false;
    bool isShielded = false;
    bool isReviving = false;
    bool inHeroAura = false;

    float maxHP = 0;
    float hp = 0;
    float baseSpeed = 0;  ///< Progress in a sixtieth of a second, before and after slows.
    float speed = 0;
    float weakFactor = 1;
    float skillTimer = -1;  ///< Seconds to its next ability; negative for none.
    int skillUses = 0;

    float halfWidth = 0;
    float halfHeight = 0;
    float shadowOffset = 0;
    float hitRadius = 0;
    float hitOffset = 0;

    std::vector<int> hitBullets;  ///< The rolling bullets that have hit it; each does so once.

    Ref<Sprite> body;
    Ref<Sprite> shadow;  ///< The field adds it to its shadow batch.

private:
    enum ActionTag { kSlowAction = 100, kWeakAction, kBuffAction, kPullAction, kShake };

    void buildBody();
    void startWalking();
    void updateHP();
    bool dodgesHit() const;
    void showHit(float damage, HitKind hitKind);
    void countHitMissions(float damage, HitKind hitKind);

    void paint(Color newColor);
    Color restingColor() const;
    bool isInAura(int auraType) const;
    Sprite* addSlowIcon();
    void endSlow();
    void endWeak();
    void endStun();
    void poisonTick(float amount);
    void setFirstHeroBuffDamage();
    void restoreEnemy();

    void clearIcons();
    void startRevival();
    void subRevival();
    void fullRevival();
    void escape();
    void fall();
    void explode();
    void dropLoot();
    void drop(rules::Loot loot);
    void removeEnemy();

    bool hasHealed = false;
    bool hasRevived = false;
    Color color;       ///< What the body returns to after a flash.
    Point savedPoint;  ///< Where a pull puts it back on the road.
    Sprite* hpBarBack = nullptr;
    Sprite* hpBar = nullptr;
    Weak<Sprite> slowIcon;
    Weak<Sprite> auraSlowIcon;
    Weak<Sprite> stunIcon;
    Weak<Sprite> shield;
};

}  // namespace game

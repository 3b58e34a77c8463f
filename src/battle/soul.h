// One unit of the player's on the field: a soul, a producer or the hero. It picks its targets, shoots, and uses its
// special skill. The field places it, moves it with its physics body and counts its cooldown down.
#pragma once

#include <string>

#include "app/game.h"
#include "rules/souls.h"

class b2Body;

namespace game {

class Enemy;
class FieldLayer;

class Soul : public Node {
public:
    /// The tag of the squash-and-spring that the field runs on body and overlay.
    static constexpr int kSpringAction = 75;

    explicit Soul(FieldLayer& field);

    /// Gives the soul its first kind or a new one, and takes a use of that kind's sheet.
    void generate(rules::SoulKind newKind);

    bool isHero() const { return rules::isHero(kind); }
    /// Where it shoots from, and what its range and the hero's aura are measured from.
    Point aimPoint() const { return position() - Point{0, centerOffset}; }
    float getRange() const;

    /// One attempt: without a target the cooldown stays run out, and the field asks again on the next frame.
    void attack();

    /// The hero's fatal mode: seven seconds of rapid fire.
    void setFatal();
    void endFatal();

    /// Plays the idle animation at once, and from then on now and again.
    void startAnimation();
    void nextAnimation();
    /// Plays a cached animation once. With `thenIdle`, a hero's pose ends with it and the idle loop goes on.
    void setAnimation(std::string_view name, bool thenIdle);
    void stopAnimation();
    /// Stops whatever the soul and its pictures were doing or about to do, and stands them upright in their place.
    void standStill();

    /// Whether it blinks as the selected soul.
    void setHighlighted(bool highlighted);

    /// Takes a producer's ready drop away and starts on the next. The caller pays for it.
    void collectDrop();
    /// Where a producer holds its drop, in the field.
    Point dropPoint() const;

    FieldLayer* const fieldLayer;
    rules::SoulKind kind = 0;
    int serial = 0;

    rules::AttackMode attackMode = rules::AttackMode::None;
    float cooldown = 0;  ///< Seconds to the next attempt. A producer counts its idle plays here instead.
    float attackInterval = 0;
    float baseInterval = 0;  ///< What the interval returns to after a skill.
    float damage = 0;
    float range = 0;

    // Measured from the picture by the field.
    float thirdHeight = 0;
    float halfHeight = 0;
    float footHeight = 0;
    float bodyRadius = 0;
    float centerOffset = 0;

    bool isSummoned = false;     ///< Stronger, and leaves again.
    bool isSkillActive = false;  ///< A special skill or the fatal mode is running.
    bool isMixing = false;
    bool isResting = true;  ///< Appearing or landing: it does not attack.
    bool isLocked = false;  ///< Does not follow its physics body.
    bool isNew = true;      ///< May still be moved.
    bool inHeroAura = false;
    bool isHeroPosing = false;
    bool isDropReady = false;

    Sprite* const body;
    Sprite* const overlay;  ///< A second, additive copy of the body: the highlight.
    PictureRef readyFrame;

    // Made and kept up by the field.
    Ref<Sprite> shadow;
    Ref<Sprite> rangeMarker;
    b2Body* physicsBody = nullptr;

private:
    /// What was decided when the attack began.
    struct Shot {
        Weak<Enemy> target;
        Point origin;
        int damage;
    };

    rules::SoulStats statsOnThisField() const;
    void setProducer();
    void setGlow();
    void setDark();
    void setBlack();
    void play(const Action& action, std::function<void()> then = {});
    void produce();
    void standUpright();
    void cutLandingShort();

    bool isSilenced() const;
    Enemy* findTarget() const;
    void fireExtraVines(const Shot& shot);
    void lean(float degrees);
    void addBullet(const Shot& shot);
    void fire(const Shot& shot, Enemy& target, bool strong);
    void fireHeavy(const Shot& shot, Enemy& target, double factor);

    bool triggersSkill();
    void useSkill(const Shot& shot);
    void frenzy(const Shot& shot);
    void barrage(const Shot& shot);
    void pull(const Shot& shot);
    void blizzard();
    void poisonCloud();
    Node* veilScreen(Color tint, void (Soul::*strike)());
    void setIceSkill();
    void setPoisonSkill();
    void holdFire(float seconds);
    void restoreAfter(float seconds);
    void setSoulFatal();
    void restoreSoulFatal();

    std::string idleAnimation;
    std::string attackAnimation;
    float shotDelay = 0;
    bool skillUsed = false;
    int skillShots = 0;  ///< The black soul's shots since its last skill.
    Weak<Node> twin;
    Weak<Node> foam;
    Weak<Node> producerFire;
    Weak<Node> readyDrop;
};

}  // namespace game

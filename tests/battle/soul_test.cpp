/*
 * Sets souls and enemies in an arena and checks damage, side effects, mission counts and the
 * return of texture sheets. Some tests let a soul choose its target and fire, steered through its
 * cooldown; others launch a bullet directly with a chosen damage, so that the losses can be
 * compared exactly. Game time advances through steps and waits, which must be long enough for
 * shots to land and effects to run out before anything is read. Tests that watch the sheets note
 * the total at the start and compare it after the field has emptied.
 */
#include <numeric>

#include "battle/bullet.h"
#include "tests/battle/arena_test.h"

namespace game {
namespace {

using rules::AttackMode;

class SoulTest : public ArenaTest {
protected:
    /// Runs until the soul has begun one attack and its shot has had time to land.
    void letAttackOnce(Soul& soul) {
        // A cooldown of 0 makes the soul attack in the next step, and 1000 keeps it from attacking
        // twice. It is set again after the wait, so the soul stays quiet until the next call
        // whatever the attack did to the value.
        soul.cooldown = 0;
        game.step();
        soul.cooldown = 1000;
        game.wait(0.5f);
        soul.cooldown = 1000;
    }

    // Needs no soul: the kind supplies the attack mode, the caller the damage, and the bullet
    // starts 100 to the left of its target.
    void shoot(rules::SoulKind kind, Enemy& target, int damage) {
        Bullet::fire(*field, {rules::soulStats(kind).attackMode, kind, target.getRealPosition() - Point{100, 0},
                              &target, damage});
    }

    int sheetUses() const {
        const auto sum = [](const auto& uses) { return std::accumulate(uses.begin(), uses.end(), 0); };
        return sum(field->soulTextureUses) + sum(field->effectTextureUses) + sum(field->enemyTextureUses);
    }

    // The second round catches whatever stands in the list after the first. The loop walks the
    // live list, so dead() must not take enemies out of it at once; the wait gives the field time
    // to do that.
    void clearEnemies() {
        for (int life = 0; life < 2; ++life) {
            for (Enemy* enemy : field->enemies) enemy->dead(false);
            game.wait(0.6f);
        }
    }
};

TEST_F(SoulTest, EveryKindHurtsEverySortOfEnemyAndGivesItsSheetsBack) {
    open();
    const int usesBefore = sheetUses();
    // Flags left out are false, so {15, false, false, true} is a shielded enemy that is neither
    // boss nor elite.
    const struct {
        rules::EnemyKind kind;
        bool boss, elite, shielded;
    } sorts[] = {{0}, {6, false, true}, {15, false, false, true}, {23}, {rules::kFinalBoss, true}, {rules::kMinion}};

    for (rules::SoulKind kind = 0; kind < rules::kSoulKindCount; ++kind) {
        SCOPED_TRACE(kind);
        const auto soul = addSoul(kind);
        for (const auto& sort : sorts) {
            const auto enemy = addEnemy(soul->aimPoint() + Point{60, 0}, sort.kind, sort.boss, sort.elite);
            enemy->setShielded(sort.shielded);
            field->focusEnemy = enemy;
            soul->cooldown = 0;
            // The wait ends at the first loss, so 15 seconds is just the limit. A producer is
            // watched for half a second and must do no harm.
            const bool isHurt = game.until([&] { return lost(*enemy) > 0; }, rules::isProducer(kind) ? 0.5f : 15);
            EXPECT_EQ(isHurt, !rules::isProducer(kind)) << "enemy " << sort.kind;
            enemy->dead(false);
        }
        remove(*soul);
        clearEnemies();
    }
    // Effects that are still running hold their sheets, so they get time to end before the totals
    // are compared.
    game.wait(7);
    EXPECT_EQ(sheetUses(), usesBefore);
    EXPECT_TRUE(game.findAll<Bullet>().empty());
    EXPECT_TRUE(field->enemies.empty());
}

TEST_F(SoulTest, ShotsAndSkillsOutliveTheirSoulAndTheirTarget) {
    open();
    const int usesBefore = sheetUses();
    for (const rules::SoulKind kind : {0, 4, 22, 24, 43, 51, 52, 53, 54, 55, 56, 70}) {
        // Each kind is tried twice: with the target gone early in the attack, and with it gone
        // just after the shot delay has passed.
        for (const bool isAirborne : {false, true}) {
            // Weak references keep nothing alive, so the assertions below prove that the enemy and
            // the soul are really destroyed while their shots and skills go on.
            Weak<Soul> soul = addSoul(kind);
            Weak<Enemy> enemy = addEnemy(soul->aimPoint() + Point{60, 0});
            game.wait(isAirborne ? rules::soulStats(kind).shotDelay + 0.03f : 0.05f);

            enemy->dead(false);
            enemy->isRemovable = true;
            game.step(2);
            ASSERT_FALSE(enemy) << kind;
            // The soul gets time to carry on its attack without a target; in the airborne case it
            // is removed straight away instead.
            if (!isAirborne) game.wait(0.4f);
            remove(*soul);
            game.step();
            ASSERT_FALSE(soul) << kind;
        }
    }
    game.wait(7);
    EXPECT_EQ(sheetUses(), usesBefore);
}

TEST_F(SoulTest, EveryHeroShootsAndKeepsOtherValuesAfterItsFatalMode) {
    const float damageAfter[] = {55, 44, 27};
    for (int heroKind = 0; heroKind < rules::kHeroKindCount; ++heroKind) {
        open(profileAt({5, 0}, 0, heroKind));
        Soul& hero = *field->hero;
        hero.attackMode = AttackMode::Shot;
        // At 240 the enemy is beyond the range of 130 that is checked at the end, so just the
        // fatal mode can reach it.
        const auto enemy = addEnemy(hero.aimPoint() + Point{240, 0});
        game.wait(1);
        EXPECT_EQ(lost(*enemy), 0) << "out of its usual reach";

        hero.setFatal();
        // Long enough for the mode to hurt the enemy and to end, after which range and scale must
        // be back to normal.
        game.wait(7.2f);
        EXPECT_GT(lost(*enemy), 0);
        EXPECT_EQ(hero.damage, damageAfter[heroKind]);
        EXPECT_EQ(hero.range, 130);
        EXPECT_EQ(hero.body->scale(), 1);
    }
}

TEST_F(SoulTest, ShootsTheFocusIfInReachAndNothingFromInsideAMagicCircle) {
    open();
    const auto soul = addSoul(0);
    const auto first = addEnemy(soul->aimPoint() + Point{90, 0});
    const auto second = addEnemy(soul->aimPoint() - Point{50, 0});
    const auto distant = addEnemy(soul->aimPoint() + Point{400, 0});

    // A magic circle around the soul has to keep it from shooting, although two enemies are in
    // reach.
    field->magicCircles.emplace_back(field->add(make<Sprite>(), {.at = soul->aimPoint()}));
    letAttackOnce(*soul);
    EXPECT_EQ(lost(*first), 0);
    field->magicCircles.clear();

    // The focus is 400 away, so the soul falls back on the first enemy, even though the second is
    // nearer, 50 against 90. It leans to -20 for a target on the right and to 20 for one on the
    // left.
    field->focusEnemy = distant;
    letAttackOnce(*soul);
    EXPECT_EQ(lost(*first), 11);
    EXPECT_EQ(soul->body->rotation(), -20);

    field->focusEnemy = second;
    letAttackOnce(*soul);
    EXPECT_EQ(lost(*second), 11);
    EXPECT_EQ(soul->body->rotation(), 20);
}

TEST_F(SoulTest, AVineSoulPrefersFreeEnemiesAndElseTakesTheLast) {
    open();
    const auto soul = addSoul(6);
    const auto first = addEnemy(soul->aimPoint());
    const auto second = addEnemy(soul->aimPoint());
    const auto third = addEnemy(soul->aimPoint());
    first->intangle(4);
    third->intangle(4);

    // All three are in the same spot, so distance decides nothing. The second is the one free
    // enemy and gets caught; with all of them entangled, the next attack goes to the third.
    letAttackOnce(*soul);
    EXPECT_TRUE(second->isEntangled);
    EXPECT_EQ(lost(*third), 0);
    letAttackOnce(*soul);
    EXPECT_GT(lost(*third), 0);
    EXPECT_EQ(lost(*first), 0);
}

TEST_F(SoulTest, ImpactsDealWhatTheirFamilyPromises) {
    open();
    // At 100 percent a critical hit is certain, which makes the expected losses exact.
    player().elementStats.criticalPercent = player().allElementStats.criticalPercent = 100;
    // Losses are for a shot of 1000. A critical hit of kind 42 deals 1600 and splashes 30 percent
    // of that, 480; kind 32 adds eight further losses of 150. Speeds are fractions of the base
    // speed.
    const struct {
        rules::SoulKind kind;
        float target, neighbour, targetSpeed, neighbourSpeed;
    } cases[] = {
        {3, 1600, 0, 1, 1},          {51, 3000, 0, 1, 1},    {17, 1000, 300, 1, 1},
        {35, 1000, 300, .65f, .65f}, {31, 1000, 0, 0.3f, 1}, {32, 1000 + 8 * 150, 0, 1, 1},
        {39, 2200, 300, 1, 1},       {42, 1600, 480, 1, 1},  {44, 1000 + 8 * 130, 8 * 130, 0.6f, 0.6f},
        {46, 1000, 1000, 1, 1},      {18, 1000, 0, 1, 1},    {38, 1000 + 8 * 130, 0, 0.7f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The neighbour is 30 from the target, close enough to be splashed, and the distant enemy
        // 120, which must be too far.
        const auto target = addEnemy({300, 300});
        const auto neighbour = addEnemy({330, 300});
        const auto distant = addEnemy({420, 300});
        shoot(c.kind, *target, 1000);
        // Speeds are read while the slowing still lasts, losses later, when the repeated damage
        // has run its course.
        game.wait(0.2f);
        EXPECT_FLOAT_EQ(target->speed / target->baseSpeed, c.targetSpeed);
        EXPECT_FLOAT_EQ(neighbour->speed / neighbour->baseSpeed, c.neighbourSpeed);
        game.wait(2.3f);
        EXPECT_EQ(lost(*target), c.target);
        EXPECT_EQ(lost(*neighbour), c.neighbour);
        EXPECT_EQ(lost(*distant), 0);
        clearEnemies();
    }
}

TEST_F(SoulTest, HitsCountTowardsTheirOwnMission) {
    open();
    player().elementStats.criticalPercent = 100;
    // Two shots are fired at three enemies in one spot. A splash reaches the two others each time,
    // hence 4; an entangled or slowed hit counts from the second shot, because the first one
    // causes the state, hence 1.
    const struct {
        int mission;
        rules::SoulKind kind;
        float hitPoints;
        int count;
    } cases[] = {
        {rules::MissionCriticalHits, 3, kTough, 2},   {rules::MissionCriticalHits, 0, kTough, 0},
        {rules::MissionComboHits, 28, kTough, 4},     {rules::MissionSplashHits, 5, kTough, 4},
        {rules::MissionEntangledHits, 18, kTough, 1}, {rules::MissionSlowedHits, 7, kTough, 1},
        {rules::MissionPoisonings, 8, 240, 1},
    };
    MenuLayer& menu = *field->menuLayer;
    for (const auto& c : cases) {
        menu.missionKind = c.mission;
        menu.missionCount = 0;
        // The goal lies far above the expected counts, so the mission cannot be completed midway.
        menu.missionGoal = 100;
        const auto target = addEnemy({300, 300});
        target->setHitPoints(c.hitPoints);
        addEnemy({300, 300});
        addEnemy({300, 300});
        for (int shot = 0; shot < 2; ++shot) {
            shoot(c.kind, *target, 100);
            game.wait(1);
        }
        EXPECT_EQ(menu.missionCount, c.count) << "mission " << c.mission << ", kind " << c.kind;
        clearEnemies();
    }
}

TEST_F(SoulTest, TheReaperSometimesKillsOutrightButNeverABoss) {
    open();
    const auto plain = addEnemy({300, 300});
    const auto boss = addEnemy({300, 300}, 1, true);
    // The outright kill is a matter of chance. Even at 1 in 100 per shot, 600 shots would all miss
    // it in about one run of 400. The boss must lose exactly 1 per shot.
    for (int shot = 0; shot < 600; ++shot) {
        shoot(rules::kTripleFusion, *plain, 1);
        shoot(rules::kTripleFusion, *boss, 1);
    }
    game.wait(0.2f);
    EXPECT_FALSE(plain->isAlive);
    EXPECT_EQ(lost(*boss), 600);
}

TEST_F(SoulTest, AStoneHitsEachEnemyOnceAndWeakensToHalfUntilItsHitsAreSpent) {
    open();
    // Five hits are allowed. Each deals 0.8 of the one before: 1000, 800, 640, 512, then 409.6,
    // which is raised to half of the first, 500. The sixth enemy is left unhurt.
    player().elementStats.comboCount = 5;
    std::vector<Ref<Enemy>> queue;
    for (int i = 0; i < 6; ++i) queue.push_back(addEnemy({300, 300}));
    shoot(28, *queue.front(), 1000);
    game.wait(1);

    std::vector<float> losses;
    for (const Enemy* enemy : queue) losses.push_back(lost(*enemy));
    EXPECT_EQ(losses, (std::vector<float>{1000, 800, 640, 512, 500, 0}));
    EXPECT_TRUE(field->bullets.empty());
}

TEST_F(SoulTest, ThePullGathersEnemiesOnceAndLetsThemAllWalkOnFromTheHindmost) {
    open();
    const auto soul = addSoul(54);
    const auto ahead = addEnemy(soul->aimPoint() + Point{150, 0});
    const auto behind = addEnemy(soul->aimPoint() - Point{150, 0});
    // The two start at different points of the path. Once gathered, both go on from the lower
    // index, 20, so the one ahead loses its lead.
    ahead->pathIndex = 40;
    behind->pathIndex = 20;

    game.wait(2);
    EXPECT_LT(distance(ahead->position(), soul->position()), 2);
    EXPECT_EQ(ahead->pathIndex, 20);
    game.wait(1);
    EXPECT_FALSE(ahead->isHeld || behind->isHeld);
    EXPECT_TRUE(ahead->isEntangled);
    EXPECT_FLOAT_EQ(ahead->getWeak(), 55);
    EXPECT_GT(lost(*behind), 26000);
}

TEST_F(SoulTest, APullWhoseTargetHasWalkedOutOfReachHoldsNobody) {
    open();
    const auto soul = addSoul(54);
    const auto enemy = addEnemy(soul->aimPoint());
    // Two steps let the pull begin while the enemy is in reach; only then is it moved 600 away.
    game.step(2);
    enemy->moveWithShadow(enemy->position() + Point{600, 0});
    game.wait(0.5f);
    EXPECT_FALSE(enemy->isPulled());
    EXPECT_FALSE(soul->isSkillActive);
    // The failed pull costs no cooldown, so the soul can attack again at once.
    EXPECT_LE(soul->cooldown, 0);
}

TEST_F(SoulTest, BlizzardAndPoisonCloudReachTheWholeField) {
    open();
    const auto distant = addEnemy({-500, 900});
    for (const auto& [kind, damage] : {std::pair{55, 8 * 2500}, {56, 8 * 1800}}) {
        // Hit points are refilled for each skill, so the loss counts that skill alone.
        distant->setHitPoints(kTough);
        const auto soul = addSoul(kind);
        // The distant enemy is out of reach, so one beside the soul is needed to set off the
        // skill.
        addEnemy(soul->aimPoint());
        game.wait(1);
        game.shot(formatted("skill_%d", kind));
        game.wait(1.4f);
        EXPECT_FALSE(soul->isSkillActive);
        // The soul goes before the loss is read, yet all eight hits must be dealt: 20000 for the
        // first skill and 14400 for the second.
        remove(*soul);
        game.wait(2.4f);
        EXPECT_EQ(lost(*distant), damage) << kind;
        field->enemies.back()->dead(false);
    }
}

TEST_F(SoulTest, TheBlackSoulRagesOnItsFirstShotAndAfterEveryThirtyMore) {
    open();
    const auto soul = addSoul(rules::kBlackSoul);
    // Enough hit points to outlast every shot, so the soul never lacks a target.
    addEnemy(soul->aimPoint())->setHitPoints(1e12f);
    game.wait(1);
    EXPECT_EQ(soul->damage, 3 * 78750);
    // Keeps the soul from shooting while its rage runs out, so the count below starts clean. The
    // damage then falls from three times 78750 to the plain value.
    soul->cooldown = 1000;
    game.wait(5);
    EXPECT_EQ(soul->damage, 78750);

    int shots = 0;
    // The limit of 40 ends the loop even if the rage never comes.
    for (; !soul->isSkillActive && shots < 40; ++shots) letAttackOnce(*soul);
    EXPECT_EQ(shots, 30);
}

TEST_F(SoulTest, AProducerIsBornReadyAndNeedsFortySecondsForTheNextDrop) {
    open();
    const auto producer = addSoul(rules::kCoinProducer);
    game.wait(1);
    lookAt(*producer);
    const int gold = field->menuLayer->gold;
    game.tap(*producer->body);
    EXPECT_EQ(field->menuLayer->gold, gold + field->skipBonusBase);

    // Counted from the tap, 38 seconds are too few and 43 are enough, which brackets the forty.
    game.wait(38);
    EXPECT_FALSE(producer->isDropReady);
    game.wait(5);
    EXPECT_TRUE(producer->isDropReady);
}

}  // namespace
}  // namespace game

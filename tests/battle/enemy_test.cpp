/*
 * Puts single enemies into a quiet arena and checks how they take hits, states and death. The
 * enemies stand still and the hero does not attack, so a loss of hit points can be traced to the
 * call or aura under test. Tests call hit(), the state methods or dead() directly, let game time
 * pass, and then read the enemy and the counts the field keeps, such as living enemies, shadows
 * and texture uses.
 */
#include "tests/battle/arena_test.h"

namespace game {
namespace {

class EnemyTest : public ArenaTest {
protected:
    static constexpr Point kSpot{300, 300};
};

TEST_F(EnemyTest, DiesOnceAndLeavesNothingButItsCoins) {
    open();
    // Counted before the boss is added, so that its own shadow has to be gone again at the end.
    const auto shadows = field->shadowBatch->children().size();
    const auto boss = addEnemy(kSpot, 9, true);
    field->focusEnemy = boss;

    // The first hit takes exactly the boss's hit points. The three calls after it must change
    // nothing: a second death would push the count below zero, and an escape would cost lives.
    boss->hit(kTough, HitKind::Plain);
    boss->hit(kTough, HitKind::Plain);
    boss->dead(false);
    boss->dead(true);

    EXPECT_EQ(field->enemyCount, 0);
    EXPECT_EQ(field->menuLayer->life, rules::kFullLife);
    EXPECT_EQ(field->drops.size(), 6u);
    EXPECT_FALSE(field->focusEnemy);
    EXPECT_EQ(field->enemyTextureUses[9], 0);
    game.wait(5);
    EXPECT_TRUE(field->enemies.empty());
    EXPECT_EQ(field->shadowBatch->children().size(), shadows);
}

TEST_F(EnemyTest, AnEscapeCostsALifeAndABossCostsAll) {
    open();
    addEnemy(kSpot)->dead(true);
    EXPECT_EQ(field->menuLayer->life, rules::kFullLife - 1);
    EXPECT_TRUE(field->drops.empty());

    // This kind comes back once when it is killed, but an escape must count at once.
    addEnemy(kSpot, 23, true)->dead(true);
    EXPECT_EQ(field->menuLayer->life, 0);
}

TEST_F(EnemyTest, PoisonTicksEightTimesAndNeverKills) {
    open();
    const auto healthy = addEnemy(kSpot);
    const auto dying = addEnemy(kSpot);
    dying->hp = 3;
    healthy->poisoned(5.9f);
    dying->poisoned(5);
    game.wait(3);

    // Eight ticks of 5: the fraction of 5.9 is dropped, as it would otherwise make about 47.
    EXPECT_EQ(lost(*healthy), 40);
    EXPECT_EQ(healthy->body->color(), kWhite);
    // The same ticks stop at 1 on an enemy that has only 3 left.
    EXPECT_EQ(dying->hp, 1);
    EXPECT_TRUE(dying->isAlive);
}

TEST_F(EnemyTest, TheStrongestSlowHoldsAndABossShakesStatesOffInHalfTheTime) {
    open();
    const auto plain = addEnemy(kSpot);
    const auto boss = addEnemy(kSpot, 1, true);
    for (Enemy* enemy : {plain.get(), boss.get()}) {
        enemy->slow(0.5f, 1);
        enemy->slow(0.8f, 2);
        enemy->intangle(2);
    }
    game.wait(1.5f);
    // Half of the 1.8 that the boss, of the same kind, is back to. The slow of 0.5 still holds
    // after its own second, since the weaker one prolonged it; 0.8 would give 1.44. The boss's 2
    // seconds were cut to 1 and are over.
    EXPECT_FLOAT_EQ(plain->getCurSpeed(), 0.9f);
    EXPECT_FLOAT_EQ(plain->getWeak(), 1.1f);
    EXPECT_TRUE(plain->isEntangled);
    EXPECT_FLOAT_EQ(boss->getCurSpeed(), 1.8f);
    EXPECT_EQ(boss->getWeak(), 1);
    EXPECT_FALSE(boss->isEntangled);
}

TEST_F(EnemyTest, AShieldEndsSlowAndWeaknessAndKeepsEveryStateOff) {
    open();
    const auto enemy = addEnemy(kSpot, 15);
    // Both would last ten seconds, so it is the shield that ends them and not time.
    enemy->slow(0.3f, 10);
    enemy->weak(2, 10);
    enemy->setShielded(true);

    enemy->slow(0.3f, 10);
    enemy->intangle(10);
    enemy->poisoned(100);
    enemy->stun();
    EXPECT_FALSE(enemy->isSlowed || enemy->isEntangled || enemy->isStunned);
    game.wait(1);
    enemy->hit(10, HitKind::Plain);
    EXPECT_EQ(enemy->speed, enemy->baseSpeed);
    // Exactly 10: the weakness no longer doubles the hit, and the poison has not ticked.
    EXPECT_EQ(lost(*enemy), 10);
}

TEST_F(EnemyTest, VolcanoAndVanishedEnemiesDodgeOneHitInTwentyButNoPoison) {
    open();
    const auto volcanic = addEnemy(kSpot, 20);
    const auto vanished = addEnemy(kSpot, 3);
    const auto poisoned = addEnemy(kSpot, 20);
    vanished->setVanished(true);
    for (int i = 0; i < 1000; ++i) {
        volcanic->hit(1, HitKind::Plain);
        vanished->hit(1, HitKind::Plain);
        poisoned->hit(1, HitKind::PoisonTick);
    }
    // One miss in twenty leaves 950 of 1000, with a usual spread of about 7, so a margin of 30
    // hardly ever fails by chance.
    EXPECT_NEAR(lost(*volcanic), 950, 30);
    EXPECT_NEAR(lost(*vanished), 950, 30);
    EXPECT_EQ(lost(*poisoned), 1000);
}

TEST_F(EnemyTest, TheMarshCasterHealsOnlyOnce) {
    open();
    const auto enemy = addEnemy(kSpot, 19);
    enemy->setHitPoints(1000);
    enemy->hit(750, HitKind::Plain);
    game.wait(1.2f);
    // Down to 250, then healed by 500. The second fall to 250 has to stay, however long the wait.
    EXPECT_EQ(enemy->hp, 750);
    enemy->hit(500, HitKind::Plain);
    game.wait(21);
    EXPECT_EQ(enemy->hp, 250);
}

TEST_F(EnemyTest, TheVolcanoCasterRevivesOnceUnlessKilledAgainMeanwhile) {
    open();
    const auto spared = addEnemy(kSpot, 23);
    const auto finished = addEnemy(kSpot, 23);
    spared->stun();
    spared->intangle(9);
    spared->dead(false);
    finished->dead(false);
    game.wait(1);
    // While it revives it has a fifth of its hit points and still counts as an enemy.
    EXPECT_EQ(spared->hp, kTough / 5);
    EXPECT_EQ(field->enemyCount, 2);

    finished->dead(false);
    game.wait(5);
    EXPECT_EQ(field->enemies, std::vector{spared});
    EXPECT_EQ(spared->hp, kTough);
    // Six seconds have passed and the entanglement was to last nine, so the revival itself has
    // cleared it, as well as the hold set when the enemy was added.
    EXPECT_FALSE(spared->isHeld || spared->isStunned || spared->isEntangled);

    spared->dead(false);
    EXPECT_EQ(field->enemyCount, 0);
    EXPECT_EQ(field->enemyTextureUses[23], 0);
}

TEST_F(EnemyTest, AurasWorkOnlyWithinTheHerosReach) {
    auto profile = profileAt({5, 0});
    // The slots are filled before opening, because the hero's aura values are worked out then.
    profile.auraSlots = {rules::auraIdOf(rules::AuraWeak, 4), rules::auraIdOf(rules::AuraHeroDamage, 1)};
    open(profile);
    const auto enemy = addEnemy(field->hero->aimPoint());
    enemy->setHitPoints(1000);
    game.wait(1.2f);
    // 2 % of 1000 is 20, and the weakness makes it 30, taken once within the wait.
    EXPECT_FLOAT_EQ(enemy->hp, 970) << "2 % of its hit points, and half as much again";

    enemy->moveWithShadow(enemy->position() + Point{400, 0});
    game.wait(2);
    EXPECT_FLOAT_EQ(enemy->hp, 970);
    EXPECT_EQ(enemy->getWeak(), 1);
    EXPECT_EQ(enemy->body->color(), kWhite);
}

TEST_F(EnemyTest, ASurvivalBossTakesItsNeighboursWithItHoweverToughTheyAre) {
    open();
    // Set after opening, which puts the game in campaign mode.
    player().gameMode = GameMode::Survival1;
    const auto boss = addEnemy(kSpot, 0, true);
    const auto near = addEnemy(kSpot + Point{150, 0});
    const auto far = addEnemy(kSpot + Point{300, 0});
    // Far more than the boss's own hit points, so the neighbour has to die outright and not from
    // some amount of damage.
    near->setHitPoints(1e12f);
    boss->dead(false);
    EXPECT_FALSE(near->isAlive);
    EXPECT_TRUE(far->isAlive);
}

}  // namespace
}  // namespace game

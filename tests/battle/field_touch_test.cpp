// What a finger does on the field, and what the field does to those who stand and walk on it.

#include <gmock/gmock.h>

#include <algorithm>

#include "rules/battle_controls.h"
#include "tests/support/battle_test.h"

namespace game {
namespace {

// Long enough for a long press, which the tests below place between 0.15 and 0.25 seconds.
constexpr float kHold = 0.3f;

// Opens a battle and offers the steps that these tests share: placing souls, carrying them with a
// finger, and getting hold of an enemy in a known state. The helpers wait after each action, so a
// test that calls them sees a field that has settled.
class FieldTest : public BattleTest {
protected:
    /// A replay of the stage, so that there are no starter souls.
    void openReplay(rules::Stage stage, int hero = 0) { openBattle(stage, profileAt({5, 19}, 0, hero)); }

    // The field owns the soul, so the reference is good only as long as the soul stays in the
    // battle.
    Soul& summon(rules::SoulKind kind = 0) {
        Soul* soul = field().spawnSouls(kind, false);
        game.wait(0.6f);
        return *soul;
    }

    // The offset counts from where the soul stands now, so {0, 0} picks it up and puts it back.
    // The wait afterwards lets the field push it clear of roads and neighbours.
    void carry(const Soul& soul, Point offset) {
        game.drag(onScreen(soul), onScreen(soul) + offset, 1, kHold);
        game.wait(1);
    }

    /// The first enemy to come, made too tough to die by accident.
    Ref<Enemy> awaitEnemy() {
        EXPECT_TRUE(game.until([this] { return !field().enemies.empty(); }));
        field().enemies.front()->setHitPoints(1e6f);
        // The reference keeps the enemy readable even after the field has dropped it.
        return field().enemies.front();
    }

    /// Holds an enemy in the open, out of the hero's reach.
    Ref<Enemy> pinEnemy() {
        const Ref<Enemy> enemy = awaitEnemy();
        // A held enemy does not walk, so it stays at the spot chosen in the next line.
        enemy->isHeld = true;
        enemy->moveWithShadow(field().toLocal({150, 420}));
        return enemy;
    }

    /// A lone enemy some way down the road that has turned into `kind` and is about to use its ability.
    Ref<Enemy> awaitCaster(rules::EnemyKind kind) {
        const Ref<Enemy> caster = awaitEnemy();
        // No further enemy comes after this, so a second one on the field can only be the work of
        // the caster.
        field().isSpawning = false;
        game.wait(3);
        // The sheet of the new kind is loaded before the enemy takes that kind, since the stage
        // itself need not contain it.
        field().loadTextureEnemy(kind);
        caster->kind = kind;
        // A timer at zero makes the ability due at once; tests measure their times from here.
        caster->skillTimer = 0;
        return caster;
    }

    Point skillButton() const { return drive::centerOf(*controls().skillButton); }

    // Measures to the nearest point of the road, not to the line between points, and from the
    // soul's aim point instead of its position.
    static float distanceToRoad(const Soul& soul, const rules::Path& road) {
        float nearest = 1e6f;
        for (const rules::Place point : road) nearest = std::min(nearest, distance(toPoint(point), soul.aimPoint()));
        return nearest;
    }
};

TEST_F(FieldTest, ASoulMovesOnceAndPuttingItBackCostsNothing) {
    openReplay({0, 0});
    const Soul& soul = summon();
    const Point start = soul.position();
    carry(soul, {0, 0});
    // Picking a soul up must not use up its one move; only setting it down elsewhere does.
    EXPECT_TRUE(soul.isNew);

    carry(soul, {-40, 200});
    const Point moved = soul.position();
    EXPECT_GT(distance(moved, start), 100);
    carry(soul, {100, 0});
    // The move is spent by now, so the drag must leave the soul where it was.
    EXPECT_LT(distance(soul.position(), moved), 1);
}

TEST_F(FieldTest, TheLongPressTakesAFifthOfARealSecondAtAnySpeed) {
    openReplay({0, 0});
    game.press("ox.png");
    game.press("ox.png");
    // The click sound marks the moment the press counts as long. A fifth of a second in game time
    // would pass within 0.1 real seconds at double speed, so the silence at 0.15 shows that real
    // time is measured.
    game.down(onScreen(*field().hero));
    game.wait(0.15f);
    EXPECT_FALSE(game.heard("snd_btn_click2.mp3"));
    game.wait(0.1f);
    EXPECT_TRUE(game.heard("snd_btn_click2.mp3"));
}

TEST_F(FieldTest, SoulsArePushedOffTheRoadAndOffEachOther) {
    openReplay({0, 0});
    const Soul& onRoad = summon();
    const Soul& onHero = summon();
    // Picks the road point nearest to the soul by measuring the distance from each point of the
    // path.
    const Point road = toPoint(std::ranges::min(
        field().path1, {}, [&](rules::Place point) { return distance(toPoint(point), onRoad.position()); }));
    carry(onRoad, road - onRoad.position());
    carry(onHero, field().hero->position() - onHero.position());

    EXPECT_FALSE(onRoad.isNew || onHero.isNew);
    EXPECT_GT(distanceToRoad(onRoad, field().path1), rules::kRoadRadius + 15);
    EXPECT_GT(distance(onHero.aimPoint(), field().hero->aimPoint()), 55);
}

TEST_F(FieldTest, TheStormSkysOtherRoadPushesSoulsAsideWhenItAppears) {
    openReplay({3, 10});
    const Soul& soul = summon();
    // A spot counts as clear when every point of the second road is at least 150 away, so whatever
    // pushes the soul there must be the first road.
    const auto isClearOfRoad2 = [this](rules::Place point) {
        return std::ranges::none_of(field().path2,
                                    [=](rules::Place p) { return distance(toPoint(p), toPoint(point)) < 150; });
    };
    // The search skips the first 20 points of the road. Reaching the end would mean there is no
    // suitable spot, hence the assertion.
    const auto spot = std::find_if(field().path1.begin() + 20, field().path1.end(), isClearOfRoad2);
    ASSERT_NE(spot, field().path1.end());
    // Moves the body directly, as a drag would already set the soul down beside a road in use.
    FieldWorld::moveBody(soul.physicsBody, toPoint(*spot) + Point{3, 3});
    game.wait(2);
    // The soul stays put during the first wave, because the road under it is not in use yet.
    EXPECT_LT(distanceToRoad(soul, field().path1), 20);

    // Forces the next wave, which switches to the road the soul stands on.
    field().isSpawning = false;
    field().secondsToWave = 0;
    game.wait(1);
    EXPECT_GT(distanceToRoad(soul, field().path1), rules::kRoadRadius + 15);
    EXPECT_TRUE(awaitEnemy()->onPath1);
}

TEST_F(FieldTest, AnEnemyCrossesAPortalInOneFrameAndWalksEverywhereElse) {
    openReplay({3, 0});
    const Ref<Enemy> enemy = awaitEnemy();
    int leaps = 0;
    // The frame limit ends the loop if the enemy never reaches the end of its road.
    for (int frame = 0; enemy->isAlive && frame < 6000; ++frame) {
        const Point before = enemy->position();
        game.step();
        // A comparison adds 0 or 1. An ordinary step stays within 8 units a frame, so anything
        // longer is a leap through the portal.
        leaps += distance(before, enemy->position()) > 8;
    }
    EXPECT_EQ(leaps, 1);
    EXPECT_LT(distance(enemy->position(), toPoint(field().path1.back())), 80);
    // An enemy that gets through costs one of the ten lives.
    EXPECT_EQ(controls().life, 9);
}

TEST_F(FieldTest, DraggingScrollsNoFartherThanTheMap) {
    openReplay({0, 0});
    // Drags more than once, so that the field is pulled against its limit and must stop there.
    for (int i = 0; i < 2; ++i) game.drag({100, 250}, {900, 580});
    EXPECT_EQ(field().position(), Point(field().marginX, field().marginY));
    for (int i = 0; i < 3; ++i) game.drag({900, 450}, {100, 50});
    // At this end the field may go 50 units beyond its vertical margin.
    EXPECT_EQ(field().position(), Point(-field().marginX, -field().marginY - 50));
}

TEST_F(FieldTest, CarryingOrAimingScrollsAtTheEdgesButNotOnTheWayOutOfTheSkillButton) {
    openReplay({0, 0});
    // Starts from a field at the origin, so the returned position is exactly the scroll caused by
    // this one finger move.
    const auto pushAt = [this](Point finger) {
        field().setPosition({0, 0});
        game.move(finger);
        return field().position();
    };

    game.down(onScreen(*field().hero));
    game.wait(kHold);
    EXPECT_EQ(pushAt({480, 320}), Point(0, 0));
    // The push grows towards the edge: a finger 50 units from the left scrolls by 20, one 75 units
    // from the bottom by 10. The field moves away from the finger in both directions.
    EXPECT_EQ(pushAt({50, 590}), Point(20, -20));
    EXPECT_EQ(pushAt({885, 75}), Point(-10, 10));
    game.up({480, 320});

    game.down(skillButton());
    // The button itself lies in the scrolling zone. At x = 855 the finger is still on its way out
    // and nothing moves; at 845 it has left and the field scrolls.
    EXPECT_EQ(pushAt({855, 50}), Point(0, 0));
    EXPECT_EQ(pushAt({845, 50}), Point(0, 20));
}

TEST_F(FieldTest, TappedProducersPayHalfTheManaAndAWholeSkipBonusOnce) {
    openBattle({0, 0}, profileAt({0, 0}));
    field().isSpawning = false;
    // Keeps the next wave away for the whole test, so its reward cannot mix with the gold being
    // checked.
    field().secondsToWave = 1'000'000;
    const Soul& flask = summon(rules::kManaProducer);
    const Soul& pot = summon(rules::kCoinProducer);
    ASSERT_TRUE(game.until([&] { return flask.isDropReady && pot.isDropReady; }, 120));

    controls().mana = 0;
    // Each producer is tapped twice; the second tap must pay nothing. A tap also selects the soul,
    // so its panel is closed before the next tap.
    for (const Soul* producer : {&flask, &pot, &flask, &pot}) {
        field().closeMixPanel();
        game.tap(onScreen(*producer));
    }
    game.wait(0.6f);
    EXPECT_EQ(controls().gold, 36);
    EXPECT_NEAR(controls().mana, 30, 2) << "a point grows back every second";
}

TEST_F(FieldTest, TheCollectorsEquipmentPaysEveryDropOnceWithoutATap) {
    rules::SavedProfile profile = profileAt({5, 19});
    profile.equipment[rules::EquipAutoCollect] = rules::kEquipmentOwned;
    openBattle({0, 0}, profile);
    // The weak reference does not keep the coin alive, so the last check can tell that it is gone.
    const Weak<Drop> coin = field().addDrop({.value = 25, .size = 2}, field().toLocal({200, 400}));
    field().addDrop(rules::kGemLoot, field().toLocal({800, 400}));
    game.step(2);
    // Taps the coin while the equipment is collecting it too. Gold of 25 and not 50 shows that it
    // pays once.
    game.tap(onScreen(*coin));
    game.wait(0.6f);
    EXPECT_EQ(controls().gold, 25);
    EXPECT_EQ(player().gems, 1);
    EXPECT_TRUE(game.heard("snd_clickgold.mp3"));
    EXPECT_FALSE(coin);
}

TEST_F(FieldTest, OneTapTakesADropAndSelectsTheSoulUnderIt) {
    openReplay({0, 0});
    const Soul& soul = summon();
    // The coin lies right on the soul, so one tap has to serve both.
    field().addDrop({.value = 25, .size = 2}, soul.position());
    const Ref<Drop> gem = field().addDrop(rules::kGemLoot, field().toLocal({200, 400}));
    const Weak<Drop> forgotten = field().addDrop({.value = 5, .size = 1}, field().toLocal({800, 400}));
    game.wait(0.5f);

    game.tap(onScreen(*field().drops.front()));
    EXPECT_EQ(field().selectedSoul, &soul);
    EXPECT_TRUE(game.shows("UpgradeLayer"));
    // The gem lies away from the souls, so this tap takes it and closes the panel of the selected
    // soul.
    game.tap(onScreen(*gem));
    EXPECT_FALSE(game.shows("UpgradeLayer"));
    game.wait(4);
    // Only the tapped coin counts. The forgotten one vanishes unpaid; otherwise there would be 30.
    EXPECT_EQ(controls().gold, 25);
    EXPECT_EQ(player().gems, 1);
    EXPECT_FALSE(forgotten);
}

TEST_F(FieldTest, TappingAnEnemyMarksItUntilTheNextTapOrItsDeath) {
    openReplay({0, 0});
    const Ref<Enemy> enemy = pinEnemy();
    // Ends on a marked enemy, so that its death below has a mark to clear.
    for (const bool marked : {true, false, true}) {
        game.tap(onScreen(*enemy));
        EXPECT_EQ(field().focusEnemy == enemy, marked);
        EXPECT_EQ(game.showsPicture("item_sam.png"), marked);
    }
    enemy->dead(false);
    EXPECT_FALSE(field().focusEnemy);
}

TEST_F(FieldTest, EachHerosSkillHitsWhereItIsLetGoAndIsCancelledOnItsButton) {
    // Toto's flames burn 625 a second for nearly five seconds.
    constexpr float kDamage[] = {600, 500, 3050};
    for (int hero = 0; hero < rules::kHeroKindCount; ++hero) {
        openReplay({0, 0}, hero);
        const Ref<Enemy> enemy = pinEnemy();
        // Letting go only 5 units away is still on the button, which cancels the skill and keeps
        // it ready.
        game.drag(skillButton(), skillButton() + Point{5, 5});
        EXPECT_TRUE(controls().isSkillReady);

        game.drag(skillButton(), onScreen(*enemy), 1);
        game.wait(0.7f);
        game.shot(formatted("skill_%d", hero));
        // Outlasts the longest skill, so the damage is complete and its area has gone.
        game.wait(6);
        // The enemy's million hit points absorb every skill, so the missing points are the full
        // damage, compared within one per cent.
        EXPECT_NEAR(enemy->maxHP - enemy->hp, kDamage[hero], 0.01 * kDamage[hero]) << "hero " << hero;
        EXPECT_FALSE(controls().isSkillReady);
        EXPECT_FALSE(field().hero->isHeroPosing);
        EXPECT_TRUE(field().damageAreas.empty());
    }
}

TEST_F(FieldTest, LeavingTheAppInMidGestureSpendsNeitherTheSkillNorTheMove) {
    openReplay({0, 0});
    const Soul& soul = summon();
    const Point place = soul.position();
    // Both start points are computed before the first gesture. The second still hits the soul only
    // because the first gesture, once interrupted, leaves everything in place.
    for (const Point start : {skillButton(), onScreen(soul)}) {
        game.down(start);
        game.wait(kHold);
        game.move({300, 400});
        game.background();
        game.foreground();
        game.press("cancel_s.png");
    }
    EXPECT_TRUE(controls().isSkillReady && controls().skillButton->isVisible());
    EXPECT_TRUE(soul.isNew);
    // Compared exactly: the interrupted carry must not shift the soul at all.
    EXPECT_EQ(soul.position(), place);
    EXPECT_EQ(soul.body->opacity(), kOpaque);
}

TEST_F(FieldTest, ASummonedSoulMayLeaveWhileItIsCarried) {
    openReplay({0, 0});
    // The second argument makes the soul a visitor that leaves by itself, and the weak reference
    // shows when it has gone.
    const Weak<Soul> visitor = field().spawnSouls(rules::kDragonSoul, true);
    game.wait(9);
    game.down(onScreen(*visitor));
    // The visitor is still there after 9 seconds and leaves within the next 2.5, while the finger
    // holds it. The move and the release that follow have nothing left to carry.
    game.wait(2.5f);
    game.move({300, 400});
    game.up({300, 400});
    EXPECT_FALSE(visitor);
    // The hero is the one soul left. It takes no part in the texture counts, so they all return to
    // zero.
    EXPECT_EQ(field().souls.size(), 1u);
    EXPECT_EQ(field().hero->body->opacity(), kOpaque);
    EXPECT_THAT(field().soulTextureUses, testing::Each(0));
}

TEST_F(FieldTest, AMinionWalksOnFromItsSummonerAndADeadSummonerCallsNone) {
    openReplay({2, 0});
    const Ref<Enemy> summoner = awaitCaster(11);
    ASSERT_TRUE(game.until([this] { return field().enemies.size() == 2; }, 1.2f));
    game.step(3);
    EXPECT_EQ(field().enemies.back()->kind, rules::kMinion);
    // The minion must start near its summoner, not at the beginning of the road.
    EXPECT_LT(distance(field().enemies.back()->position(), summoner->position()), 50);

    summoner->skillTimer = 0;
    // Half a second is in the middle of the one-second cast, so the death comes before the second
    // minion would appear.
    game.wait(0.5f);
    summoner->dead(false);
    game.wait(1);
    // The survivor is the first minion.
    EXPECT_EQ(field().enemyCount, 1);
}

TEST_F(FieldTest, ACasterStandsStillForASecondAndItsAbilityThenLastsItsTime) {
    struct Case {
        rules::EnemyKind kind;
        float seconds;
        std::function<bool(const Enemy&)> isActive;
    };
    // Circles belong to the field and not to their caster, so this check ignores the enemy it is
    // given.
    const auto hasCircle = [this](const Enemy&) { return field().magicCircles.size() == 1; };
    for (const Case& ability : {Case{3, 3, &Enemy::isVanished}, {7, 5, hasCircle}, {15, 5, &Enemy::isShielded}}) {
        SCOPED_TRACE(ability.kind);
        openReplay({1, 0});
        const Ref<Enemy> caster = awaitCaster(ability.kind);
        const Point place = caster->position();
        // Times count from the start of the cast. For kind 7, which lasts 5 seconds, the checks
        // fall at 0.9 (still casting), 5.9 (active, as it ends at 6) and 6.2 (over).
        game.wait(0.9f);
        EXPECT_EQ(caster->position(), place);
        EXPECT_FALSE(ability.isActive(*caster));
        game.wait(ability.seconds);
        EXPECT_NE(caster->position(), place);
        EXPECT_TRUE(ability.isActive(*caster));
        game.wait(0.3f);
        EXPECT_FALSE(ability.isActive(*caster));
    }
}

TEST_F(FieldTest, TheMarshsHeaviestHealsByHalfOnceWhenBadlyHurt) {
    openReplay({0, 0});
    // The hero must not attack, or the hit points would not match the numbers below.
    field().hero->attackMode = rules::AttackMode::None;
    const Ref<Enemy> healer = awaitCaster(19);
    // A negative timer keeps the ability from firing on its own, which leaves only the reaction to
    // damage.
    healer->skillTimer = -1;
    healer->setHitPoints(1000);
    // Of 1000 points, 699 damage leaves 301 and no heal. One more makes 300, which triggers the
    // heal of 500 and gives 800. The last 700 leaves 100, again below the limit, but the heal is
    // already used.
    for (const auto& [damage, left] : {std::pair{699.0f, 301.0f}, {1.0f, 800.0f}, {700.0f, 100.0f}}) {
        healer->hit(damage, HitKind::Plain);
        game.wait(1.2f);
        EXPECT_EQ(healer->hp, left);
        EXPECT_FALSE(healer->isHeld);
    }
}

TEST_F(FieldTest, AurasReachTheSoulsAndEnemiesNearTheHero) {
    rules::SavedProfile profile = profileAt({5, 19});
    profile.auraSlots = {rules::auraIdOf(rules::AuraRange, 5), rules::auraIdOf(rules::AuraSlow, 5)};
    // Captured before the battle opens, because the auras are reported while it is being set up.
    testing::internal::CaptureStderr();
    openBattle({0, 0}, profile);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("buff======2 5\nbuff======4 5\n"));
    const Soul& soul = summon();
    EXPECT_FLOAT_EQ(soul.getRange(), 1.7f * 125);
    const Ref<Enemy> enemy = awaitEnemy();
    ASSERT_TRUE(game.until([&] { return enemy->inHeroAura; }));
    EXPECT_FLOAT_EQ(enemy->getCurSpeed(), 0.4f * enemy->baseSpeed);
    game.shot("auras");

    // carry takes an offset, so the soul's position is subtracted from the target. Out there the
    // range drops back to its plain 125.
    carry(soul, field().toLocal({120, 500}) - soul.position());
    EXPECT_EQ(soul.getRange(), 125);
}

}  // namespace
}  // namespace game

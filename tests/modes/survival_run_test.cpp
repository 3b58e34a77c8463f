// A survival run while it lasts.
#include <set>

#include "drive/play.h"
#include "tests/modes/survival_test.h"

namespace game {
namespace {

// Nothing is touched in this test, so the counts of souls and enemies come from the run's own
// timers alone.
TEST_F(SurvivalTest, SoulsComeByTheClockAndEnemiesCircleFacingTheirWay) {
    openRun();
    game.wait(0.5f);
    game.shot("survival_ready");
    EXPECT_TRUE(field().enemies.empty());
    game.wait(4);
    EXPECT_EQ(field().souls.size(), 4);
    ASSERT_EQ(field().enemies.size(), 2);
    EXPECT_TRUE(game.showsLabel(" 2/30"));

    const Ref<Enemy> walker = field().enemies.front();
    // With this many hit points the souls cannot kill it, and the raised speed brings it round the
    // whole path within 25 seconds.
    walker->setHitPoints(1e9f);
    walker->baseSpeed = walker->speed = 2;
    std::set<int> legs;
    for (int frame = 0; frame < 25 * drive::kFramesPerSecond; ++frame) {
        const float before = walker->x();
        const bool facedRight = walker->isMirrored();
        game.step();
        legs.insert(walker->pathIndex);
        // The facing is read before the step and compared with the move that follows, so a late
        // turn fails. Frames without sideways movement say nothing about it and are skipped.
        if (walker->x() != before) {
            ASSERT_EQ(facedRight, walker->x() > before);
        }
    }
    // A set keeps each leg once, so reaching the full count means that the walker has been on all
    // of them.
    EXPECT_EQ(legs.size(), rules::kLegCount);
    EXPECT_EQ(field().souls.size(), 7);
    EXPECT_NEAR(field().score, 2650, 50);
}

TEST_F(SurvivalTest, TheBotHoldsEachArenaForTwoMinutesAndEarnsATicket) {
    for (int map = 0; map < rules::kSurvivalMapCount; ++map) {
        startRun(fairProfileAt({5, 0}, map), rules::survivalMode(map));
        playAtTopSpeed();
        // Top speed is four times normal, so 31 seconds of play are 124 seconds of the run, just
        // past the two minutes that earn a ticket.
        ASSERT_TRUE(drive::play(game, 31));
        game.shot(formatted("survival_arena_%d", map + 1));
        EXPECT_FALSE(field().isGameOver) << "after " << field().score;
        EXPECT_EQ(game.savedProfile().tickets, profileAt(kFrontier).tickets + 1);
        EXPECT_GT(field().goldPicked, 0);
    }
}

TEST_F(SurvivalTest, TheFirstBonusStageWaitsUntilItsExplanationIsClosed) {
    openRun(profileAt({0, 10}), GameMode::BonusSurvival1);
    // Neither the back key nor a trip to the background may open the pause window over the
    // explanation.
    game.back();
    game.background();
    game.foreground();
    game.wait(8);
    game.shot("survival_intro");
    EXPECT_FALSE(game.shows("PauseWindow"));
    EXPECT_FALSE(game.heard("snd_map_survival.mp3"));

    game.press("cancel.png");
    EXPECT_TRUE(game.heard("snd_map_survival.mp3"));
    // The countdown begins on closing, not on opening: the run has not started after 3.5 seconds
    // and has after 4.1.
    game.wait(3.5f);
    EXPECT_FALSE(field().isRunStarted);
    game.wait(0.6f);
    EXPECT_TRUE(field().isRunStarted);
}

TEST_F(SurvivalTest, ItemsWaitForTheStartAndWorkOnce) {
    openRun(owning({rules::ItemDragon, rules::ItemSoulRush}));
    // Pressed before the run has started. The item is kept waiting and still brings the field to
    // 10 souls once the run is on.
    game.press("item1_3.png");
    game.wait(1);
    game.shot("survival_soul_rush");
    game.wait(4.5f);
    EXPECT_EQ(field().souls.size(), 10);

    const Point dragonSlot{795, 40};
    // Two quick taps must summon one dragon and spend one item: 10 souls become 11, and 3 items
    // become 2.
    game.tap(dragonSlot);
    game.tap(dragonSlot);
    EXPECT_EQ(field().souls.size(), 11);
    EXPECT_EQ(field().souls.back()->kind, rules::kDragonSoul);
    game.wait(10.5f);
    // The field is back from 11 to 10, so the summoned soul does not stay.
    EXPECT_EQ(field().souls.size(), 10);
    EXPECT_EQ(game.savedProfile().survivalItems, (rules::ItemCounts{0, 0, 0, 2, 2}));
}

TEST_F(SurvivalTest, TimeStopHoldsTheEnemiesButNotTheClockAlsoAcrossAPause) {
    startRun(owning({rules::ItemTimeStop}));
    game.wait(2);
    game.press("item1_0.png");
    const Ref<Enemy> enemy = field().enemies.front();
    const Point place = enemy->position();
    // The pause of 5 seconds must not eat into the time stop. If it did, 5 + 7.5 = 12.5 seconds
    // would have passed by the next check, and the enemy, which walks again after 9, would have
    // moved.
    game.back();
    game.wait(5);
    game.press("cancel_s.png");
    const PictureRef pose = enemy->body->picture();
    game.wait(7.5f);
    EXPECT_EQ(enemy->position(), place);
    // The same picture means that the animation stands still too, not just the walk.
    EXPECT_EQ(enemy->body->picture(), pose);
    // No new enemies come during the stop, yet the score keeps rising with the clock. Once it is
    // over, two more appear.
    EXPECT_EQ(field().enemies.size(), 2);
    EXPECT_GT(field().score, 950);

    game.wait(1.5f);
    EXPECT_NE(enemy->position(), place);
    EXPECT_EQ(field().enemies.size(), 4);
}

TEST_F(SurvivalTest, TheMeteorFreezesTheRunAndTakesHalfOfEveryEnemy) {
    startRun(owning({rules::ItemMeteor}));
    game.wait(2);
    const Ref<Enemy> fresh = field().enemies[0];
    const Ref<Enemy> wounded = field().enemies[1];
    // The meteor takes half of the full hit points, 15 here, and not half of what is left. The
    // fresh enemy keeps 15, while 14 is too little to survive; halving it would have left 7.
    wounded->hp = 14;
    game.press("item1_2.png");
    const int score = field().score;
    game.wait(0.5f);
    game.shot("survival_meteor");
    game.wait(1.5f);
    EXPECT_EQ(fresh->hp, 15);
    EXPECT_FALSE(wounded->isAlive);
    // The score follows the clock, so an unchanged value shows that the run stood still for these
    // two seconds.
    EXPECT_EQ(field().score, score);
    game.wait(1);
    EXPECT_GT(field().score, score);
}

TEST_F(SurvivalTest, ARefusedCopyCanBeUsedAgain) {
    startRun(owning({rules::ItemCopy}));
    game.wait(2);
    game.press("item1_1.png");
    // The hero cannot be copied. The refusal must leave the item count at 3 and let the item be
    // pressed again.
    tapUnit(*field().hero);
    game.wait(0.4f);
    game.shot("survival_copy_refused");
    EXPECT_TRUE(game.showsText("copy_warning"));
    EXPECT_EQ(game.savedProfile().survivalItems[rules::ItemCopy], 3);
    game.press("hero_button.png");

    game.press("item1_1.png");
    tapUnit(*field().souls[1]);
    // The copy joins at the end of the list, as souls[4]. This is an ASSERT because that index is
    // read next.
    ASSERT_EQ(field().souls.size(), 5);
    EXPECT_EQ(field().souls[4]->kind, field().souls[1]->kind);
    EXPECT_EQ(game.savedProfile().survivalItems[rules::ItemCopy], 2);
    EXPECT_FALSE(field().isCopyMode);
}

TEST_F(SurvivalTest, DropsThatCollectThemselvesAreKeptForTheResultToo) {
    rules::SavedProfile profile = profileAt(kFrontier);
    profile.equipment[rules::EquipAutoCollect] = rules::kEquipmentOwned;
    startRun(profile);
    // Nobody taps these drops, so what is counted a second later was collected by the equipment.
    for (const rules::Loot loot : {rules::Loot{40, 3}, rules::kGemLoot}) field().addDrop(loot, {700, 450});
    game.wait(1);
    EXPECT_EQ(field().goldPicked, 40);
    EXPECT_EQ(field().gemsPicked, 1);
    // The gem is in the run's own tally and not yet the player's, just as with drops picked up by
    // hand.
    EXPECT_EQ(player().gems, profile.gems);
}

TEST_F(SurvivalTest, ProducersHastenTheSummonAndPayGold) {
    startRun();
    const Ref<Soul> flask = field().spawnSouls(rules::kManaProducer, false);
    const Ref<Soul> pot = field().spawnSouls(rules::kCoinProducer, false);
    playAtTopSpeed();
    const auto areReady = [&] {
        // Enemies are slain at each check so that the run is not overrun while the producers fill
        // up.
        for (Enemy* enemy : field().enemies) enemy->slay();
        // The timer must stand above 20, so that taking 12.5 off leaves it well above zero and the
        // whole effect can be measured.
        return flask->isDropReady && pot->isDropReady && field().soulSpawnTimer > 20;
    };
    ASSERT_TRUE(game.until(areReady));
    game.press("ox.png");

    tapUnit(*pot);
    EXPECT_EQ(field().goldPicked, 100);
    game.tap({760, 330});
    const float due = field().soulSpawnTimer;
    tapUnit(*flask);
    // The tolerance covers the moments that pass while the flask is tapped.
    EXPECT_NEAR(field().soulSpawnTimer, due - 12.5f, 0.3f);
    EXPECT_EQ(player().gold, profileAt(kFrontier).gold);
}

}  // namespace
}  // namespace game

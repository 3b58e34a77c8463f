// A real battle with its waves held back and its hero at ease, so that a test can set up exactly who meets whom.
#pragma once

#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"
#include "tests/support/game_test.h"

namespace game {

class ArenaTest : public GameTest {
protected:
    static constexpr float kTough = 1e7f;  ///< Hit points that outlast a test, and that a float still counts exactly.

    void open(const rules::SavedProfile& profile = profileAt({5, 0}), rules::Stage stage = {}) {
        game.open(LoadingTarget::Battle, profile, [stage](Player& player) {
            player.gameMode = GameMode::Campaign;
            player.currentChapter = stage.chapter;
            player.currentStage = stage.index;
            player.setHeroAuraStat();
        });
        field = game.find<FieldLayer>();
        ASSERT_TRUE(field) << game.describeScreen();
        field->isSpawning = false;
        field->secondsToWave = 1'000'000;
        field->hero->attackMode = rules::AttackMode::None;

        // The lucky element is drawn, and then taken back.
        game.wait(2.5f);
        player().setElementUpgrade(std::exchange(field->menuLayer->bonusElement, MenuLayer::kNoBonusElement), 0);
    }

    /// A soul that has finished appearing.
    Ref<Soul> addSoul(rules::SoulKind kind, bool summoned = false) {
        Ref<Soul> soul = field->spawnSouls(kind, summoned);
        game.wait(0.6f);
        return soul;
    }

    /// An enemy that stands still with its hit point at `point`, and casts nothing.
    Ref<Enemy> addEnemy(Point point, rules::EnemyKind kind = 1, bool boss = false, bool elite = false) {
        Ref<Enemy> enemy = make<Enemy>(*field);
        enemy->generate(kind, boss, elite);
        enemy->setHitPoints(kTough);
        enemy->isHeld = true;
        enemy->skillTimer = -1;
        enemy->moveWithShadow(point - Point{0, enemy->hitOffset});
        field->shadowBatch->add(enemy->shadow);
        field->enemies.push_back(field->add(enemy));
        ++field->enemyCount;
        return enemy;
    }

    /// Takes a soul out as a mix or the end of a summon does.
    void remove(Soul& soul) {
        field->dismissSoul(soul);
        soul.shadow->removeFromParent();
        soul.removeFromParent();
    }

    static float lost(const Enemy& enemy) { return enemy.maxHP - enemy.hp; }

    void lookAt(const Node& unit) { field->setPosition(kScreenCenter - unit.position()); }

    FieldLayer* field = nullptr;
};

}  // namespace game

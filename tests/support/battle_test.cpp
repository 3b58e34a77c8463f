#include "tests/support/battle_test.h"

#include <algorithm>

#include "rules/soul_chart.h"

namespace game {

rules::SavedProfile fairProfileAt(rules::Stage frontier, int hero) {
    constexpr int kStoryStages = rules::kChapterCount * rules::kStagesPerChapter;
    const int cleared = std::min(frontier.chapter * rules::kStagesPerChapter + frontier.index, kStoryStages);
    const auto inStep = [cleared](int atTheEnd) { return atTheEnd * cleared / kStoryStages; };

    rules::Profile profile;
    profile.load(profileAt(frontier, inStep(90), hero));
    profile.heroStats.fill(inStep(rules::kMaxHeroStatLevel));
    std::fill_n(profile.elementLevels.begin(), rules::kElementCount, inStep(10));
    profile.spawnLevels.fill(inStep(rules::kMaxSpawnLevel));
    profile.auraSlots[0] = rules::auraIdOf(rules::AuraAttackSpeed, inStep(4));
    const rules::SoulChart chart = rules::SoulChart::of(profile);
    for (int i = 0; i < rules::kRegistrableCount; ++i)
        profile.registeredSouls.at(i) = chart.state(rules::kFirstRegistrable + i) == rules::SoulChartState::Available;
    return profile;
}

void BattleTest::openBattle(rules::Stage stage, const rules::SavedProfile& profile) {
    game.open(LoadingTarget::Battle, profile, [stage](Player& player) {
        player.gameMode = GameMode::Campaign;
        player.currentChapter = stage.chapter;
        player.currentStage = stage.index;
        player.setHeroAuraStat();
    });
    ASSERT_TRUE(game.find<FieldLayer>()) << game.describeScreen();
}

}  // namespace game

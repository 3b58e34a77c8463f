/*
 * Builds saves from a place in the campaign. The plain one marks the stages before it as cleared;
 * the fair one loads that and raises levels in proportion to the story stages cleared.
 */
#include "drive/profiles.h"

#include <algorithm>

#include "rules/soul_chart.h"

namespace drive {

rules::SavedProfile profileAt(rules::Stage frontier, int heroLevel, int hero) {
    rules::Profile profile;
    profile.initHero(hero, [](int) { return 0; });
    profile.heroLevel = heroLevel;
    for (int chapter = 0; chapter < rules::kChapterCount; ++chapter) {
        for (int stage = 0; stage < rules::kStagesPerChapter; ++stage) {
            // Pairs compare by chapter first: a frontier at chapter 2, stage 3 clears chapters 0
            // and 1 and stages 0 to 2 of chapter 2.
            const bool cleared = std::pair(chapter, stage) < std::pair(frontier.chapter, frontier.index);
            if (cleared) profile.stageStars[chapter][stage] = rules::kMaxStars;
        }
    }
    if (frontier.chapter == rules::kGateChapter) {
        profile.finalStageStars = rules::kMaxStars;
        profile.reachedGate = frontier.index;
    }
    return profile;
}

rules::SavedProfile fairProfileAt(rules::Stage frontier, int hero) {
    constexpr int kStoryStages = rules::kChapterCount * rules::kStagesPerChapter;
    // Capped, so that a frontier beyond the story stages does not raise anything above its final
    // level.
    const int cleared = std::min(frontier.chapter * rules::kStagesPerChapter + frontier.index, kStoryStages);
    // Multiplies before dividing, as integer division would otherwise give 0 until the end. With
    // half the stages cleared, 90 becomes 45; with a quarter, 10 becomes 2.
    const auto inStep = [cleared](int atTheEnd) { return atTheEnd * cleared / kStoryStages; };

    rules::Profile profile;
    profile.load(profileAt(frontier, inStep(90), hero));
    profile.heroStats.fill(inStep(rules::kMaxHeroStatLevel));
    std::fill_n(profile.elementLevels.begin(), rules::kElementCount, inStep(10));
    profile.spawnLevels.fill(inStep(rules::kMaxSpawnLevel));
    profile.auraSlots[0] = rules::auraIdOf(rules::AuraAttackSpeed, inStep(4));
    // The chart is made from the profile, so the levels above have to be set first.
    const rules::SoulChart chart = rules::SoulChart::of(profile);
    for (int i = 0; i < rules::kRegistrableCount; ++i)
        profile.registeredSouls.at(i) = chart.state(rules::kFirstRegistrable + i) == rules::SoulChartState::Available;
    return profile;
}

}  // namespace drive

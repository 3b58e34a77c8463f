/*
 * Fills a profile from a new hero, the save file or the server's copy, and works out the values
 * that follow from it. Each way first replaces the saved part as a whole and last runs the setters
 * over the stored levels, because the setters read that saved part. The effects of the auras are
 * computed apart, in `setHeroAuraStat`.
 */
#include "rules/profile.h"

#include <optional>

namespace rules {
namespace {

constexpr int kStartingTickets = 5;
constexpr int kFinalStageMission = 34;

// A stage cleared with 0 stars is not a gap; only -1 is. The first gap ends the search even if
// later stages have stars.
std::optional<Stage> firstUnclearedStage(const StageTable& stars) {
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        for (int stage = 0; stage < kStagesPerChapter; ++stage) {
            if (stars[chapter][stage] == kNotCleared) return Stage{chapter, stage};
        }
    }
    return std::nullopt;
}

// The story comes first, then an open gate, then the final stage. With the story cleared, the gate
// at -1 and 2 stars on the final stage, this gives index 1 of the final chapter.
Stage frontierOf(const SavedProfile& saved) {
    if (const auto stage = firstUnclearedStage(saved.stageStars)) return *stage;
    if (saved.reachedGate >= 0) return {kGateChapter, saved.reachedGate};
    return {kFinalChapter, saved.finalStageStars == kNotCleared ? 0 : 1};
}

// Each level is stored over itself, for the sake of the derived values that the setters recompute.
void deriveFromLevels(Profile& profile) {
    profile.setHeroLevel(profile.heroLevel);
    for (int element = 0; element <= ElementZintar; ++element) {
        profile.setElementUpgrade(element, profile.elementLevels[element]);
    }
    for (int stat = 0; stat < kHeroStatCount; ++stat) profile.setHeroStat(stat, profile.heroStats[stat]);
}

}  // namespace

void Profile::initHero(int hero, const Dice& roll) {
    SavedProfile fresh{
        .heroId = hero,
        .playSeconds = playSeconds,
        .gems = gems,
        .cubes = cubes,
        .tickets = kStartingTickets,
        .achievements = achievements,
        .stageMissions = dealMissions(roll),
        .finalStageMission = kFinalStageMission,
        .auraSlots = {auraIdOf(AuraAttackSpeed, 0), kLockedAuraSlot},
        .spawnLevels = {0, kLineClosed, 0, kLineClosed, 0, kLineClosed},
    };
    // The table starts with zeros, which would count as cleared. Likewise a 0 in `equipment` would
    // mean owned.
    for (auto& chapter : fresh.stageStars) chapter.fill(kNotCleared);
    fresh.equipment.fill(kEquipmentMissing);

    // Only the saved part is replaced, so `reachedChapter` and `reachedStage` live on.
    static_cast<SavedProfile&>(*this) = fresh;
    currentChapter = currentStage = 0;
    spawnLineStages.fill(kLineClosed);
    deriveFromLevels(*this);
}

void Profile::load(const SavedProfile& saved) {
    static_cast<SavedProfile&>(*this) = saved;
    const Stage next = frontierOf(saved);
    reachedChapter = currentChapter = next.chapter;
    reachedStage = currentStage = next.index;
    spawnLineStages.fill(kLineClosed);
    deriveFromLevels(*this);
}

void Profile::restore(const SavedProfile& copy) {
    static_cast<SavedProfile&>(*this) = copy;
    const auto uncleared = firstUnclearedStage(stageStars);
    if (uncleared || finalStageStars == kNotCleared) {
        const Stage next = uncleared.value_or(Stage{kFinalChapter, 0});
        reachedChapter = currentChapter = next.chapter;
        reachedStage = currentStage = next.index;
    } else {
        reachedChapter = currentChapter = kGateChapter;
        // A closed gate, -1, opens at 0, while a gate of 12 stays 12.
        reachedStage = reachedGate = std::max(reachedGate, 0);
    }
    deriveFromLevels(*this);
}

void Profile::setHeroLevel(int level) {
    heroLevel = level;
    xpForNextLevel = xpToLeaveLevel(level);
    heroSkillRadius = heroSkillRadiusAt(heroKind(), level);
    // The kind comes from `heroId`, so that must be set before the level.
    switch (heroKind()) {
        case HeroPandarin: heroSkillDamage = heroSkillDamageAt(level); break;
        case HeroRobin: heroShotDamage = heroShotDamageAt(level); break;
        default: heroAuraDamage = heroAuraDamageAt(level); break;
    }
}

void Profile::setHeroStat(int stat, int level) {
    heroStats[stat] = level;
    switch (stat) {
        case HeroStatAura: heroRange = heroRangeAt(level); break;
        case HeroStatMana: maxMana = maxManaAt(level); break;
        case HeroStatCharge: manaPeriod = manaPeriodAt(level); break;
    }
}

void Profile::setElementUpgrade(int element, int level) {
    elementLevels[element] = level;
    if (element != ElementZintar) {
        elementStats.setLevel(element, level);
        return;
    }
    // A level of -1 stays in `elementLevels` but counts as 0 here.
    for (int plain = 0; plain < kElementCount; ++plain) allElementStats.setLevel(plain, std::max(level, 0));
}

void Profile::deriveBattleStats() {
    for (int element = 0; element < kElementCount; ++element) setElementUpgrade(element, elementLevels[element]);
    setHeroAuraStat();
}

void Profile::setHeroAuraStat() {
    auraEffects = {};
    elementStats.rollingDamageFactor = kRollingDamageFactor;
    for (const AuraId aura : auraSlots) auraEffects.apply(aura);
}

bool Profile::addPlayTime(int seconds) {
    constexpr int kMilestone = kAchievementGoals[AchievePlayTime];
    const int milestonesBefore = playSeconds / kMilestone;
    playSeconds = addCurrency(playSeconds, seconds);
    achievements[AchievePlayTime].progress = playSeconds % kMilestone;
    // With a milestone of M seconds, going from 2M - 10 to 2M + 10 lifts the quotient from 1 to 2
    // and leaves 10 as progress. Passing several at once still gives a single true.
    return playSeconds / kMilestone > milestonesBefore;
}

SummonLines spawnLineStagesAt(int heroLevel) {
    constexpr int kAlways = -1;
    // For each line and stage, the level above which the line summons that stage. Odd lines open at their second.
    constexpr int kAbove[kSummonLineCount][4] = {
        {kAlways, 18, 38, 68}, {8, 8, 43, 73},        {kAlways, 18, 48, 78},
        {8, 8, 33, 63},        {kAlways, 18, 23, 53}, {8, 8, 28, 58},
    };
    SummonLines stages;
    for (int line = 0; line < kSummonLineCount; ++line) {
        stages[line] = kLineClosed;
        for (const int threshold : kAbove[line]) stages[line] += heroLevel > threshold;
    }
    return stages;
}

}  // namespace rules

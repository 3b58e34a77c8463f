/*
 * Settles a won stage. `settleClear` writes the new star record but pays gold by the record it
 * replaced, and the star achievements are counted last because they depend on what was just
 * written. Presents take two steps: `wrapPresents` deals them without touching the profile, and
 * `takePresent` applies the chosen one.
 */
#include "rules/stage_rewards.h"

#include <algorithm>

#include "rules/battle_controls.h"
#include "rules/missions.h"
#include "rules/shop.h"

namespace rules {
namespace {

struct SoulExperience {
    SoulKind lastKind;
    int xp;
};

// Sorted by `lastKind` for a binary search: kind 30 falls in the band up to 32. The last band ends
// at the black soul, so heroes must be turned away before the lookup.
constexpr SoulExperience kXpByKind[] = {
    {2, 10},   {8, 20},   {14, 40},   {20, 90},   {26, 132}, {32, 220},         {38, 288},
    {41, 480}, {44, 720}, {45, 1680}, {46, 2520}, {50, 144}, {kBlackSoul, 780},
};

constexpr int kPurseSizes[] = {1, 1, 2, 3, 4, 10};

int baseGold(Stage stage, int reachedGate) {
    if (stage.isGate()) return 100 * reachedGate + 5000;
    if (stage.isFinal()) return 30000;
    // Stage {2, 5} is worth 420 + 200 + 300 = 920.
    return 70 * (stage.chapter + 1) * stage.chapter + (10 * stage.chapter + 20) * stage.index + 300;
}

/// Keeps the better of the old and the new stars, and returns the old. The endless gate remembers none.
int recordStars(Profile& profile, Stage stage, int stars) {
    if (stage.isGate()) return kNotCleared;
    int& best = stage.isFinal() ? profile.finalStageStars : profile.stageStars[stage.chapter][stage.index];
    const int old = best;
    best = std::max(old, stars);
    return old;
}

void payMission(Profile& profile, Stage stage, std::vector<int>& reached) {
    profile.addTickets(kMissionTickets);
    (stage.isStory() ? profile.stageMissions[stage.chapter][stage.index] : profile.finalStageMission) = MissionNone;
    for (int id = AchieveMissionsFirst; id <= AchieveMissionsLast; ++id) {
        Achievement& achievement = profile.achievements[id];
        if (achievement.claimed()) continue;
        achievement.progress = addCurrency(achievement.progress, 1);
        // An achievement at its goal is reported again after each later mission until it is
        // claimed.
        if (achievement.progress >= achievement.goal) reached.push_back(id);
    }
}

void countChapterStars(Profile& profile, int chapter, std::vector<int>& reached) {
    const int id = AchieveChapterStars + chapter;
    // Recounted from the star records, so a replay never counts a stage twice.
    const auto perfect = static_cast<int>(std::ranges::count(profile.stageStars[chapter], kMaxStars));
    if (!raiseAchievements(profile.achievements, id, id, perfect).empty()) reached.push_back(id);
}

void countAllStars(Profile& profile, std::vector<int>& reached) {
    Achievement& all = profile.achievements[AchieveAllStars];
    if (all.claimed()) return;
    int perfect = 0;
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        const Achievement& ofChapter = profile.achievements[AchieveChapterStars + chapter];
        // A claimed chapter stands for all its stages, whatever its progress says. The others are
        // read from their progress, not from the star records, so `countChapterStars` has to run
        // first.
        perfect += ofChapter.claimed() ? kStagesPerChapter : std::clamp(ofChapter.progress, 0, kStagesPerChapter);
    }
    all.progress = std::max(all.progress, perfect);
    if (perfect == kChapterCount * kStagesPerChapter && profile.finalStageStars == kMaxStars) {
        reached.push_back(AchieveAllStars);
    }
}

/// The first chapter's presents hold items for the mode that the player is about to meet.
int presentItemList(Stage frontier, const Dice& roll) {
    constexpr int kFirstLists[] = {0, 2, 1};
    if (frontier.chapter == 0 && frontier.index < 15) return kFirstLists[frontier.index / 5];
    // Rolls of 0 to 4 give lists 0, 1, 1, 2 and 2.
    return (roll(5) + 1) / 2;
}

}  // namespace

int starsFor(int life) {
    return life >= kFullLife ? 3 : life > 6 ? 2 : life > 2 ? 1 : 0;
}

ClearPay settleClear(Profile& profile, Victory victory) {
    const Stage stage = profile.playedStage();
    ClearPay pay;
    pay.stars = starsFor(victory.life);
    pay.firstClear = stage == profile.frontier();
    if (victory.isMissionDone) payMission(profile, stage, pay.achievementsReached);

    const int gold = baseGold(stage, profile.reachedGate);
    const int oldStars = recordStars(profile, stage, pay.stars);
    // With a base of 920, a first clear short of full stars pays 920 and a later perfect one 460;
    // a perfect first clear pays both. For the gate `recordStars` returns `kNotCleared`, so it
    // pays each time.
    if (oldStars == kNotCleared) pay.clearGold = gold;
    if (pay.stars == kMaxStars && oldStars < kMaxStars) pay.perfectGold = gold / 2;
    // Replaces the profile's gold instead of adding to it, because `victory.gold` already includes
    // what the player brought along.
    profile.gold = addCurrency(victory.gold, pay.clearGold + pay.perfectGold);

    if (stage.isStory()) countChapterStars(profile, stage.chapter, pay.achievementsReached);
    countAllStars(profile, pay.achievementsReached);
    return pay;
}

int soulExperience(const Profile& profile, SoulKind kind) {
    if (isHero(kind) || profile.heroLevel >= kMaxHeroLevel) return 0;
    const auto* row = std::ranges::lower_bound(kXpByKind, kind, {}, &SoulExperience::lastKind);
    // Multiplied before dividing, to lose less: 220 at three stages behind the frontier gives 220
    // * 7 / 10 = 154.
    return row->xp * rewardTenths(profile.playedStage(), profile.frontier()) / 10;
}

Presents wrapPresents(const Profile& profile, const Dice& roll) {
    const int list = presentItemList(profile.frontier(), roll);
    std::vector<Present> pool;
    for (int item = 0; item < itemsIn(consumableList(list)); ++item) pool.push_back({.itemList = list, .item = item});
    for (const int size : kPurseSizes) {
        pool.push_back({.gold = 50 * profile.reachedGate + (50 * profile.currentChapter + 100) * size + 50});
    }
    scramble(std::span(pool), roll);

    Presents presents;
    // The six purses alone outnumber the presents, so the copy stays inside the pool even if the
    // item list is empty.
    std::copy_n(pool.begin(), presents.size(), presents.begin());
    return presents;
}

void takePresent(Profile& profile, Present present) {
    if (present.gold > 0) {
        profile.addGold(present.gold);
        return;
    }
    addItem(profile, {consumableList(present.itemList), present.item});
}

}  // namespace rules

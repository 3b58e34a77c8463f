// The window that lists the achievements.
#include <algorithm>

#include "rules/text.h"
#include "world/world_scene.h"

namespace game {
namespace {

using namespace rules;

// The rows are 110 high, which leaves a gap of 15 between them.
constexpr float kRowPitch = 125;

// A run of neighbouring ids that share a picture. It starts right after the last id of the group
// before it.
struct Group {
    int lastId;
    const char* picture;
};

// The groups must stay in rising order of lastId, because the first one that fits is taken, and
// the last must reach the highest id, because pictureOf uses the result unchecked.
constexpr Group kGroups[] = {
    {AchievePlayTime, "achieve_playtime.png"},       {AchieveAllStars, "achieve_chapter.png"},
    {AchieveSoulChart, "achieve_upgrade.png"},       {AchieveHeroLevelLast, "achieve_hero.png"},
    {AchieveMissionsFirst - 1, "achieve_event.png"}, {AchieveMissionsLast, "achieve_bonus.png"},
    {AchieveSurvivalLast, "achieve_survival.png"},   {AchievePuzzleLast, "achieve_puzzle.png"},
};

const char* pictureOf(int id) {
    return std::ranges::find_if(kGroups, [id](const Group& group) { return id <= group.lastId; })->picture;
}

int progressOf(int id) {
    // Play time counts in rounds: the remainder falls back to 0 each time the goal is reached.
    if (id == AchievePlayTime) return player().playSeconds % kAchievementGoals[AchievePlayTime];
    const Achievement& achievement = player().achievements[id];
    // A claimed achievement counts as complete whatever progress is stored, so its row keeps a
    // full bar and the success mark.
    return achievement.claimed() ? achievement.goal : achievement.progress;
}

std::string progressText(int id, int progress, int goal) {
    if (id == AchievePlayTime) {
        // 3725 seconds read 1:02:05. The goal is fixed text here, so it has to be changed together
        // with the goal for play time.
        return formatted("%d:%02d:%02d/2:00:00", progress / 3600, progress / 60 % 60, progress % 60);
    }
    if (id >= AchieveSurvivalFirst && id <= AchieveSurvivalLast) {
        return survivalTimeText(progress) + '/' + survivalTimeText(goal);
    }
    // Progress past the goal is cut off, so 12 of 10 reads 10/10.
    return formatted("%d/%d", std::min(progress, goal), goal);
}

Ref<Node> progressBar(int id, int progress, int goal) {
    auto bar = make<NinePatch>("bar_down.png", Size{468, 32}, 14.0f);
    auto* fill = bar->add(make<ProgressTimer>("bar_up_456.png", ProgressTimer::Shape::FromLeft),
                          {.at = {6, 16}, .anchor = {0, 0.5}});
    // The comparison caps the bar at 100 and also keeps a goal of 0 from being divided by. 3 of 8
    // gives 37.5.
    fill->setPercent(progress >= goal ? 100 : 100 * static_cast<float>(progress) / static_cast<float>(goal));
    scaleToHeight(*bar->add(berlinBlackLabel(progressText(id, progress, goal)), {.at = {230, 17}}), 24);
    return bar;
}

Ref<Node> achievementRow(int id, std::string_view text) {
    const int progress = progressOf(id);
    const int goal = player().achievements[id].goal;
    auto row = make<NinePatch>("base_1.png", Size{700, 110});
    row->add(make<Sprite>(pictureOf(id)), {.at = {62, 55}});
    // Laid over the picture as soon as the goal is reached, claimed or not.
    if (progress >= goal) row->add(make<Sprite>("success.png"), {.at = {62, 55}});
    row->add(textLabel(text, 33, {.color = kBlack, .maxWidth = 460}), {.at = {120, 74}, .anchor = {0, 0.5}});
    row->add(progressBar(id, progress, goal), {.at = {120, 35}, .anchor = {0, 0.5}});
    row->add(make<Sprite>("gem.png"), {.at = {620, 55}, .scale = 0.8f});
    scaleToHeight(
        *row->add(berlinBlackLabel(formatted("%d", kAchievementRewards[id])), {.at = {647, 55}, .anchor = {0, 0.5}}),
        35);
    return row;
}

}  // namespace

void WorldScene::menuAchieveCallback() {
    openPanel({740, 560}, kScreenCenter);
    window->add(textLabel(texts["achieve"], 56, {.outline = 4}), {.at = {130, 550}, .anchor = {0, 0.5}});
    window->add(make<Menu>())->add(cancelButton([this] { menuStartBackCallback(); }), {.at = {800, 550}});

    const TextList names("strings_achieve");
    const float height = kRowPitch * static_cast<int>(kAchievementCount);
    auto* achievementView =
        window->add(make<ScrollView>(Size{740, 450}, ScrollView::Direction::Vertical), {.at = {110, 60}});
    achievementView->setContentSize({740, height});
    for (int id = 0; id < kAchievementCount; ++id) {
        // Rows are placed by their centres from the top down. Row 0 is 70 below the upper edge,
        // and the last one ends up at 55, half a row above the lower edge.
        achievementView->content()->add(achievementRow(id, names[id]),
                                        {.at = {370, height - 70 - kRowPitch * static_cast<float>(id)}});
    }
    // Row 0 has the highest y, so the view must be moved up there for the list to open at its
    // beginning.
    achievementView->scrollToTop();
}

}  // namespace game

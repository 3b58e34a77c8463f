/*
 * Books the experience first and then replays the result as one sequence on the screen: a bar
 * filled for each level-up, its celebration, and a last stretch to where the bar rests. The player
 * therefore already has the new level while the bar still moves, so the show works from values
 * taken before and from the gain, not from the player.
 */
#include "app/ui/experience_show.h"

#include "app/player.h"
#include "app/ui/soul_figure.h"
#include "app/ui/soul_sheets.h"
#include "app/ui/sounds.h"
#include "rules/experience.h"

namespace game {
namespace {

constexpr float kFanfareSeconds = 3;

Action fillBar(const ExperienceView& view, float from, float to) {
    // The time follows the distance, so the bar moves at an even speed: half a bar takes half of
    // kXpBarSeconds.
    return tween((to - from) * rules::kXpBarSeconds,
                 [setFill = view.setFill, from, to](Node&, float t) { setFill(from + (to - from) * t); });
}

void cheer(SoulFigure& hero) {
    // A copy, so that doubling the loops leaves the stored animation alone.
    Animation twice = animations().get(spawnAnimationName(hero.kind()));
    twice.loops *= 2;
    hero.perform(twice);
}

void heroLevelAnimation(const ExperienceView& view, int level) {
    pauseMusicIfPlaying();
    playEffectIfEnabled("snd_clear.mp3");
    view.levelLabel->setText(formatted("Lv. %d", level + 1));
    view.levelLabel->run(blink(0.6f, 3));
    view.levelLabel->parent()
        ->add(make<Sprite>("levelup.png"), {.at = view.badgeAt, .z = 1000})
        ->run(sequence(moveBy(0.5f, {0, 20}), fadeOut(0.5f), removeSelf()));
    if (view.hero) cheer(*view.hero);
}

}  // namespace

std::string heroLevelText() {
    return formatted("Lv.%2d", player().heroLevel + 1);
}

void giveExperience(Node& screen, int xp, const ExperienceView& view, std::function<void()> done) {
    // Must be read before gainExperience changes the player.
    float fill = rules::xpFill(player());
    const rules::ExperienceGain gain = rules::gainExperience(player(), xp);
    for (const int id : gain.achievementsReached) player().achieveSuccess(screen, id);

    std::vector<Action> steps;
    for (const rules::LevelUp& levelUp : gain.levelUps) {
        // Only the first stretch starts at the old fill; later ones start at 0. With 0.4 before,
        // one level-up and 0.3 at the end, the bar runs from 0.4 to 1 and then from 0 to 0.3.
        steps.push_back(fillBar(view, std::exchange(fill, 0.0f), 1));
        steps.push_back(call([view, level = levelUp.level] { heroLevelAnimation(view, level); }));
    }
    steps.push_back(fillBar(view, fill, gain.finalFill));
    steps.push_back(call(std::move(done)));
    screen.run(sequence(std::move(steps)));
    // Without a level-up the music was never paused here, so there is nothing to resume.
    if (!gain.levelUps.empty()) screen.after(gain.levelUpSeconds() + kFanfareSeconds, resumeMusicIfEnabled);
}

}  // namespace game

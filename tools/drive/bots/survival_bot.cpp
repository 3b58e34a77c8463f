/*
 * A turn first clears what lies over the field and goes no further while the continue offer shows
 * or a window had to be closed. Otherwise it uses the skill, collects loot, and carries out the
 * plan's first ready mix or, without one, posts a soul.
 */
#include "drive/bots/survival_bot.h"

#include "drive/bots/army_plan.h"
#include "rules/survival.h"

namespace drive {

using namespace game;

void SurvivalBot::takeTurn() {
    if (driver.shows("IntroPanel")) (void)driver.tryPress("cancel.png");
    if (driver.shows("ContinueOffer") || closeWindow()) return;

    useSkill();
    collectLoot();
    const ArmyPlan plan = planArmy({.army = army(), .mixes = field->openSouls});
    if (plan.readyMixes.empty())
        postSoul();
    else
        mix(plan.readyMixes.front());
}

std::vector<Point> SurvivalBot::road() const {
    constexpr float kPointSpacing = 20;
    rules::LaneStep step = rules::laneEntrance(rules::LegDown, 0);
    const auto walkLeg = [&step](std::vector<Point>& points) {
        for (const int leg = step.leg; step.leg == leg; step = rules::walkLane(step, kPointSpacing, 0))
            points.push_back(toPoint(step.at));
    };

    // The step is shared, so the entrance leg has to be walked for the lap to begin where it ends,
    // though its points are dropped.
    std::vector<Point> wayIn;
    walkLeg(wayIn);
    std::vector<Point> lap;
    for (int leg = 0; leg < rules::kLegCount; ++leg) walkLeg(lap);
    return lap;
}

}  // namespace drive

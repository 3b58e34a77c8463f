/*
 * Shows one life value as a number and as a bar, which setLife changes together. The number stops
 * at 0, and the bar gets the share of rules::kFullLife in percent.
 */
#include "battle/life_gauge.h"

#include <algorithm>

#include "app/ui/labels.h"
#include "rules/battle_controls.h"

namespace game {

LifeGauge::LifeGauge(int life) {
    add(make<Sprite>("ebar_1.png"), {.at = {241, 616}});
    lifeBar = add(make<ProgressTimer>("ebar_2.png", ProgressTimer::Shape::FromLeft),
                  {.at = {206.5f, 615}, .anchor = {0, 0.5f}});
    // Anchored by its right edge, so a shorter number keeps its last digit in place.
    lifeLabel = add(berlinLabel(""), {.at = {295, 601}, .anchor = {1, 0}, .scale = 0.64f, .color = kBlack});
    setLife(life);
}

void LifeGauge::setLife(int life) {
    lifeLabel->setText(std::to_string(std::max(life, 0)));
    lifeBar->setPercent(100.0f * static_cast<float>(life) / rules::kFullLife);
}

}  // namespace game

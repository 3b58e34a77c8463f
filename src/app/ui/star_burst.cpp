/*
 * Builds a one-off star spray that emits for 0.2 to 0.6 seconds at 1 to 1.4 times its size, and
 * takes itself off its parent when the given time is up.
 */
#include "app/ui/star_burst.h"

namespace game {

Ref<ParticleSystem> starBurst(float seconds) {
    ParticleSettings stars = ParticleSettings::flower("stars.png");
    stars.duration = 0.2f + 0.1f * randomBelow(5);
    stars.life = {0.5f};
    stars.speed = {200};
    stars.count = 50;
    stars.emissionRate = 1200;

    auto burst = make<ParticleSystem>(stars);
    burst->setScale(1 + 0.1f * randomBelow(5));
    burst->run(sequence(wait(seconds), removeSelf()));
    return burst;
}

}  // namespace game

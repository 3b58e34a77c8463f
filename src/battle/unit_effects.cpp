/*
 * Gives battle units shared helpers for finding enemies in a circle, scattering points, flashing a
 * light and setting a single animation frame.
 */
#include "battle/unit_effects.h"

#include "app/ui/sounds.h"
#include "battle/enemy.h"
#include "battle/field_layer.h"

namespace game {

std::vector<Enemy*> enemiesWithin(const FieldLayer& field, Point center, float radius) {
    std::vector<Enemy*> found;
    for (Enemy* enemy : field.enemies) {
        if (enemy->isWithin(center, radius)) found.push_back(enemy);
    }
    return found;
}

Point randomOffset(Size box) {
    const int width = static_cast<int>(box.width);
    const int height = static_cast<int>(box.height);
    // A width of 100 gives -50 to 49. Each side must be at least 1 for there to be a number to
    // draw.
    return {randomBelow(width) - width / 2, randomBelow(height) - height / 2};
}

void burstOfLight(Node& parent, const Placement& placement, float scale) {
    playEffectIfEnabled("snd_boss_dead.mp3");
    auto* light = parent.add(make<Sprite>("shiningpng.png"), placement);
    light->setScale(0);
    light->run(sequence(scaleTo(0.2f, scale), removeSelf()));
}

void showFrame(Sprite& sprite, std::string_view animation, std::size_t frame) {
    const auto& pictures = animations().get(animation).frames;
    // A frame past the end leaves the sprite's picture unchanged.
    if (frame < pictures.size()) sprite.setPicture(pictures[frame]);
}

}  // namespace game

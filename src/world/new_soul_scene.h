// Presents the souls that have just become available: out of a white burst they stand side by side until a tap leads on
// to the world map.
#pragma once

#include "app/game.h"
#include "rules/new_souls.h"

namespace game {

class NewSoulScene : public Layer {
public:
    [[nodiscard]] static Ref<Scene> scene(rules::NewSoulIndex index);
    explicit NewSoulScene(rules::NewSoulIndex index);

private:
    static void playEffect();
    void addBurst();
    void loadGameData();
    void addSoul(rules::SoulKind kind, float x);
    void touchEnded(const Touch& touch) override;

    const rules::NewSoulIndex index;
    bool isReady = false;
};

}  // namespace game

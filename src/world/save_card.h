// The summary of the saved game under the three modes: hero, progress, stars, play time and gold.
#pragma once

#include "app/game.h"
#include "app/ui/texts.h"

namespace game {

class SaveCard : public Sprite {
public:
    explicit SaveCard(const Texts& texts);

private:
    void addGlow();
};

}  // namespace game

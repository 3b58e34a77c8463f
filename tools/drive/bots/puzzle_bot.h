// Plays a puzzle round: always the mix that adds most to the board's worth. It spends neither items nor gems, but
// finishes a change of a soul that someone else has paid for.
#pragma once

#include "drive/bots/bot.h"
#include "drive/driver.h"

namespace game {
class MiniGameScene;
}

namespace drive {

class PuzzleBot : public Bot {
public:
    explicit PuzzleBot(Driver& driver);

    [[nodiscard]] bool isPlaying() const override;
    void takeTurn() override;

private:
    void changeASoul();
    /// The cells to choose; none when nothing can be mixed.
    [[nodiscard]] std::vector<int> bestMix() const;

    Driver& driver;
    Ref<game::MiniGameScene> puzzle;
};

}  // namespace drive

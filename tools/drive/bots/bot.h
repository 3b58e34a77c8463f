// A bot plays one kind of round as a player does: it may look at everything, but acts by touches alone.
#pragma once

namespace drive {

class Bot {
public:
    virtual ~Bot() = default;

    /// Whether the round that it was made for is still going on.
    [[nodiscard]] virtual bool isPlaying() const = 0;
    /// Looks at the game once and makes the moves that are due, if any.
    virtual void takeTurn() = 0;
};

}  // namespace drive

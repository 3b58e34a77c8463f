// The reward notice that slides down from the top edge, below those that are already there.
#pragma once

#include <string_view>

#include "app/game.h"

namespace game {

/// It counts itself in `Player::notificationCount` until it leaves the screen, in whatever way.
class NotificationSprite : public NinePatch {
public:
    /// An empty `icon` leaves the amount on its own.
    NotificationSprite(std::string_view text, Color color, std::string_view amount, std::string_view icon);

protected:
    void onExit() override;

private:
    void addAmount(std::string_view amount, std::string_view icon);
    void addStars();
};

}  // namespace game

// Achievements and the other rewards that slide in from the top of the screen.
#include "app/player.h"

#include "app/ui/notification_sprite.h"
#include "app/ui/texts.h"
#include "bridge/activity.h"
#include "rules/missions.h"

namespace game {
namespace {

/// In the list of achievement names, the notice's header follows the last name.
constexpr int kNoticeHeader = rules::kAchievementCount;
constexpr int kNoticeZ = 100;
constexpr int kTimeNoticeZ = 2;

void announce(Node& layer, int z, std::string_view text, int colorIndex, int amount, std::string_view icon) {
    layer.add(make<NotificationSprite>(text, Player::getTextColor(colorIndex), std::to_string(amount), icon), {.z = z});
}

}  // namespace

void Player::achieveSuccess(Node& layer, int id) {
    // The play-time achievement is not marked as claimed, so countPlayTime can grant it again each
    // time addPlayTime returns true.
    if (id != rules::AchievePlayTime) achievements[id].progress = rules::Achievement::kClaimed;
    const int reward = rules::kAchievementRewards[id];
    addGems(reward);
    // Saving after both changes puts the claim and its gems into the same save.
    saveGameData();

    const TextList names("strings_achieve");
    announce(layer, kNoticeZ, formatted("%s [%s]", names[kNoticeHeader], names[id]), 4, reward, "gem.png");
}

// Raises the whole range first and then claims what was reached, so each such achievement is paid,
// saved and announced on its own. Returns whether there was at least one.
bool Player::advanceAchievements(Node& layer, int first, int last, int value) {
    const std::vector<int> reached = rules::raiseAchievements(achievements, first, last, value);
    for (const int id : reached) achieveSuccess(layer, id);
    return !reached.empty();
}

void Player::countPlayTime(Node& layer, int seconds) {
    if (addPlayTime(seconds)) achieveSuccess(layer, rules::AchievePlayTime);
}

// Only shows the notice. Unlike timeSuccess it neither adds the tickets nor saves, so that is left
// to the caller.
void Player::missionSuccess(Node& layer, std::string_view header, std::string_view missionLabel) {
    announce(layer, kNoticeZ, formatted("%s [%s]", header, missionLabel), 2, rules::kMissionTickets, "ticket.png");
}

// The number goes between the two texts: 10 with "Played " and " min" reads "Played 10 min". The
// reward is one ticket whatever the value.
void Player::timeSuccess(Node& layer, int value, std::string_view before, std::string_view after) {
    addTickets(1);
    saveGameData();
    announce(layer, kTimeNoticeZ, formatted("%s%d%s", before, value, after), 2, 1, "ticket.png");
}

void Player::checkAnalystic(int a, int b, int c) {
    activity().setFlurryShopJni(a, b, c);
}

}  // namespace game

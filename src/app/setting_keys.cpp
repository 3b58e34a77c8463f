/*
 * Tells the game's own setting names from others, and flips switches that are also mirrored in
 * memory.
 */
#include "app/setting_keys.h"

#include <algorithm>

#include "engine/settings.h"

namespace game::setting {

// A new key has to join this list, or a pop-up could take its name. The default team and board are
// left out because they are values, not keys.
bool isOwnKey(std::string_view name) {
    constexpr const char* kKeys[] = {kScreenFit,
                                     kMusic,
                                     kEffects,
                                     kAskPrivacy,
                                     kLoginId,
                                     kUploaded,
                                     kRecordVideo,
                                     kCubeTime,
                                     kTutorialDone,
                                     kGateIntroduced,
                                     kZintarStoryShown,
                                     kDragonStoryShown,
                                     kShopTourDone,
                                     kRankSubject,
                                     kBestSurvival,
                                     kBestSurvivalTeam,
                                     kBestPuzzle,
                                     kBestPuzzleBoard,
                                     kRated,
                                     kStartWindowOpenings};
    // The names are compared as text, not as pointers. The prefixes cover keys with a varying end,
    // such as "ShopTutorial3".
    return std::ranges::count(kKeys, name) > 0 || name.starts_with(kShopTutorialPrefix) ||
           name.starts_with(kHostPrefix);
}

void toggle(bool& mirror, const char* key) {
    // The mirror alone decides the new value and the stored one isn't read, so the two must agree
    // beforehand.
    mirror = !mirror;
    engine::settings().setBool(key, mirror);
    engine::settings().flush();
}

}  // namespace game::setting

// The keys of the stored settings: switches and small state that survive a restart but are no part of the profile.
// Whoever writes one flushes the store. The names of the server's pop-ups are keys too ("never show again").
#pragma once

#include <string_view>

namespace game::setting {

// Switches that are on until the player turns them off.
constexpr const char* kScreenFit = "isScreen";
constexpr const char* kMusic = "isBackSound";
constexpr const char* kEffects = "isEffectSound";
/// True until the privacy agreement has been accepted.
constexpr const char* kAskPrivacy = "isPrivate";

/// The social network's id of the last log-in; empty while logged out.
constexpr const char* kLoginId = "loginId";
/// The server has acknowledged an upload.
constexpr const char* kUploaded = "isSaved";
constexpr const char* kRecordVideo = "isRecord";
/// When the running cube period began, in Unix seconds.
constexpr const char* kCubeTime = "cubeTime";

// What has been shown once and isn't shown again.
constexpr const char* kTutorialDone = "FirstGame";
constexpr const char* kGateIntroduced = "isFinalStage";
constexpr const char* kZintarStoryShown = "zintar_spawn";
constexpr const char* kDragonStoryShown = "dragon_spawn";
/// Followed by the number of the page.
constexpr const char* kShopTutorialPrefix = "ShopTutorial";
constexpr const char* kShopTourDone = "Tutorial0";

/// The ranking last looked at: 0 survival, 1 puzzle.
constexpr const char* kRankSubject = "rankSubject";
/// In hundredths of a second.
constexpr const char* kBestSurvival = "best";
constexpr const char* kBestSurvivalTeam = "bestInfo";
constexpr const char* kDefaultSurvivalTeam = "100000000000000000000000000";
constexpr const char* kBestPuzzle = "mini_best";
constexpr const char* kBestPuzzleBoard = "mini_bestInfo";
constexpr const char* kDefaultPuzzleBoard = "10000000000000000000000000000000000";

constexpr const char* kRated = "isRate";
/// How often the start window was opened; the rating prompt goes by it.
constexpr const char* kStartWindowOpenings = "rate";

/// What the desktop host stores starts with this.
constexpr const char* kHostPrefix = "desktop";

/// Whether `name` is one of the keys above, which no pop-up may be called.
[[nodiscard]] bool isOwnKey(std::string_view name);

/// Flips a switch in the profile's mirror of it and in the store.
void toggle(bool& mirror, const char* key);

}  // namespace game::setting

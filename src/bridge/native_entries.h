// The activity's answers. They may be called from any thread: each copies its texts, and on the main thread looks up
// the screen that waits for it. An answer that no screen waits for is dropped.
#pragma once

#include <string>

namespace game {

// To the start-up scene.
void nativeCppPermission();
/// The server's reply to the start-up check; empty when there was none.
void nativeCppCheckFacebook(std::string reply);

// To the ranking pop-up.
/// The account that has logged in.
void nativeCppDeviceId(std::string loginId, std::string name);
/// The server's copy of the account, "1" when it has none, or empty when the log-in failed.
void nativeCppFacebook(std::string result);
/// Ids and names joined by '|', id first.
void nativeCppFriendData(std::string friends);
/// "1" for success.
void nativeCppSignup(std::string result);

// To the world map.
void nativeCppExitGame();

}  // namespace game

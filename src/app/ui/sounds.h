// Sound that respects the player's two switches.
#pragma once

#include <string_view>

namespace game {

void playEffectIfEnabled(std::string_view file);
/// The sound of a button that works, and of one that refuses.
void playClick();
void playRefusal();

/// Starts looping music. While the switch is off it is paused at once, so that turning it on resumes the right tune.
void playMusicIfEnabled(std::string_view file);
void pauseMusicIfPlaying();
void resumeMusicIfEnabled();
void stopMusicIfEnabled();

/// These flip a switch and store it. The music itself is left to the caller, who may be showing a pause window.
void toggleMusicSwitch();
void toggleEffectsSwitch();

}  // namespace game

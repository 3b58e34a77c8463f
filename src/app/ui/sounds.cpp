/*
 * Passes sound and music on to the audio engine as far as the player's effects and music switches
 * allow.
 */
#include "app/ui/sounds.h"

#include "app/player.h"
#include "app/setting_keys.h"

namespace game {

void playEffectIfEnabled(std::string_view file) {
    if (player().effectsOn) audio().playEffect(file);
}

void playClick() {
    playEffectIfEnabled("snd_btn_click.mp3");
}

void playRefusal() {
    playEffectIfEnabled("snd_btn_no.mp3");
}

// The tune is started even with the switch off, because a later resume needs something to resume.
void playMusicIfEnabled(std::string_view file) {
    audio().playMusic(file);
    if (!player().musicOn) audio().pauseMusic();
}

void pauseMusicIfPlaying() {
    if (audio().isMusicPlaying()) audio().pauseMusic();
}

void resumeMusicIfEnabled() {
    if (player().musicOn) audio().resumeMusic();
}

// With the switch off the paused tune is left as it is.
void stopMusicIfEnabled() {
    if (player().musicOn) audio().stopMusic();
}

void toggleMusicSwitch() {
    setting::toggle(player().musicOn, setting::kMusic);
}

void toggleEffectsSwitch() {
    setting::toggle(player().effectsOn, setting::kEffects);
}

}  // namespace game

// Music and sound effects. Without a sound device everything works the same, in silence.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Mixer;

class Audio {
public:
    explicit Audio(bool useDevice);
    ~Audio();

    void playEffect(std::string_view file);
    /// Wherever it is playing.
    void stopEffect(std::string_view file);
    void stopAllEffects();

    /// Replaces the present music, from its beginning.
    void playMusic(std::string_view file, bool loop = true);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    /// From 0 to 1.
    void setMusicVolume(float volume);
    /// Started, and neither paused nor stopped.
    bool isMusicPlaying() const { return !music_.empty() && !paused_; }

    /// Hears of every effect and music that is started.
    std::function<void(std::string_view file)> onStarted;

private:
    bool announce(std::string_view file);

    std::unique_ptr<Mixer> mixer_;
    std::string music_;
    bool paused_ = false;
};

Audio& audio();

}  // namespace engine

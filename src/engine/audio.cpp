/*
 * Plays effects and music through SDL_mixer, or keeps up appearances without a sound device.
 * `Audio` remembers the current track and the pause; the `Mixer` behind it exists only if the
 * device opened. Each start first passes `announce`, which checks the file and tells `onStarted`,
 * so listeners hear of sounds in silence too.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/files.h"
#include "engine/pictures.h"
#include "engine/system.h"

namespace engine {

/// The open sound device.
class Mixer {
public:
    // Returns null when there is no device, and `Audio` then skips every call to the mixer.
    static std::unique_ptr<Mixer> open() {
        constexpr int kRate = 44100;
        constexpr int kBufferSamples = 1024;
        constexpr int kVoices = 24;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) {
                Mix_AllocateChannels(kVoices);
                return std::make_unique<Mixer>();
            }
            // Undoes the first step when the second fails, since no `Mixer` will exist to do it.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        logLine("No sound device; playing in silence.");
        return nullptr;
    }

    ~Mixer() {
        // Voices stop before their samples are freed, and samples and music go before the library
        // that owns their format is closed.
        Mix_HaltChannel(-1);
        effects_.clear();
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playEffect(std::string_view file) {
        // A volley of the same sound would only add up to a bang.
        constexpr Uint64 kLeastGapMs = 60;
        constexpr int kVolume = MIX_MAX_VOLUME * 3 / 4;

        // A file is loaded on its first play and then kept. A failed load stays as an empty entry,
        // so the disk is not tried again.
        const auto [entry, isNew] = effects_.try_emplace(std::string(file));
        Effect& effect = entry->second;
        if (isNew) effect.samples.reset(Mix_LoadWAV(assetPath(file).c_str()));
        if (!effect.samples) return reportMissing("sound", file);
        // A skipped play does not restart the gap: of calls at 0, 40 and 80 ms, the first and the
        // last sound.
        if (!isNew && SDL_GetTicks64() - effect.startedAt < kLeastGapMs) return;

        effect.startedAt = SDL_GetTicks64();
        Mix_VolumeChunk(effect.samples.get(), kVolume);
        const int freeVoice = Mix_GroupAvailable(-1);
        // When all voices are busy, the one that has played longest gives way.
        Mix_PlayChannel(freeVoice >= 0 ? freeVoice : Mix_GroupOldest(-1), effect.samples.get(), 0);
    }

    void stopEffect(std::string_view file) {
        const auto effect = effects_.find(file);
        if (effect == effects_.end()) return;
        // The argument -1 changes nothing and returns the number of voices. All voices with this
        // sound stop, as it may be playing on several.
        for (int voice = 0; voice < Mix_AllocateChannels(-1); ++voice)
            if (Mix_GetChunk(voice) == effect->second.samples.get()) Mix_HaltChannel(voice);
    }

    void playMusic(std::string_view file, bool loop) {
        // Music is not kept like effects: each start loads the file and frees the track before.
        music_.reset(Mix_LoadMUS(assetPath(file).c_str()));
        if (!music_) return reportMissing("music", file);
        // -1 repeats until stopped.
        Mix_PlayMusic(music_.get(), loop ? -1 : 0);
        Mix_ResumeMusic();
    }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples{nullptr, Mix_FreeChunk};
        Uint64 startedAt = 0;
    };

    NameMap<Effect> effects_;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};
};

Audio::Audio(bool useDevice) : mixer_(useDevice ? Mixer::open() : nullptr) {}

Audio::~Audio() = default;

bool Audio::announce(std::string_view file) {
    if (!assetExists(file)) {
        reportMissing("sound", file);
        return false;
    }
    if (onStarted) onStarted(file);
    return true;
}

void Audio::playEffect(std::string_view file) {
    // `announce` must come first, so that it also runs without a mixer.
    if (announce(file) && mixer_) mixer_->playEffect(file);
}

void Audio::stopEffect(std::string_view file) {
    if (mixer_) mixer_->stopEffect(file);
}

void Audio::stopAllEffects() {
    if (mixer_) Mix_HaltChannel(-1);
}

void Audio::playMusic(std::string_view file, bool loop) {
    // The old track stops even if the new file turns out to be missing; `music_` then stays empty.
    stopMusic();
    if (!announce(file)) return;
    music_ = file;
    if (mixer_) mixer_->playMusic(file, loop);
}

void Audio::pauseMusic() {
    // The flag is kept without a device as well.
    paused_ = true;
    if (mixer_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    paused_ = false;
    if (mixer_) Mix_ResumeMusic();
}

void Audio::stopMusic() {
    music_.clear();
    paused_ = false;
    if (mixer_) Mix_HaltMusic();
}

void Audio::setMusicVolume(float volume) {
    // Maps 0 to 1 onto the mixer's whole steps: 0.5 becomes 64 of 128.
    if (mixer_) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

}  // namespace engine

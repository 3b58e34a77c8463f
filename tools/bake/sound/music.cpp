// The step that bakes ABC scores: abc2midi performs them, FluidSynth plays the instruments.
#include <cmath>
#include <cstring>

#include "bake/sound/audio.h"
#include "bake/sound/midi.h"
#include "bake/steps.h"

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// RMS levels over a few seconds. Tunes lie under the effects; a jingle is one.
constexpr double kTuneLevel = -20;
constexpr double kJingleLevel = -17;

void perform(const Path& score, const Path& midi) {
    // abc2midi succeeds whatever it thinks of the score, so its remarks are the test.
    for (const std::string& remark : split(runProgram({"abc2midi", score, "-o", midi}), "\n")) {
        if (remark.starts_with("Error") || remark.starts_with("Warning")) throw Fault("{}", remark);
    }
}

Audio play(const Path& midi) {
    const Path raw = midi.string() + ".raw";
    runProgram({"fluidsynth", "-niq", "-C0", "-r", std::to_string(kSampleRate), "-o", "synth.reverb.room-size=0.6",
                "-o", "synth.reverb.level=0.7", "-T", "raw", "-O", "float", "-F", raw, kSoundFont, midi});
    const std::string bytes = readFile(raw);
    std::filesystem::remove(raw);
    Audio audio{.channels = 2, .samples = std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(audio.samples.data(), bytes.data(), audio.samples.size() * sizeof(float));
    return audio;
}

/// What rings on after the last bar is mixed into the first, where it would sound if the tune were played twice.
void closeLoop(Audio& audio, double seconds) {
    const size_t length = std::lround(seconds * kSampleRate) * audio.channels;
    for (size_t i = length; i < audio.samples.size(); ++i) audio.samples[i % length] += audio.samples[i];
    audio.samples.resize(length);
}

void writeMusic(const Path& score, const Path& file) {
    const Path midi = file.string() + ".mid";
    perform(score, midi);
    Audio audio = play(midi);
    if (readFile(score).find("\nR:jingle") != std::string::npos) {
        audio.level(kJingleLevel, 0.5);
        audio.trimSilence();
    } else {
        closeLoop(audio, midiLength(readFile(midi)));
        audio.level(kTuneLevel, 4);
    }
    audio.save(file);
    std::filesystem::remove(midi);
}

}  // namespace

void planMusic(Plan& plan) {
    for (const Path& score : plan.sources(".abc")) {
        const std::string name = score.stem().string() + ".mp3";
        plan.attempt({score}, [&] {
            plan.add({.source = {score},
                      .outputs = {name},
                      .key = [score] { return readFile(score); },
                      .make = [score, name](const Path& folder) { writeMusic(score, folder / name); }});
        });
    }
}

}  // namespace bake

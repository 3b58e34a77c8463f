/*
 * Prepares sound samples and writes them out. Samples of all channels are interleaved, so steps
 * through time go by whole groups of channels. WAV is written directly, while other formats go
 * through a temporary WAV that the lame program encodes.
 */
#include "bake/sound/audio.h"

#include <glib.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// MP3 decoding overshoots the original's peaks by up to a decibel or two.
constexpr float kHighestPeak = 0.75F;
// This is 60 decibels below full scale.
constexpr float kInaudible = 0.001F;

/// Appends the number's lowest bytes, least significant first.
void append(std::string& bytes, long number, int count) {
    // The number 300 in two bytes becomes 44 and 1.
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(number >> (8 * i));
}

std::string toWave(const Audio& audio) {
    constexpr int kBytesPerSample = 2;
    const long size = std::ssize(audio.samples) * kBytesPerSample;
    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes of the 44-byte header.
    append(bytes, 36 + size, 4);
    bytes += "WAVEfmt ";
    append(bytes, 16, 4);  // the size of the format's description
    append(bytes, 1, 2);   // plain PCM
    append(bytes, audio.channels, 2);
    append(bytes, kSampleRate, 4);
    append(bytes, kSampleRate * audio.channels * kBytesPerSample, 4);
    append(bytes, audio.channels * kBytesPerSample, 2);
    append(bytes, 8 * kBytesPerSample, 2);
    bytes += "data";
    append(bytes, size, 4);
    // Full scale is 1, so 0.5 becomes 16384. Samples beyond it would lose their upper bits and
    // wrap round, so they must be within range by now.
    for (const float sample : audio.samples) append(bytes, std::lround(sample * INT16_MAX), kBytesPerSample);
    return bytes;
}

}  // namespace

// Slides a window over the sound and scales it by the loudest stretch, unless the peak would get
// too high. At -20 decibels the goal is 0.1: a loudest stretch of 0.05 asks for a gain of 2, but a
// peak of 0.5 allows only 1.5.
void Audio::level(double decibels, double window) {
    const size_t span = static_cast<size_t>(window * kSampleRate) * channels;
    double energy = 0;
    double loudest = 0;
    float peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= span) energy -= samples[i - span] * samples[i - span];
        loudest = std::max(loudest, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    // A sample that is not a number stays in the running sum for good, so one check at the end
    // finds it. An empty sound has no peak and fails too.
    if (peak == 0 || !std::isfinite(energy)) throw Fault("it makes no sound");
    const double wanted = std::pow(10, decibels / 20) / std::sqrt(loudest / static_cast<double>(span));
    const float gain = std::min(static_cast<float>(wanted), kHighestPeak / peak);
    for (float& sample : samples) sample *= gain;
}

void Audio::trimSilence() {
    const auto isQuiet = [](float sample) { return std::abs(sample) < kInaudible; };
    // Drops a moment only if all its channels are quiet, so they stay in step. At least one moment
    // is left, and silence at the start is kept.
    while (std::ssize(samples) > channels && std::all_of(samples.end() - channels, samples.end(), isQuiet)) {
        samples.resize(samples.size() - channels);
    }
}

void Audio::save(const Path& file) const {
    if (file.extension() == ".wav") return writeFile(file, toWave(*this));
    // LAME notes its padding in the file's first frame, and the decoder leaves it out: loops keep their exact length.
    const Path wave = file.string() + ".wav";
    writeFile(wave, toWave(*this));
    runProgram({"lame", "--quiet", "--noreplaygain", "-V", "4", wave, file});
    std::filesystem::remove(wave);
}

std::string runProgram(const Words& command) {
    std::vector<char*> arguments;
    // The pointers lead into the command's own strings. No shell is involved, so words need no
    // quoting.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    g_autofree char* output = nullptr;
    g_autofree char* errors = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    // False means that the program could not be started; a failure of the program itself shows in
    // the status.
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &errors,
                      &status, &error)) {
        throw Fault("{}", error->message);
    }
    std::string printed = std::string(output) + errors;
    if (status != 0) throw Fault("{} failed: {}", command[0], trimmed(printed));
    return printed;
}

}  // namespace bake

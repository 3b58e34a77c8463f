// Samples in memory, their level, and the outside programs that turn them into files.
#pragma once

#include <vector>

#include "bake/source.h"

namespace bake {

constexpr int kSampleRate = 44100;

struct Audio {
    /// Scales it so that its loudest stretch of `window` seconds has that RMS level, in dB below full scale, or as
    /// near to that as it gets with room left above its peaks.
    void level(double decibels, double window);
    /// Cuts off the end that is too quiet to hear.
    void trimSilence();
    /// As MP3 or WAV, by the extension.
    void save(const Path& file) const;

    int channels = 1;
    std::vector<float> samples;  ///< interleaved
};

/// Runs a program, without a shell, and returns all that it printed. Throws if it fails.
std::string runProgram(const Words& command);

}  // namespace bake

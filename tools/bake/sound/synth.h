// A small synthesiser for sound effects: each is a sum of layers, and each layer one wave with a glide and a decay.
#pragma once

#include "bake/sound/audio.h"

namespace bake {

/// Values that something passes through, evenly spaced over a note: "200>800>300".
struct Glide {
    [[nodiscard]] double at(double progress) const;

    std::vector<double> values;
};

enum class Wave { Sine, Triangle, Square, Saw, Bell, Voice, Noise, Rumble };

struct Layer {
    /// Reads a recipe line such as "sine 900>600 0.06 gain=0.5".
    explicit Layer(const Words& words);

    void addTo(Audio& audio) const;

    Wave wave;
    std::vector<Glide> notes;  ///< Hz
    double length = 0;         ///< seconds, of each note
    double start = 0;
    double every = 0;  ///< seconds from one note to the next; 0 for a chord
    double repeat = 1;
    double gain = 1;
    double attack = 0.003;
    double decay = 2;    ///< the power of the fall to silence: 1 is straight, more is sharper
    double vibrato = 0;  ///< semitones
    double tremolo = 0;  ///< 0 to 1
    double rate = 7;     ///< Hz, of vibrato and tremolo
    double focus = 2;    ///< how narrow noise is around its pitch
    double drive = 0;
    Glide lowpass;
    std::string vowels = "a";
};

/// Adds the sound of a stone hall; `amount` is the share of reflections.
void addReverb(Audio& audio, double amount);

}  // namespace bake

/*
 * Turns the lines of a recipe into samples by adding notes to one shared buffer. The Layer
 * constructor parses and checks a line; addTo then places its notes, and addNote runs an
 * Oscillator through drive, lowpass and envelope, sample by sample. Pitches, lowpass and the
 * resonances of vowels are all Glides, read at the note's progress from 0 to 1. addReverb takes
 * the whole buffer as its input, so it belongs after the last layer.
 */
#include "bake/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongestEffect = 20;
constexpr double kHighestPitch = 16000;

const std::map<std::string, Wave> kWaves = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
    {"bell", Wave::Bell}, {"voice", Wave::Voice},       {"noise", Wave::Noise},   {"rumble", Wave::Rumble},
};

const std::map<std::string, double Layer::*> kOptions = {
    {"at", &Layer::start},      {"every", &Layer::every}, {"repeat", &Layer::repeat},   {"gain", &Layer::gain},
    {"attack", &Layer::attack}, {"decay", &Layer::decay}, {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo},
    {"rate", &Layer::rate},     {"focus", &Layer::focus}, {"drive", &Layer::drive},
};

/// The three resonances of the mouth, in Hz.
const std::map<char, std::array<double, 3>> kFormants = {
    {'a', {800, 1250, 2800}}, {'e', {520, 1950, 2700}}, {'i', {320, 2400, 3100}},
    {'o', {500, 880, 2700}},  {'u', {340, 760, 2500}},
};

/// A number of Hz, or a note such as C5, F#4 or Bb3.
double readPitch(const std::string& text) {
    // The dashes stand in for the black keys, so a letter's index is its distance from C in
    // semitones. The test for a capital below keeps a leading minus from matching a dash.
    const size_t letter = std::string_view("C-D-EF-G-A-B").find(text[0]);
    if (!std::isupper(text[0]) || letter == std::string_view::npos) return toNumber(text);
    const int accidental = (text[1] == '#') - (text[1] == 'b');
    const int octave = toInteger(text.substr(accidental == 0 ? 1 : 2));
    // A is 9 semitones above C, hence the 9. C5 gives 0 + 0 + 12 - 9 = 3, which is about 523 Hz.
    const int aboveA4 = static_cast<int>(letter) + accidental + 12 * (octave - 4) - 9;
    return 440 * std::exp2(aboveA4 / 12.0);
}

Glide readGlide(const std::string& text) {
    Glide glide;
    for (const std::string& word : split(text, ">")) {
        const double pitch = glide.values.emplace_back(readPitch(word));
        // Put as a negation so that a NaN fails too. Zero must be kept out because Glide::at
        // divides by these values.
        if (!(pitch > 0 && pitch <= kHighestPitch)) throw Fault("the pitch {} is out of range", word);
    }
    if (glide.values.empty()) throw Fault("expected a pitch");
    return glide;
}

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Bands {
        double low;
        double middle;
    };

    // The two states carry over from call to call, so each signal needs a Filter of its own and
    // must pass through it in order. Dividing the middle band by the sharpness keeps its peak at
    // the input's level.
    Bands pass(double input, double frequency, double sharpness) {
        // The tangent grows without bound towards half the sample rate, and vibrato can lift a
        // pitch above the limit that readGlide checks, so the frequency is capped here again.
        const double g = std::tan(std::numbers::pi * std::min(frequency, kHighestPitch) / kSampleRate);
        const double band = (first + g * (input - second)) / (1 + g * (g + 1 / sharpness));
        const double low = second + g * band;
        first = 2 * band - first;
        second = 2 * low - second;
        return {low, band / sharpness};
    }

private:
    double first = 0;
    double second = 0;
};

/// One note of a layer, sample by sample.
class Oscillator {
public:
    // Each vowel adds one value to each of the three glides: "ai" moves the first resonance from
    // 800 to 320 Hz. The layer is kept by reference and must outlive the oscillator.
    Oscillator(const Layer& layer, unsigned seed) : layer(layer), chance(seed) {
        for (const char vowel : layer.vowels) {
            for (size_t i = 0; i < formants.size(); ++i) formants[i].values.push_back(kFormants.at(vowel)[i]);
        }
    }

    double next(double pitch, double progress) {
        step = pitch / kSampleRate;
        // The phase, in turns, is summed up step by step rather than computed from the time, so a
        // moving pitch doesn't make the wave jump.
        phase += step;
        switch (layer.wave) {
            case Wave::Sine: return std::sin(kTurn * phase);
            case Wave::Triangle: return std::asin(std::sin(kTurn * phase)) * 4 / kTurn;
            // Two saws half a turn apart differ by -1 in one half of the turn and +1 in the other,
            // which makes a square whose edges are as rounded as the saw's.
            case Wave::Square: return (saw(0) - saw(0.5)) * 0.6;
            case Wave::Saw: return saw(0);
            case Wave::Bell: return bell(progress);
            case Wave::Voice: return voice(progress);
            // A narrower band holds less of the noise, which the root makes up for.
            case Wave::Noise:
                return filters[0].pass(noise(), pitch, layer.focus).middle * std::sqrt(layer.focus / step) / 2;
            case Wave::Rumble: return filters[0].pass(noise(), pitch, 0.8).low * std::sqrt(1 / step) / 2;
        }
        return 0;
    }

private:
    double noise() { return 2.0 * static_cast<double>(chance()) / std::minstd_rand::max() - 1; }

    /// With its jump rounded over two samples, which keeps high notes from aliasing.
    [[nodiscard]] double saw(double offset) const {
        // `t` is the place within the turn, and the corrections act only within one step of the
        // jump. With a step of 0.1, t = 0.95 gives 0.9 - 0.25 = 0.65 and t = 0.05 gives -0.9 +
        // 0.25 = -0.65.
        const double t = phase + offset - std::floor(phase + offset);
        const double after = std::max(0.0, 1 - t / step);
        const double before = std::max(0.0, 1 - (1 - t) / step);
        return 2 * t - 1 + after * after - before * before;
    }

    /// The partials of a struck bar; the higher ones die first.
    [[nodiscard]] double bell(double progress) const {
        double sum = 0;
        for (const double ratio : {1.0, 2.76, 5.4}) {
            // Partials from 0.45 turns a sample upwards, or 19845 Hz, are left out, as they would
            // come near or pass half the sample rate and alias. The lowest partial has the power 0
            // and fades by the envelope alone.
            if (ratio * step < 0.45) sum += std::sin(kTurn * phase * ratio) * std::pow(1 - progress, ratio - 1) / ratio;
        }
        return sum;
    }

    double voice(double progress) {
        const double throat = saw(0) + 0.15 * noise();
        double sum = 0;
        for (size_t i = 0; i < formants.size(); ++i) sum += filters[i].pass(throat, formants[i].at(progress), 6).middle;
        return 3 * sum;
    }

    const Layer& layer;
    std::minstd_rand chance;
    std::array<Glide, 3> formants;
    std::array<Filter, 3> filters;
    double phase = 0;
    double step = 0;
};

size_t toSamples(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

void addNote(const Layer& layer, const Glide& note, size_t first, Audio& audio) {
    const size_t count = toSamples(layer.length);
    // The buffer only ever grows here, so notes may overlap and come in any order.
    audio.samples.resize(std::max(audio.samples.size(), first + count));
    // The seed follows from the note's place and length, so the same recipe gives the same noise
    // at every bake.
    Oscillator oscillator(layer, static_cast<unsigned>(first + count));
    Filter tone;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / layer.length;
        const double wobble = std::sin(kTurn * layer.rate * time);
        double sample = oscillator.next(note.at(progress) * std::exp2(layer.vibrato * wobble / 12), progress);
        // The lowpass comes after the drive, so it also softens the overtones that the distortion
        // adds.
        if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
        if (!layer.lowpass.values.empty()) sample = tone.pass(sample, layer.lowpass.at(progress), 1).low;

        // A straight rise to 1, then a fall to 0. Halfway through the fall, a decay of 2 leaves
        // 0.5 squared, or 0.25. The constructor makes the length exceed the attack, so the divisor
        // is positive.
        const double envelope = time < layer.attack
                                    ? time / layer.attack
                                    : std::pow((layer.length - time) / (layer.length - layer.attack), layer.decay);
        // Swings between 1 and 1 - tremolo, so it never makes a note louder.
        const double trembling = 1 - layer.tremolo * (1 - wobble) / 2;
        audio.samples[first + i] += static_cast<float>(sample * envelope * trembling * layer.gain);
    }
}

}  // namespace

// Moves by equal ratios, as the ear hears pitch: "200>800" is at 400 halfway, not 500. A single
// value stays constant. `values` must not be empty, or its size less one would wrap around.
double Glide::at(double progress) const {
    const double position = progress * static_cast<double>(values.size() - 1);
    const size_t from = static_cast<size_t>(position);
    const size_t to = std::min(from + 1, values.size() - 1);
    return values[from] * std::pow(values[to] / values[from], position - std::floor(position));
}

Layer::Layer(const Words& words) {
    if (words.size() < 3 || !kWaves.contains(words[0])) throw Fault("expected a wave, its pitches and its length");
    wave = kWaves.at(words[0]);
    for (const std::string& note : split(words[1], ",")) notes.push_back(readGlide(note));
    length = toNumber(words[2]);
    for (const std::string& option : Words(words.begin() + 3, words.end())) {
        const auto [key, value] = cut(option, "=");
        if (kOptions.contains(key)) {
            this->*kOptions.at(key) = toNumber(value);
            if (this->*kOptions.at(key) < 0) throw Fault("'{}' cannot be negative", key);
        } else if (key == "lowpass") {
            lowpass = readGlide(value);
        } else if (key == "vowels" && !value.empty() && value.find_first_not_of("aeiou") == std::string::npos) {
            vowels = value;
        } else {
            throw Fault("unknown option '{}'", option);
        }
    }
    if (length <= attack) throw Fault("a note must be longer than its attack");
    // Counts a gap after the last note too, so the real end comes no later than this sum.
    if (start + length + every * repeat * static_cast<double>(notes.size()) > kLongestEffect) throw Fault("too long");
}

void Layer::addTo(Audio& audio) const {
    // Goes through the whole list of notes `repeat` times, dropping any fraction: "C4,E4" with
    // every=0.5 and repeat=2 starts C4 at 0, E4 at 0.5, C4 at 1 and E4 at 1.5 seconds.
    for (size_t i = 0; i < notes.size() * static_cast<size_t>(repeat); ++i) {
        addNote(*this, notes[i % notes.size()], toSamples(start + every * static_cast<double>(i)), audio);
    }
}

void addReverb(Audio& audio, double amount) {
    constexpr double kTail = 1.2;
    constexpr size_t kEchoDelays[] = {1307, 1549, 1801, 2053, 2311};  // primes, so that echoes don't pile up
    constexpr size_t kSmearDelays[] = {223, 557};
    // Makes room for the tail first, as the buffers below take their size from this one.
    audio.samples.resize(audio.samples.size() + toSamples(kTail));

    std::vector<float> wet(audio.samples.size());
    for (const size_t delay : kEchoDelays) {
        std::vector<float> echo = audio.samples;
        for (size_t i = delay + 1; i < echo.size(); ++i) {
            // Each round returns at most 2 * 0.39 = 0.78 of the sound, so the echoes die away.
            // Averaging two neighbouring samples dulls the high notes more with every round.
            const float returning = 0.39F * (echo[i - delay] + echo[i - delay - 1]);
            echo[i] += returning;
            wet[i] += returning;
        }
    }
    for (const size_t delay : kSmearDelays) {
        const std::vector<float> input = wet;
        // An all-pass filter, which spreads the echoes out in time without colouring them. It
        // needs the untouched input next to its own earlier output, hence the copy.
        for (size_t i = delay; i < wet.size(); ++i) wet[i] = input[i - delay] + 0.6F * (wet[i - delay] - input[i]);
    }
    const float share = static_cast<float>(amount) / 3;
    for (size_t i = 0; i < wet.size(); ++i) audio.samples[i] += wet[i] * share;
}

}  // namespace bake

// Sparks, foam and flames.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/pictures.h"

namespace engine {

/// Channels from 0 to 1.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

/// A value that each particle draws for itself, within `variance` either way.
template <class T>
struct Varied {
    T value{};
    T variance{};
};

/// A particle file is a property list of one dictionary with these names as keys; a variance is the name followed by
/// "Variance". Points and colours are strings of numbers, such as "0 -120" and "1 0.5 0.2 1".
struct ParticleSettings {
    static constexpr float kEndless = -1;

    std::string picture;
    bool additive = true;
    bool grouped = false;       ///< Particles move with their emitter, instead of staying where they were born.
    int count = 100;            ///< The most that are alive at once.
    float duration = kEndless;  ///< Seconds of emitting.
    float emissionRate = 0;     ///< Particles a second; 0 for as many as keep `count` alive.
    Varied<float> life;
    Varied<Point> position;
    Varied<float> angle;  ///< Degrees, counter-clockwise from the right.
    Varied<float> speed;
    Point gravity;
    Varied<float> radialAcceleration;
    Varied<float> tangentialAcceleration;
    Varied<float> startSize;
    Varied<float> endSize{-1};  ///< Negative: it keeps its start size.
    Varied<float> spin;         ///< Degrees a second.
    Varied<ColorF> startColor;
    Varied<ColorF> endColor;

    static ParticleSettings load(std::string_view file);
    /// Bright specks of all colours that swirl outwards and back, like petals.
    static ParticleSettings flower(std::string_view picture);
    /// A ball of fire.
    static ParticleSettings sun(std::string_view picture);
    /// A blue whirl.
    static ParticleSettings galaxy(std::string_view picture);
};

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleSettings settings);
    ~ParticleSystem() override;

    /// May be changed at any time, the picture aside; applies to particles born from then on.
    ParticleSettings settings;
    /// Whether the node removes itself once it has stopped emitting and its last particle is gone.
    bool removeWhenDone = false;

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;

private:
    struct Particle;

    void advance(float seconds);
    void emit();

    PictureRef picture_;
    std::vector<Particle> particles_;
    float age_ = 0;
    float owed_ = 0;
};

}  // namespace engine

/*
 * Simulates and draws particles, with settings read from a property list or taken from a preset. A
 * timer calls advance, which moves the living particles, drops those past their life and then
 * emits new ones, whose values are picked from the settings at birth. Drawing blends between start
 * and end values by the share of life spent. Particle positions count from the emitter, so drawing
 * corrects for its movement unless the particles are grouped.
 */
#include "engine/particles.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "engine/canvas.h"
#include "engine/property_list.h"

namespace engine {

struct ParticleSystem::Particle {
    Point birthplace;  // Of the emitter, in its parent.
    Point position;
    Point velocity;
    float radialAcceleration;
    float tangentialAcceleration;
    float startSize;
    float endSize;
    float spin;
    ColorF startColor;
    ColorF endColor;
    float life;
    float age = 0;
};

namespace {

/// Decoration has chance of its own, so that it never changes the course of a game.
float vary(float value, float variance) {
    static std::minstd_rand chance;
    // The spread is even on both sides: 26 with a variance of 9 gives 17 to 35. Without variance
    // no random number is used up.
    return variance == 0 ? value : value + variance * std::uniform_real_distribution<float>(-1, 1)(chance);
}

float pick(Varied<float> varied) {
    return vary(varied.value, varied.variance);
}

Point pick(Varied<Point> varied) {
    return {vary(varied.value.x, varied.variance.x), vary(varied.value.y, varied.variance.y)};
}

ColorF pick(const Varied<ColorF>& varied) {
    const auto channel = [&](float ColorF::*member) {
        // Clamped after varying: 0.85 with a variance of 0.3 reaches up to 1.15, which counts as
        // 1.
        return std::clamp(vary(varied.value.*member, varied.variance.*member), 0.0f, 1.0f);
    };
    return {channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), channel(&ColorF::a)};
}

std::istream& operator>>(std::istream& in, Point& point) {
    return in >> point.x >> point.y;
}

std::istream& operator>>(std::istream& in, ColorF& color) {
    return in >> color.r >> color.g >> color.b >> color.a;
}

/// Fills in the values that a particle file has, and leaves the others.
class SettingsReader {
public:
    explicit SettingsReader(std::string_view file) : entries_(loadPropertyList(file, document_)) {}

    template <class T>
    void read(const std::string& key, T& value) {
        std::istringstream text(entries_[key].child_value());
        if (entries_[key]) text >> value;
    }
    template <class T>
    void read(const std::string& key, Varied<T>& varied) {
        read(key, varied.value);
        read(key + "Variance", varied.variance);
    }
    void read(const std::string& key, bool& value) {
        // An element named true carries no text, so its name supplies the default; where there is
        // text, the text decides.
        if (const pugi::xml_node node = entries_[key])
            value = node.text().as_bool(std::string_view(node.name()) == "true");
    }

private:
    // Declared before entries_, since it must exist when entries_ is filled and its nodes point
    // into this document.
    pugi::xml_document document_;
    NameMap<pugi::xml_node> entries_;
};

}  // namespace

ParticleSettings ParticleSettings::load(std::string_view file) {
    ParticleSettings settings;
    SettingsReader reader(file);
    reader.read("picture", settings.picture);
    reader.read("additive", settings.additive);
    reader.read("grouped", settings.grouped);
    reader.read("count", settings.count);
    reader.read("duration", settings.duration);
    reader.read("emissionRate", settings.emissionRate);
    reader.read("life", settings.life);
    reader.read("position", settings.position);
    reader.read("angle", settings.angle);
    reader.read("speed", settings.speed);
    reader.read("gravity", settings.gravity);
    reader.read("radialAcceleration", settings.radialAcceleration);
    reader.read("tangentialAcceleration", settings.tangentialAcceleration);
    reader.read("startSize", settings.startSize);
    reader.read("endSize", settings.endSize);
    reader.read("spin", settings.spin);
    reader.read("startColor", settings.startColor);
    reader.read("endColor", settings.endColor);
    return settings;
}

ParticleSettings ParticleSettings::flower(std::string_view picture) {
    // At 180 degrees either way particles leave in all directions; the negative radial
    // acceleration then pulls them back while the tangential one bends their paths sideways.
    return {.picture = std::string(picture),
            .count = 160,
            .life = {2.6f, 0.7f},
            .angle = {0, 180},
            .speed = {72, 22},
            .radialAcceleration = {-48},
            .tangentialAcceleration = {22},
            .startSize = {26, 9},
            .endSize = {14, 4},
            .spin = {0, 160},
            .startColor = {{0.85f, 0.7f, 0.55f, 1}, {0.3f, 0.35f, 0.45f, 0}},
            .endColor = {{0.6f, 0.3f, 0.5f, 0}}};
}

ParticleSettings ParticleSettings::sun(std::string_view picture) {
    return {.picture = std::string(picture),
            .count = 70,
            .life = {0.7f, 0.25f},
            .angle = {0, 180},
            .speed = {26, 10},
            .startSize = {34, 8},
            .startColor = {{1, 0.42f, 0.14f, 0.85f}, {0, 0.1f, 0.05f, 0}},
            .endColor = {{0.7f, 0.1f, 0.02f, 0}}};
}

ParticleSettings ParticleSettings::galaxy(std::string_view picture) {
    return {.picture = std::string(picture),
            .count = 130,
            .life = {2.4f, 0.6f},
            .angle = {0, 180},
            .speed = {55, 15},
            .radialAcceleration = {-70},
            .tangentialAcceleration = {65},
            .startSize = {34, 10},
            .startColor = {{0.25f, 0.5f, 1, 0.8f}, {0.12f, 0.15f, 0, 0}},
            .endColor = {{0.3f, 0.15f, 0.7f, 0}}};
}

ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {
    if (!settings.picture.empty()) picture_ = picture(settings.picture);
    schedule("particles", [this](float seconds) { advance(seconds); });
}

// Defined here because Particle is complete only from its definition above.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::advance(float seconds) {
    for (Particle& particle : particles_) {
        const float distance = particle.position.length();
        // At the very centre there is no outward direction, so only gravity acts there.
        const Point outwards = distance > 0 ? particle.position / distance : Point{};
        const Point acceleration = settings.gravity + outwards * particle.radialAcceleration +
                                   Point{-outwards.y, outwards.x} * particle.tangentialAcceleration;
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Survivors are younger than their life, which keeps the share of life in draw below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // A negative duration emits without end. The age before this step counts, so a step that
    // crosses the duration still emits for its full length.
    const bool emitting = settings.duration < 0 || age_ < settings.duration;
    age_ += seconds;
    if (emitting) {
        // Replaces particles about as fast as they die: 160 of them living 2.6 seconds need about
        // 61.5 a second. The lower bound avoids dividing by zero.
        const float steadyRate = static_cast<float>(settings.count) / std::max(settings.life.value, 0.01f);
        owed_ += (settings.emissionRate > 0 ? settings.emissionRate : steadyRate) * seconds;
        // Fractions carry over: at 61.5 a second a step of 1/60 second adds about 1.03, so one is
        // emitted and 0.03 stays owed.
        for (; owed_ >= 1 && std::ssize(particles_) < settings.count; --owed_) emit();
        // While the system is full the debt would pile up and burst out later, so at most one
        // particle stays owed.
        owed_ = std::min(owed_, 1.0f);
    } else if (removeWhenDone && particles_.empty()) {
        // Allowed from within the node's own timer, as a removed node lives until the frame ends.
        removeFromParent();
    }
}

void ParticleSystem::emit() {
    const float angle = toRadians(pick(settings.angle));
    // Picked ahead of the rest because a negative endSize reuses it, so the particle keeps its
    // size.
    const float startSize = std::max(0.0f, pick(settings.startSize));
    particles_.push_back({.birthplace = position(),
                          .position = pick(settings.position),
                          .velocity = Point{std::cos(angle), std::sin(angle)} * pick(settings.speed),
                          .radialAcceleration = pick(settings.radialAcceleration),
                          .tangentialAcceleration = pick(settings.tangentialAcceleration),
                          .startSize = startSize,
                          .endSize = settings.endSize.value < 0 ? startSize : std::max(0.0f, pick(settings.endSize)),
                          .spin = pick(settings.spin),
                          .startColor = pick(settings.startColor),
                          .endColor = pick(settings.endColor),
                          .life = std::max(0.01f, pick(settings.life))});
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toScreen) {
    if (!picture_) return;
    const Transform fromParent = toParentTransform().inverse();
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const auto channel = [&](float ColorF::*member) {
            return static_cast<int>(255 * (particle.startColor.*member * (1 - t) + particle.endColor.*member * t));
        };
        const Paint paint{{channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b)},
                          channel(&ColorF::a) * opacity() / kOpaque,
                          settings.additive ? Blend::Additive : Blend::Normal};
        const float turn = toRadians(particle.spin * particle.age);
        // Its length is the size of the particle: going from 26 to 14, it is 20 at half its life.
        const Point across =
            Point{std::cos(turn), -std::sin(turn)} * (particle.startSize * (1 - t) + particle.endSize * t);
        // Ungrouped particles stay where they were born when the emitter moves: born at x 100 with
        // the emitter now at 130, they shift by -30, turned from the parent's into the emitter's
        // coordinates.
        const Point trail = settings.grouped ? Point{} : fromParent.turn(particle.birthplace - position());
        const Transform toEmitter{across, {-across.y, across.x}, particle.position + trail};
        canvas.draw(*picture_, {-0.5, -0.5, 1, 1}, toScreen * toEmitter, paint);
    }
}

}  // namespace engine

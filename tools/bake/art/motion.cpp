/*
 * Parses the tracks of a motion and applies them to a drawing at a pose's moment. changeAt()
 * reduces each kind of move to a translation, rotation, scale, skew, opacity or visibility, and
 * apply() writes that into the attributes of the matching groups. The drawing is changed in place
 * and transforms are appended to those already there, so striking a pose twice moves the groups
 * twice.
 */
#include "bake/art/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/art/svg.h"

namespace bake {
namespace {

constexpr std::string_view kWaves = "bob sway hop squash pulse swing lean spin fade";
constexpr std::string_view kKeyframed = "translate rotate scale skew opacity";
constexpr double kUsualBlink = 0.7;
constexpr double kShutEye = 0.12;
// Marks a keyframe that names no moment until placeKeyframes() gives it one.
constexpr double kUnplaced = -1;

Keyframe readKeyframe(const std::string& word) {
    const auto [value, moment] = cut(word, "@");
    const auto [x, y] = cut(value, ",");
    return {moment.empty() ? kUnplaced : toNumber(moment), toNumber(x), toNumber(y.empty() ? x : y)};
}

/// Spaces the keyframes that name no moment evenly between those that do.
void placeKeyframes(std::vector<Keyframe>& keys) {
    // The list must not be empty. Fixing both ends lets the search below stop in time; a lone
    // keyframe lands on 0.
    if (keys.front().moment == kUnplaced) keys.front().moment = 0;
    if (keys.back().moment == kUnplaced) keys.back().moment = 1;
    for (size_t i = 1; i < keys.size(); ++i) {
        size_t next = i;
        while (keys[next].moment == kUnplaced) ++next;
        // Four keyframes without moments land on 0, 1/3, 2/3 and 1: the second goes a third of the
        // way to the last, the third half of what remains. One that has a moment is its own
        // `next`, gets the share 1 and keeps it.
        keys[i].moment = std::lerp(keys[i - 1].moment, keys[next].moment, 1.0 / static_cast<double>(next - i + 1));
        if (keys[i].moment < keys[i - 1].moment) throw Fault("the keyframes are out of order");
    }
}

Keyframe interpolate(const Track& track, double moment) {
    // Finds the first keyframe strictly after the moment, so the division below is never by zero,
    // even if two keyframes share a moment. Before the first and after the last, their values
    // hold.
    const auto next = std::ranges::upper_bound(track.values, moment, {}, &Keyframe::moment);
    if (next == track.values.begin()) return *next;
    const Keyframe& last = *std::prev(next);
    if (next == track.values.end()) return last;
    double share = (moment - last.moment) / (next->moment - last.moment);
    // Eases in and out: a quarter of the way in time is about 0.16 of the way in value.
    if (!track.linear) share = share * share * (3 - 2 * share);
    return {moment, std::lerp(last.x, next->x, share), std::lerp(last.y, next->y, share)};
}

/// A track's effect at one moment, as one of the keyframed moves or "visible".
struct Change {
    std::string_view move;
    double x = 0;
    double y = 0;
};

Change changeAt(const Track& track, const Pose& pose) {
    const std::string& move = track.move;
    const double progress = pose.moment * track.cycles + track.phase;
    // Wraps progress into 0 to 1, also for a negative phase. An exact 1 is kept for a motion
    // played once, whose last frame would otherwise jump back to the start.
    const double moment = progress == 1 && !pose.motion->loops ? 1 : progress - std::floor(progress);
    if (isAmong(move, kKeyframed)) {
        const Keyframe value = interpolate(track, moment);
        return {move, value.x, value.y};
    }
    const double amount = track.values[0].x;
    const double wave = amount * std::sin(2 * std::numbers::pi * moment);
    const double arch = std::sin(std::numbers::pi * moment);
    if (move == "bob") return {"translate", 0, -wave};
    if (move == "sway") return {"translate", wave, 0};
    // Half a sine wave, so a positive amount goes up and comes back without dipping below the
    // start. It is negated because y grows downwards.
    if (move == "hop") return {"translate", 0, -amount * arch};
    if (move == "squash") return {"scale", 1 + wave, 1 - wave};
    if (move == "pulse") return {"scale", 1 + wave, 1 + wave};
    if (move == "swing") return {"rotate", wave};
    if (move == "lean") return {"skew", wave};
    // Uses progress before wrapping, so the turn keeps growing from one cycle to the next.
    if (move == "spin") return {"rotate", amount * progress};
    // Goes from 1 to the amount at half time and back: with 0.2 it is 0.6 at a quarter and 0.2 at
    // a half.
    if (move == "fade") return {"opacity", std::lerp(1, amount, arch * arch)};
    if (move == "visible") return {move, amount <= moment && moment <= track.values[1].x ? 1.0 : 0.0};

    // The eye is shut for one frame's length, centred on the amount. With ten looping frames and
    // 0.7 that is from 0.65 up to 0.75, which catches the frame at 0.7 and neither neighbour.
    const double sinceBlink = moment - amount + pose.frameLength / 2;
    return {"scale", 1, sinceBlink >= 0 && sinceBlink < pose.frameLength ? kShutEye : 1};
}

// Strength scales the distance from rest, which is 1 for a scale: 1.2 at strength 0.5 becomes 1.1.
// The other moves rest at 0 and are simply multiplied.
std::string transformFor(Change change, double strength) {
    // A matrix that cannot be inverted is an error to the renderer.
    const auto factor = [&](double value) { return value == 0 ? 1e-3 : std::lerp(1, value, strength); };
    if (change.move == "scale") return fmt::format("scale({:.4f} {:.4f})", factor(change.x), factor(change.y));
    if (change.move == "rotate") return fmt::format("rotate({:.3f})", change.x * strength);
    if (change.move == "skew") return fmt::format("skewX({:.3f})", -change.x * strength);
    return fmt::format("translate({:.3f} {:.3f})", change.x * strength, change.y * strength);
}

void apply(Change change, const Track& track, double strength, pugi::xml_node group) {
    // Visibility is either on or off, so strength has no say in it.
    if (change.move == "visible") return set(group, "display", change.x > 0 ? "inline" : "none");
    if (change.move == "opacity") {
        // Multiplies what is there, so several tracks on one group combine: 0.5 and 0.5 make 0.25.
        const double opacity = group.attribute("opacity").as_double(1) * std::lerp(1, change.x, strength);
        return set(group, "opacity", fmt::format("{:.3f}", opacity));
    }
    const auto [x, y] = track.pivot.value_or(toPair(group.attribute("data-pivot").as_string("0 0")));
    // Read from right to left: the pivot goes to the origin, the change acts, and the pivot goes
    // back, so it stays in place while the group turns or scales around it.
    appendTransform(group, fmt::format("translate({:g} {:g}) {} translate({:g} {:g})", x, y,
                                       transformFor(change, strength), -x, -y));
}

/// Only the outermost of nested namesakes, which would otherwise move twice.
void findGroups(pugi::xml_node element, const std::string& name, std::vector<pugi::xml_node>& found) {
    if (isCalled(element, name)) return found.push_back(element);
    for (pugi::xml_node child : element) findGroups(child, name, found);
}

}  // namespace

Track::Track(const Words& words) {
    if (words.size() < 2) throw Fault("a track needs a group and a move");
    group = words[0];
    move = words[1];
    for (const std::string& word : Words(words.begin() + 2, words.end())) {
        const auto [option, value] = cut(word, "=");
        if (option == "pivot") {
            pivot = toPair(value);
        } else if (option == "phase") {
            phase = toNumber(value);
        } else if (option == "cycles") {
            cycles = toNumber(value);
        } else if (option == "linear") {
            linear = true;
        } else {
            // Whatever is not an option counts as a keyframe or value.
            values.push_back(readKeyframe(word));
        }
    }
    if (move == "blink" && values.empty()) values.push_back({.x = kUsualBlink});

    if (isAmong(move, kKeyframed)) {
        if (values.empty()) throw Fault("'{}' needs keyframes", move);
        placeKeyframes(values);
    } else if (!isAmong(move, kWaves) && !isAmong(move, "blink visible")) {
        throw Fault("unknown move '{}'", move);
    } else if (const size_t expected = move == "visible" ? 2 : 1; values.size() != expected) {
        throw Fault("'{}' takes {} value(s)", move, expected);
    }
}

void strike(const Pose& pose, pugi::xml_node whole) {
    // Later transforms act first. Shifting last keeps a step's direction whatever the group's turn and scale.
    std::vector<std::pair<Change, const Track*>> changes;
    for (const Track& track : pose.motion->tracks) changes.emplace_back(changeAt(track, pose), &track);
    // Moves the translations to the front without otherwise changing the order of the tracks.
    std::stable_partition(changes.begin(), changes.end(),
                          [](const auto& change) { return change.first.move == "translate"; });

    bool moved = false;
    for (const auto& [change, track] : changes) {
        std::vector<pugi::xml_node> groups;
        findGroups(whole, track->group, groups);
        for (pugi::xml_node group : groups) apply(change, *track, pose.strength, group);
        // One track that finds a group is enough; the motion fails when none of them does.
        moved |= !groups.empty();
    }
    if (!moved) throw Fault("the drawing has none of the groups of '{}'", cut(pose.motion->text, "\n").first);
}

}  // namespace bake

/*
 * Turns the .art manifests into frames, pictures and motions. Files are split into sections;
 * motion sections are read at once, the others after all files, because a frame may play a motion
 * from any manifest. Each line of a frame section grows into one frame or a numbered family, whose
 * options set the look and whose poses point into the table of motions. Faults are caught for a
 * line or a section at a time, so one bad line does not hide the next.
 */
#include "bake/art/manifest.h"

#include <fmt/printf.h>

#include <algorithm>
#include <utility>

namespace bake {
namespace {

/// A heading and the lines below it.
struct Section {
    Line heading;
    std::vector<Line> lines;
};

// The numbers of a family of frames. The step is negative when counting down, and the defaults
// describe a single frame.
struct Range {
    int first = 0;
    int step = 1;
    int count = 1;
};

std::vector<Section> readSections(const Path& file) {
    std::vector<Section> sections;
    for (const Line& line : readLines(file)) {
        // The first line opens a section whatever it says, so back() has something to return
        // below. A wrong heading is refused later, in destinationOf().
        if (sections.empty() || isAmong(line.words()[0], "sheet pictures fonts motion")) {
            sections.push_back({line});
        } else {
            sections.back().lines.push_back(line);
        }
    }
    return sections;
}

Range readRange(const std::string& text) {
    const auto [span, stride] = cut(text, "/");
    const auto [from, to] = cut(span, "..");
    const int first = toInteger(from);
    const int last = toInteger(to);
    const int step = stride.empty() ? 1 : toInteger(stride);
    if (step < 1) throw Fault("the step of '{}' is below 1", text);
    // "1..10/4" gives 1, 5, 9: the count is 9 / 4 + 1 = 3, and the end is left out when the step
    // misses it. "5..1/2" counts down through 5, 3, 1.
    return {first, last < first ? -step : step, std::abs(last - first) / step + 1};
}

/// Puts `number` in place of each %d or %02d.
std::string numbered(std::string text, int number) {
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        const size_t end = text.find_first_not_of("0123456789", at + 1);
        // A percent sign that does not start such a pattern stays as it is. With the number 7,
        // "wing%02d" becomes "wing07".
        if (end == std::string::npos || text[end] != 'd') continue;
        text.replace(at, end + 1 - at, fmt::sprintf(text.substr(at, end + 1 - at), number));
    }
    return text;
}

/// The value of the last option of that name.
std::optional<std::string> valueOf(const Words& options, std::string_view name) {
    std::optional<std::string> found;
    for (const std::string& option : options) {
        if (const auto [key, value] = cut(option, "="); key == name) found = value;
    }
    return found;
}

// Options are applied in order: a later size, scale, pin or trim replaces an earlier one, while
// settings and shown or hidden names add up.
void applyOption(Frame& frame, const std::string& option) {
    const auto [key, value] = cut(option, "=");
    Variation& variation = frame.look.variation;
    if (key.starts_with("--")) {
        variation.settings.emplace_back(key.substr(2), value);
    } else if (key == "show" || key == "hide") {
        std::ranges::copy(split(value, ","), std::back_inserter(key == "show" ? variation.shown : variation.hidden));
    } else if (key == "size") {
        frame.look.size = toPair(value);
    } else if (key == "scale") {
        frame.look.scale = toNumber(value);
    } else if (key == "stretch" || key == "flip") {
        (key == "flip" ? frame.look.flip : frame.look.stretch) = true;
    } else if (key == "trim" || key == "notrim") {
        frame.trim = key == "trim";
    } else if (key == "pin") {
        frame.pin = toPair(value);
    } else if (!isAmong(key, "frames play at")) {
        throw Fault("unknown option '{}'", option);
    }
}

class Reader {
public:
    Reader(Plan& plan, Manifests& manifests) : plan(plan), manifests(manifests) {}

    void readMotion(const Section& section) {
        const Words heading = section.heading.words();
        const bool once = heading.size() == 3 && heading[2] == "once";
        if (heading.size() != 2 && !once) throw Fault("expected 'motion NAME' or 'motion NAME once'");
        Motion motion{.loops = !once, .text = section.heading.text};
        for (const Line& line : section.lines) {
            plan.attempt(line.place, [&] { motion.tracks.emplace_back(line.words()); });
            // The text takes in every line, even one whose track was refused. Its first line is
            // the heading, which strike() quotes in its message.
            motion.text += '\n' + line.text;
        }
        // Motions are kept by name and file, so different manifests may use the same name, but one
        // manifest may not use it twice.
        if (!manifests.motions[heading[1]].emplace(section.heading.place.file, motion).second) {
            throw Fault("there is already a motion '{}' in this file", heading[1]);
        }
    }

    void readFrames(const Section& section) {
        // Sections for the same sheet add to one list, even from different files.
        std::vector<Frame>& frames = destinationOf(section.heading.words());
        Words shared;
        for (const Line& line : section.lines) {
            Words words = line.words();
            if (words[0] == "with") {
                // Replaces the earlier shared options for the lines that follow in this section; a
                // bare "with" clears them.
                shared.assign(words.begin() + 1, words.end());
                continue;
            }
            plan.attempt(line.place, [&] {
                if (words.size() < 2) throw Fault("expected a name and a drawing");
                // Shared options go before the line's own, so that the line wins: after "with
                // scale=2", a line with "scale=3" is scaled by 3.
                words.insert(words.begin() + 2, shared.begin(), shared.end());
                readFamily(line.place, words, frames);
            });
        }
    }

private:
    std::vector<Frame>& destinationOf(const Words& heading) {
        if (heading == Words{"pictures"}) return manifests.pictures;
        if (heading == Words{"fonts"}) return manifests.fonts;
        if (heading.size() == 2 && heading[0] == "sheet") return manifests.sheets[heading[1]];
        throw Fault("expected 'sheet NAME', 'pictures', 'fonts' or 'motion NAME'");
    }

    void readFamily(const Place& place, const Words& words, std::vector<Frame>& frames) const {
        const std::optional<std::string> family = valueOf(words, "frames");
        const Range range = family ? readRange(*family) : Range();
        Words previous;
        for (int i = 0; i < range.count; ++i) {
            const int number = range.first + i * range.step;
            Words own;
            // Numbers are filled in for families alone; without "frames", percent signs are kept
            // as written.
            for (const std::string& word : words) own.push_back(family ? numbered(word, number) : word);

            Frame frame{.place = place, .name = own[0], .drawing = own[1], .trim = family.has_value()};
            // Without the name, which usually differs from frame to frame, the words can be
            // compared below. The drawing is now at 0 and the options start at 1.
            own.erase(own.begin());
            for (size_t option = 1; option < own.size(); ++option) applyOption(frame, own[option]);
            // A pin rules out trimming, whatever the order of the options.
            frame.trim &= !frame.pin;
            frame.poses = posesOf(own, place.file, i, range.count);
            // The exchange stores this frame's words and hands back those of the frame before. The
            // first frame meets an empty list and so never counts as the same picture.
            frame.samePicture = own == std::exchange(previous, own);
            frame.laterFrame = frame.samePicture && !frame.poses.empty();
            frames.push_back(std::move(frame));
        }
    }

    [[nodiscard]] std::vector<Pose> posesOf(const Words& options, const Path& manifest, int index, int count) const {
        const std::optional<std::string> at = valueOf(options, "at");
        std::vector<Pose> poses;
        for (const std::string& played : split(valueOf(options, "play").value_or(""), ",")) {
            const auto [name, strength] = cut(played, "*");
            const Motion& motion = findMotion(name, manifest);
            // A loop leaves out its end, which equals its start: four frames fall at 0, 0.25, 0.5
            // and 0.75. A motion played once reaches its end: 0, 1/3, 2/3 and 1. A single frame
            // divides by 1, not by 0.
            const double steps = motion.loops || count == 1 ? count : count - 1;
            // Points into the map of motions, whose entries keep their addresses; the map must
            // outlive the poses.
            poses.push_back({.motion = &motion,
                             .strength = strength.empty() ? 1 : toNumber(strength),
                             .moment = at ? toNumber(*at) : index / steps,
                             .frameLength = count > 1 ? 1 / steps : 0.01});
        }
        return poses;
    }

    /// The manifest's own, else the one from the nearest folder, else the shared one.
    [[nodiscard]] const Motion& findMotion(const std::string& name, const Path& manifest) const {
        const auto namesakes = manifests.motions.find(name);
        if (namesakes == manifests.motions.end()) throw Fault("there is no motion '{}'", name);
        return std::ranges::max_element(namesakes->second, {},
                                        [&](const auto& candidate) {
                                            const Path& file = candidate.first;
                                            const auto common =
                                                std::distance(file.begin(), std::ranges::mismatch(file, manifest).in1);
                                            // Ranks by the number of leading path components in
                                            // common, then prefers a folder called "shared". For
                                            // art/birds/owl.art, a motion in art/birds/all.art has
                                            // two in common and beats art/shared/all.art with one.
                                            // The manifest itself matches in full and wins over
                                            // all others.
                                            return std::pair(common, file.parent_path().filename() == "shared");
                                        })
            ->second;
    }

    Plan& plan;
    Manifests& manifests;
};

}  // namespace

Manifests::Manifests(Plan& plan) {
    Reader reader(plan, *this);
    // Frame sections wait here until the motions of all files are known.
    std::vector<Section> withFrames;
    for (const Path& file : plan.sources(".art")) {
        for (Section& section : readSections(file)) {
            if (section.heading.words()[0] == "motion") {
                plan.attempt(section.heading.place, [&] { reader.readMotion(section); });
            } else {
                withFrames.push_back(std::move(section));
            }
        }
    }
    for (const Section& section : withFrames) plan.attempt(section.heading.place, [&] { reader.readFrames(section); });
}

}  // namespace bake

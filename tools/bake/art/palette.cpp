/*
 * Reads named colours from a style sheet and finds a lighter or darker neighbour for a colour.
 * Tones of one hue are linked in pairs by their values, so callers ask with a colour and not with
 * its name. A colour without a link is blended towards a sunlight or shadow colour instead.
 */
#include "bake/art/palette.h"

#include <cmath>

namespace bake {
namespace {

constexpr const char* kTones[] = {"-light", "", "-shade", "-deep"};
constexpr const char* kSunlight = "#fffdf0";
constexpr const char* kShadow = "#35205e";

int channel(const std::string& colour, int index) {
    const bool isShort = colour.size() == 4;
    // A short colour doubles its digit: "#fa3" has ff, aa and 33, as "#ffaa33" does.
    return std::stoi(isShort ? std::string(2, colour[1 + index]) : colour.substr(1 + 2 * index, 2), nullptr, 16);
}

std::string blend(const std::string& from, const std::string& to, double share) {
    std::string mixed = "#";
    for (int i = 0; i < 3; ++i) {
        // Each channel is mixed by itself and rounded: white with a share of 0.2 of the shadow
        // gives #d7d2df.
        mixed += fmt::format("{:02x}", std::lround(std::lerp(channel(from, i), channel(to, i), share)));
    }
    return mixed;
}

}  // namespace

bool isHexColour(std::string_view text) {
    return (text.size() == 4 || text.size() == 7) && text[0] == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

Palette::Palette(const Path& styleSheet) {
    for (const std::string& declaration : split(readFile(styleSheet), ";{}\n")) {
        const auto [name, value] = cut(trimmed(declaration), ":");
        if (name.starts_with("--")) colours[name.substr(2)] = trimmed(value);
    }
    // Every name is tried as a hue; "red-shade" finds no "red-shade-light" and links nothing.
    for (const auto& [hue, plain] : colours) {
        for (size_t i = 1; i < std::size(kTones); ++i) {
            const auto light = colours.find(hue + kTones[i - 1]);
            const auto dark = colours.find(hue + kTones[i]);
            // Pairs are neighbours in kTones, so a missing tone breaks the chain: without
            // "red-shade", "red" and "red-deep" are not linked.
            if (light == colours.end() || dark == colours.end()) continue;
            darkerTones[light->second] = dark->second;
            lighterTones[dark->second] = light->second;
        }
    }
}

std::string Palette::lighter(const std::string& colour) const {
    // The lightest tone of a hue has no link upwards and is blended too.
    return lighterTones.contains(colour) ? lighterTones.at(colour) : blend(colour, kSunlight, 0.45);
}

std::string Palette::darker(const std::string& colour) const {
    return darkerTones.contains(colour) ? darkerTones.at(colour) : blend(colour, kShadow, 0.2);
}

}  // namespace bake

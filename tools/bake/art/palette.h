// The game's named colours, and the lighter and darker tones of any colour.
#pragma once

#include <map>
#include <string>

#include "bake/source.h"

namespace bake {

/// Values by name, without the leading dashes.
using Variables = std::map<std::string, std::string, std::less<>>;

[[nodiscard]] bool isHexColour(std::string_view text);

class Palette {
public:
    explicit Palette(const Path& styleSheet);

    /// The neighbouring tone of a palette colour; a fitting blend for any other hex colour.
    [[nodiscard]] std::string lighter(const std::string& colour) const;
    [[nodiscard]] std::string darker(const std::string& colour) const;

    Variables colours;

private:
    Variables lighterTones;
    Variables darkerTones;
};

}  // namespace bake

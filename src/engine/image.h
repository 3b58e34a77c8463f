// Pixels in main memory, on their way to a texture.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

struct SDL_Surface;

namespace engine {

/// Premultiplied ARGB, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::vector<std::uint32_t> pixels;

    /// Takes the surface over. Empty for null.
    static Image adopt(SDL_Surface* surface);
    /// Of a PNG or a JPEG; empty when it is damaged. Any thread.
    static Image decode(std::string_view bytes);
    /// The size that a PNG's or a JPEG's header states.
    static std::optional<Size> measure(std::string_view bytes);

    bool empty() const { return pixels.empty(); }
    /// The smallest rectangle around all that isn't transparent.
    Rect inkedArea() const;
    /// That area; where it reaches beyond the image, the nearest pixels are repeated.
    Image copy(Rect area) const;
    /// A pixel larger on every side.
    Image withClearBorder() const;
};

}  // namespace engine

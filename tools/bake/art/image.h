// Pixels in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "bake/source.h"

namespace bake {

struct Rectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] int right() const { return x + width; }
    [[nodiscard]] int bottom() const { return y + height; }
};

struct Image {
    Image() = default;
    /// All clear.
    Image(int width, int height);
    /// Renders an SVG document so that it fills this size.
    Image(int width, int height, std::string_view svg);

    /// The smallest rectangle around all that is not clear; one pixel for an empty image.
    [[nodiscard]] Rectangle inkedArea() const;
    [[nodiscard]] Image cropped(Rectangle area) const;
    void draw(const Image& other, int x, int y);
    /// As PNG or JPEG, by the extension.
    void save(const Path& file) const;

    bool operator==(const Image&) const = default;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  ///< premultiplied ARGB, row by row from the top
};

}  // namespace bake

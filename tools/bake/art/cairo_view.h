// Cairo's view of an image's own pixels. The image must outlive what is returned.
#pragma once

#include <cairo.h>

#include <memory>

#include "bake/art/image.h"

namespace bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Only to be read from; Cairo has no read-only surface.
inline Surface surfaceOf(const Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4),
            cairo_surface_destroy};
}

inline Pen penFor(Image& image) {
    return {cairo_create(surfaceOf(image).get()), cairo_destroy};
}

}  // namespace bake

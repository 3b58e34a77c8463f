/*
 * Holds pictures as 32-bit pixels that cairo and librsvg draw into through views of the same
 * buffer. The sized constructor checks the limits and clears the pixels, and the SVG constructor
 * and cropped() both build on it. Saving picks an encoder by the extension and turns its failure
 * into a Fault.
 */
#include "bake/art/image.h"

#include <librsvg/rsvg.h>
#include <stb/stb_image_write.h>

#include <memory>

#include "bake/art/cairo_view.h"

namespace bake {
namespace {

constexpr int kLargestSide = 16384;
constexpr int kJpegQuality = 90;

bool saveJpeg(const Image& image, const Path& file) {
    std::vector<uint8_t> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (const uint32_t pixel : image.pixels) {
        // Takes red, green and blue and drops alpha: 0x80402010 gives 40 20 10. As colours are
        // premultiplied, clear areas come out black.
        for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(pixel >> shift));
    }
    return stbi_write_jpg(file.c_str(), image.width, image.height, 3, rgb.data(), kJpegQuality) != 0;
}

bool savePng(const Image& image, const Path& file) {
    return cairo_surface_write_to_png(surfaceOf(image).get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

Image::Image(int width, int height) : width(width), height(height) {
    // Checked before the resize, where a negative side would turn into a huge size_t.
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw Fault("a picture cannot be {} x {}", width, height);
    }
    pixels.resize(static_cast<size_t>(width) * height);
}

Image::Image(int width, int height, std::string_view svg) : Image(width, height) {
    g_autoptr(GError) error = nullptr;
    // The stream borrows the text without copying it, so `svg` must last until rendering ends.
    g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), penFor(*this).get(), &viewport, &error)) {
        throw Fault("{}", error->message);
    }
}

Rectangle Image::inkedArea() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Right and bottom are exclusive, so a lone pixel at (3, 5) gives {3, 5, 1, 1}. An empty image
    // gets one pixel because cropped() could not build an Image without any.
    return right > left ? Rectangle{left, top, right - left, bottom - top} : Rectangle{0, 0, 1, 1};
}

Image Image::cropped(Rectangle area) const {
    Image part(area.width, area.height);
    // The negative offset brings the area's corner to (0, 0); whatever lies beyond the source
    // stays clear.
    part.draw(*this, -area.x, -area.y);
    return part;
}

void Image::draw(const Image& other, int x, int y) {
    const Pen pen = penFor(*this);
    cairo_set_source_surface(pen.get(), surfaceOf(other).get(), x, y);
    cairo_paint(pen.get());
}

void Image::save(const Path& file) const {
    const bool saved = file.extension() == ".jpg" ? saveJpeg(*this, file) : savePng(*this, file);
    if (!saved) throw Fault("cannot write {}", file.string());
}

}  // namespace bake

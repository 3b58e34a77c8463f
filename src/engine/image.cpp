/*
 * Turns PNG and JPEG bytes or SDL surfaces into premultiplied pixels, and trims, cuts and pads the
 * result. Decoding first reads the size from the header and picks the decoder by the same
 * signature, then hands the surface to the conversion, which also frees it. Failures on the way
 * come out as an empty image. The other operations return new images or rectangles and leave their
 * source as it was.
 */
#include "engine/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Reads the first byte as the highest: 0x03 0xC0 gives 960. A range that runs over the end is cut
// short, but an offset beyond the end throws, so callers check the length first.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::uint32_t premultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0xFF) return argb;
    // Whatever colour hides under zero alpha is dropped, so clear pixels are exactly 0, which
    // inkedArea() tests for.
    if (alpha == 0) return 0;
    // Rounds down: a channel of 200 at alpha 128 becomes 25600 / 255, which is 100.
    const auto channel = [&](int shift) { return (argb >> shift & 0xFF) * alpha / 0xFF << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
}

/// Walks the markers up to the frame header, as the decoder reads them: whatever comes before the 0xFF of a marker,
/// fill bytes included, is skipped, and so is a stuffed zero. Nothing when a scan or the end comes first.
std::optional<Size> measureJpeg(std::string_view bytes) {
    constexpr unsigned char kStuffed = 0x00;
    constexpr unsigned char kTemporary = 0x01;
    constexpr unsigned char kFirstRestart = 0xD0;
    constexpr unsigned char kLastRestart = 0xD7;
    constexpr unsigned char kStartOfScan = 0xDA;
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    // Of the markers from 0xC0 to 0xCF, these three are no frame headers.
    const auto isFrame = [](unsigned char marker) {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    };

    std::size_t at = 2;
    while (true) {
        while (at < bytes.size() && byteAt(at) != 0xFF) ++at;
        while (at < bytes.size() && byteAt(at) == 0xFF) ++at;
        // What must still follow is the marker byte and the two bytes of its length.
        if (at + 3 > bytes.size()) return std::nullopt;
        const unsigned char marker = byteAt(at++);
        // These carry no length, so the search goes on right behind them.
        if (marker == kStuffed || marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart)) continue;
        if (marker > kLastRestart && marker <= kStartOfScan) return std::nullopt;
        if (isFrame(marker)) {
            // From here come two bytes of length, one of precision, two of height and two of
            // width. Height is first, so 0x0280 then 0x03C0 means 960 by 640.
            if (at + 7 > bytes.size()) return std::nullopt;
            return Size{bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 3, 2)};
        }
        // The length includes its own two bytes. The minimum of 2 steps past them even if the file
        // says 0; a length beyond the end is caught by the check above.
        at += std::max<std::uint32_t>(bigEndian(bytes, at, 2), 2);
    }
}

}  // namespace

Image Image::adopt(SDL_Surface* surface) {
    const Surface original(surface, SDL_FreeSurface);
    if (!original) return {};
    // Indexed and colour-keyed pixels have no alpha of their own to copy, so they go through a
    // full conversion first. If that fails, the null surface gives an empty image.
    if (surface->format->palette || SDL_HasColorKey(surface)) {
        return adopt(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    }

    // Read from the source format, because the converted pixels have an alpha byte in either case.
    Image image{surface->w, surface->h, surface->format->Amask == 0};
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
    if (!image.opaque) std::ranges::transform(image.pixels, image.pixels.begin(), premultiplied);
    return image;
}

Image Image::decode(std::string_view bytes) {
    if (!measure(bytes)) return {};
    // Only the decoder of what was measured: others could find a picture of another size in the same bytes.
    SDL_RWops* const file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Image image = adopt(isPng(bytes) ? IMG_LoadPNG_RW(file) : IMG_LoadJPG_RW(file));
    // SDL_image's loaders for a single format leave the stream open.
    SDL_RWclose(file);
    return image;
}

std::optional<Size> Image::measure(std::string_view bytes) {
    // The signature takes 8 bytes, and the first chunk's length and type 8 more, so the width is
    // at 16 and the height at 20.
    if (isPng(bytes) && bytes.size() >= 24) return Size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.starts_with("\xFF\xD8")) return measureJpeg(bytes);
    return std::nullopt;
}

Rect Image::inkedArea() const {
    // Starts inside out, so that the first inked pixel sets all four edges. If none is found, the
    // extents come out negative, which Rect::empty() reports as empty.
    int left = width, top = height, right = 0, bottom = 0;
    auto pixel = pixels.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (*pixel++ == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Here y counts rows down from the top, as copy() expects it.
    return {left, top, right - left, bottom - top};
}

Image Image::copy(Rect area) const {
    const auto left = static_cast<int>(area.x);
    const auto top = static_cast<int>(area.y);
    Image part{static_cast<int>(area.width), static_cast<int>(area.height), opaque};
    // The columns that really exist. For an image 4 wide and an area from -2 with width 8, they
    // are 0 to 4, with two repeated pixels on either side. The area must at least touch the image
    // sideways, or `first` would pass `end`.
    const int first = std::max(left, 0);
    const int end = std::min(left + part.width, width);

    part.pixels.reserve(static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height));
    for (int y = top; y < top + part.height; ++y) {
        // Rows above the image repeat its first row, and rows below it the last.
        const auto row = pixels.begin() + std::ptrdiff_t{std::clamp(y, 0, height - 1)} * width;
        part.pixels.insert(part.pixels.end(), static_cast<std::size_t>(first - left), row[0]);
        part.pixels.insert(part.pixels.end(), row + first, row + end);
        part.pixels.insert(part.pixels.end(), static_cast<std::size_t>(left + part.width - end), row[width - 1]);
    }
    return part;
}

Image Image::withClearBorder() const {
    Image bordered{width + 2, height + 2};
    // New pixels are 0 and thus clear, which is also why `opaque` stays false here.
    bordered.pixels.resize(static_cast<std::size_t>(bordered.width) * static_cast<std::size_t>(bordered.height));
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        // One row down and one column in: the first pixel of a 2 by 2 image lands at index 5 of
        // the 4 by 4 one.
        std::copy_n(pixels.begin() + y * width, width, bordered.pixels.begin() + (y + 1) * bordered.width + 1);
    }
    return bordered;
}

}  // namespace engine

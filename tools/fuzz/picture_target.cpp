// The pictures that the server sends: popups and players' faces.
#include <SDL_image.h>

#include <array>
#include <memory>

#include "engine/image.h"
#include "fuzz/targets.h"

namespace fuzz {
namespace {

/// Larger ones are refused by the game too, but decoding them would slow the fuzzer down.
constexpr float kLargestSide = 256;

/// A small picture with some colours in it, as the usual libraries write it.
std::string sample(bool asJpeg) {
    constexpr int kSide = 16;
    constexpr int kQuality = 90;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    mustHold(surface != nullptr, "a surface is made");
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int i = 0; i < kSide * kSide; ++i) pixels[i] = 0x80000000u | static_cast<std::uint32_t>(i * 0x010305);
    std::array<char, 1 << 16> buffer{};
    SDL_RWops* const file = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const int failed =
        asJpeg ? IMG_SaveJPG_RW(surface.get(), file, 0, kQuality) : IMG_SavePNG_RW(surface.get(), file, 0);
    mustHold(failed == 0, "a sample picture is written");
    const auto size = static_cast<std::size_t>(SDL_RWtell(file));
    SDL_RWclose(file);
    return {buffer.data(), size};
}

/// Whatever is decoded has the size that the game measured before it let the decoder at it.
bool readPicture(std::string_view bytes) {
    const std::optional<engine::Size> size = engine::Image::measure(bytes);
    if (!size || size->width > kLargestSide || size->height > kLargestSide) return false;
    const engine::Image image = engine::Image::decode(bytes);
    mustHold(image.empty() || engine::Size(image.width, image.height) == *size,
             "a picture has the size that its header states");
    return !image.empty();
}

}  // namespace

Target pictureTarget() {
    return {"picture", readPicture, {sample(false), sample(true)}};
}

}  // namespace fuzz

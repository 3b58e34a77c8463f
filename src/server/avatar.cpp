/*
 * Draws a 96 by 96 picture that depends on nothing but the id. drawAvatar folds the bytes of the
 * id into one number, asks colorAt for each pixel in turn and has the pixels encoded as a PNG in
 * memory. colorAt takes hues, ear spacing and eye size from that number and paints its shapes from
 * back to front, so the order of the paint calls decides what covers what.
 */
#include "server/avatar.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace server {
namespace {

constexpr int kSide = 96;

using Rgb = std::array<float, 3>;

struct Hue {
    Rgb light;
    Rgb plain;
    Rgb shade;
};

constexpr Rgb kInk{59, 34, 38};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlush{255, 143, 156};
constexpr Hue kHues[] = {
    {{255, 157, 122}, {245, 82, 59}, {196, 48, 46}},    {{255, 203, 125}, {249, 148, 51}, {210, 101, 36}},
    {{255, 246, 174}, {255, 220, 62}, {239, 171, 34}},  {{198, 240, 125}, {120, 200, 64}, {69, 154, 60}},
    {{211, 248, 255}, {98, 213, 242}, {52, 159, 214}},  {{220, 174, 250}, {169, 102, 221}, {120, 65, 176}},
    {{255, 208, 224}, {255, 131, 179}, {217, 82, 143}},
};

/// Shapes are distances from their edge, negative inside, so that edges come out smooth.
Rgb colorAt(float x, float y, std::uint32_t looks) {
    const auto disc = [&](float centerX, float centerY, float radius) {
        return std::hypot(x - centerX, y - centerY) - radius;
    };
    const Hue& hue = kHues[looks % std::size(kHues)];
    // The offset is 2 to 5 in a ring of seven, so the ground never gets the body's hue or a
    // neighbouring one. For looks = 10 the body is hue 3 and the ground (3 + 2 + 1) % 7 = 6.
    const Hue& ground = kHues[(looks % std::size(kHues) + 2 + looks / 8 % 4) % std::size(kHues)];
    const float ears = 12 + static_cast<float>(looks / 32 % 4) * 4;
    const float eye = 5 + static_cast<float>(looks / 128 % 3);

    Rgb color = ground.plain;
    const auto paint = [&](float distance, const Rgb& with) {
        // A pixel exactly on the edge is half covered; half a pixel further in it is fully
        // covered, half a pixel further out not at all.
        const float cover = std::clamp(0.5f - distance, 0.0f, 1.0f);
        for (std::size_t i = 0; i < color.size(); ++i) color[i] += (with[i] - color[i]) * cover;
    };
    // The smallest distance joins the head and both ears into one shape.
    const float body =
        std::min({disc(48, 56, 32), disc(48 - ears, 22 + ears / 4, 10), disc(48 + ears, 22 + ears / 4, 10)});
    paint(disc(48, 48, 46), ground.light);
    // Subtracting 3 widens the shape by three pixels. Painted before the body, it stays visible as
    // an outline.
    paint(body - 3, kInk);
    paint(body, hue.shade);
    // The larger distance keeps only what lies in both shapes, so the shade remains visible along
    // the lower right.
    paint(std::max(body, disc(42, 44, 38)), hue.plain);
    paint(disc(33, 40, 5), hue.light);
    for (const float side : {-1.0f, 1.0f}) {
        paint(disc(48 + side * 21, 65, 4.5f), kBlush);
        paint(disc(48 + side * 12, 55, eye), kInk);
        paint(disc(46 + side * 12, 53, 2), kWhite);
    }
    // The absolute value turns the disc into a ring 2.4 wide, and 66 - y cuts away its upper part,
    // which leaves a smile.
    paint(std::max(std::abs(disc(48, 64, 6)) - 1.2f, 66 - y), kInk);
    return color;
}

}  // namespace

std::string drawAvatar(const std::string& id) {
    std::uint32_t looks = 0;
    // The product wraps at 32 bits by design of unsigned arithmetic. Any change to this formula
    // gives existing ids another picture.
    for (const char c : id) looks = (looks + static_cast<unsigned char>(c)) * 2654435761U % 1'000'003;

    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            for (const float channel : colorAt(static_cast<float>(x), static_cast<float>(y), looks))
                pixels.push_back(static_cast<std::uint8_t>(channel));
        }
    }
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
    };
    stbi_write_png_to_func(append, &png, kSide, kSide, 3, pixels.data(), 0);
    return png;
}

}  // namespace server

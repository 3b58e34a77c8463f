// What the engine adds to the cost of drawing: a map and 500 moving, turning sprites, through the scene graph from
// twenty sheets, and through SDL alone from one texture. The first may take 1.25 times as long as the second.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "drive/temporary_folder.h"
#include "engine/canvas.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/runtime.h"

namespace {

using namespace engine;

// 500 sprites over 20 sheets make 25 for each. A sprite shows 100 of its sheet's 400 pixels a
// side.
constexpr int kSprites = 500;
constexpr int kSheets = 20;
constexpr int kSpriteSide = 100;
constexpr int kSheetSide = 400;
constexpr int kMapSide = 1200;
constexpr float kFrameSeconds = 1.0f / 60;

// One sprite in four, 125 of the 500. As 20 sheets are a multiple of four, a sheet's sprites are
// either all additive or all normal.
bool isAdditive(int sprite) {
    return sprite % 4 == 0;
}

// Depends on nothing but its arguments, so both benchmarks move their sprites alike. Sprite 0
// starts 260 above or below the centre, by the direction of y, and the factors 1.7 and 2.3 scatter
// the others.
Point positionOf(int sprite, float time) {
    const auto phase = static_cast<float>(sprite);
    return kScreenCenter + Point{420 * std::sin(phase * 1.7f + time), 260 * std::cos(phase * 2.3f + time)};
}

// In degrees: neighbours are 7 apart and each turns by 90 a second, so sprite 10 stands at 70 +
// 180 = 250 after two seconds.
float rotationOf(int sprite, float time) {
    return static_cast<float>(sprite) * 7 + time * 90;
}

// The third value is true when the pixel's top byte is 0xFF, as for the map and not for the
// sheets.
Image filled(int side, std::uint32_t pixel) {
    return {side, side, pixel >> 24 == 0xFF,
            std::vector(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), pixel)};
}

// The top byte is the alpha, and no colour byte exceeds it, as premultiplied blending needs.
Image sheetImage() {
    return filled(kSheetSide, 0x80402010);
}

Image mapImage() {
    return filled(kMapSide, 0xFF408040);
}

// Each call makes a texture of its own, which is what keeps the twenty sheets apart although their
// pixels are equal.
PictureRef pictureOf(const Image& image, int side) {
    return std::make_shared<Picture>(
        Picture{{}, std::make_shared<Texture>(image), {0, 0, side, side}, {}, {side, side}});
}

// Null on failure, with the benchmark already marked as skipped. A skipped benchmark never enters
// its loop, so only code that uses the display before the loop has to test for null.
std::unique_ptr<Display> openDisplay(benchmark::State& state) {
    std::string error;
    auto display = Display::open({.offscreen = true}, error);
    if (!display) state.SkipWithError(error.c_str());
    return display;
}

void sprites_engine(benchmark::State& state) {
    // Locals are destroyed in reverse order, so the runtime goes before its folder, and both
    // before the display.
    const auto display = openDisplay(state);
    const drive::TemporaryFolder folder;
    Runtime runtime({.writableDirectory = folder.path()});

    std::vector<PictureRef> sheets(kSheets);
    for (PictureRef& sheet : sheets) sheet = pictureOf(sheetImage(), kSpriteSide);
    const auto scene = make<Scene>();
    scene->add(make<Sprite>(pictureOf(mapImage(), kMapSide)), {.at = kScreenCenter});
    for (int i = 0; i < kSprites; ++i) {
        // Neighbouring sprites take different sheets, so a draw in the order of adding changes its
        // sheet at every sprite.
        auto* sprite = scene->add(make<Sprite>(sheets[static_cast<std::size_t>(i % kSheets)]));
        sprite->setBlend(isAdditive(i) ? Blend::Additive : Blend::Normal);
        sprite->schedule("move", [sprite, i, time = 0.0f](float seconds) mutable {
            time += seconds;
            sprite->setPosition(positionOf(i, time));
            sprite->setRotation(rotationOf(i, time));
            // A greater y gives a smaller z. It is set anew at every update, so the order by z
            // shifts as the sprites move.
            sprite->setZ(static_cast<int>(kScreen.height - sprite->y()));
        });
    }
    director().replaceScene(scene);

    for ([[maybe_unused]] auto iteration : state) {
        runtime.update(kFrameSeconds);
        runtime.draw(*display);
        display->finish();
    }
}

// Appends two triangles, six vertices, for one sprite.
void addQuad(std::vector<SDL_Vertex>& vertices, int sprite, float time) {
    const float turn = toRadians(rotationOf(sprite, time));
    // One side of the turned square, 100 long. The transform's second axis is the same vector
    // turned by a right angle.
    const Point across = Point{std::cos(turn), std::sin(turn)} * kSpriteSide;
    const Transform toPixels{across, {-across.y, across.x}, positionOf(sprite, time)};
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{0, 1}, Point{1, 0}, Point{1, 1}}) {
        // Taking half off each corner puts the square's middle at the origin, so that it turns
        // about its centre.
        const Point pixel = toPixels.apply(corner - Point{0.5, 0.5});
        // Texture coordinates run from 0 to 100 / 400 = 0.25, the sheet's first quarter each way.
        const Point texel = corner * kSpriteSide / kSheetSide;
        // Under the sheet's blend mode an alpha of 0 leaves what lies beneath undimmed and adds
        // the colour to it. So additive and normal sprites can share one draw call.
        vertices.push_back(
            {{pixel.x, pixel.y}, {255, 255, 255, isAdditive(sprite) ? Uint8{0} : Uint8{255}}, {texel.x, texel.y}});
    }
}

void sprites_floor(benchmark::State& state) {
    const auto display = openDisplay(state);
    if (!display) return;
    SDL_Renderer* renderer = display->canvas().renderer();
    Page map(renderer, {kMapSide, kMapSide}, Page::Use::Opaque);
    map.write({}, mapImage());
    SDL_SetTextureBlendMode(map.handle, SDL_BLENDMODE_NONE);
    Page sheet(renderer, {kSheetSide, kSheetSide}, Page::Use::Single);
    sheet.write({}, sheetImage());
    // Premultiplied blending: the source is added as it is, and the target is dimmed by the
    // source's alpha.
    SDL_SetTextureBlendMode(
        sheet.handle,
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));

    // Centres the map on (480, 320), as -120 + 600 = 480 and -280 + 600 = 320.
    const SDL_Rect mapArea{-120, -280, kMapSide, kMapSide};
    std::vector<SDL_Vertex> vertices;
    float time = 0;
    for ([[maybe_unused]] auto iteration : state) {
        time += kFrameSeconds;
        // Clearing keeps the capacity, so later frames fill the same memory.
        vertices.clear();
        for (int sprite = 0; sprite < kSprites; ++sprite) addQuad(vertices, sprite, time);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, map.handle, nullptr, &mapArea);
        // All 3000 vertices go out in one call, without an index list.
        SDL_RenderGeometry(renderer, sheet.handle, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        display->finish();
    }
}

BENCHMARK(sprites_engine)->UseRealTime()->MinWarmUpTime(0.3)->MinTime(2)->Unit(benchmark::kMillisecond);
BENCHMARK(sprites_floor)->UseRealTime()->MinWarmUpTime(0.3)->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace

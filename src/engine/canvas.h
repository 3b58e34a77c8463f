// What nodes draw on. It gathers their triangles and hands them to the device in as few calls as it can: with
// premultiplied pixels, normal and additive drawing share one blend mode, additive being a vertex alpha of 0.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/director.h"
#include "engine/grid_effect.h"
#include "engine/pictures.h"
#include "engine/texture.h"

struct SDL_Vertex;

namespace engine {

struct Paint {
    Color color;
    int opacity = kOpaque;
    Blend blend = Blend::Normal;
};

inline Paint paintOf(const Node& node) {
    return {node.color(), node.opacity(), node.blend()};
}

class Canvas {
public:
    /// Takes the renderer over.
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();

    void beginFrame(ScreenFit fit);
    void endFrame();

    /// Stretches the picture, empty margin included, over `area`. A negative width or height mirrors it.
    void draw(const Picture& picture, Rect area, const Transform& toScreen, Paint paint);
    /// The triangles that fan out from the first point, in the picture's own coordinates from its bottom left.
    void drawFan(const Picture& picture, std::span<const Point> outline, const Transform& toScreen, Paint paint);
    void fill(Rect area, const Transform& toScreen, Paint paint);

    /// Nested clips intersect. The rectangle is on the design screen.
    void pushClip(Rect area);
    void popClip();

    /// Renders what `drawContent` draws to a texture, and draws that as the effect says.
    void drawThroughGrid(const GridEffect& effect, const std::function<void()>& drawContent);

    /// Device pixels for each point of the design screen.
    float density() const { return std::max(toPixels_.xAxis.x, -toPixels_.yAxis.y); }
    Size pixelSize() const { return pixelSize_; }
    Point toDesign(Point pixel) const { return toPixels_.inverse().apply(pixel); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

    const Atlas& atlas() const { return atlas_; }

private:
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const;
    };

    bool useTexture(Texture& texture, Paint paint);
    void usePage(Page* page, bool blended);
    void addVertex(Point pixel, Point texel, Paint paint);
    void addQuad(const Corners& pixels, const Corners& texels, Paint paint);
    void flush();
    void applyClip();
    void clear(int alpha);

    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    Atlas atlas_;
    Picture white_;
    std::unique_ptr<Page> renderTexture_;
    bool renderingToTexture_ = false;

    Size pixelSize_;
    Transform toPixels_;
    std::vector<Rect> clips_;  // In pixels.

    Page* page_ = nullptr;
    bool blended_ = true;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine

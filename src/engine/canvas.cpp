/*
 * Gathers textured triangles in device pixels and hands them to SDL in batches. A batch belongs to
 * one page, one kind of blending and one clip, so a change of any of these first sends out what
 * has gathered. A frame runs from beginFrame, which fits the design screen to the output and
 * starts the clip stack, to endFrame, which sends the rest. Design coordinates grow upwards and
 * pixels downwards; toPixels_ carries that flip.
 */
#include "engine/canvas.h"

#include <SDL.h>

namespace engine {
namespace {

// The source colour is added as it is, since its alpha is already multiplied in, and the
// destination keeps 1 - alpha of itself. Half-opaque white arrives as 0.5, so over 0.4 it gives
// 0.5 + 0.4 * 0.5 = 0.7.
SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Corners mapped(Corners corners, const Transform& transform) {
    for (Point& corner : corners) corner = transform.apply(corner);
    return corners;
}

// The negative y scale puts design y = 0 at the bottom margin. If the scales come out as 2 across
// and 3 up, Letterbox takes 2 for both and splits the spare height into equal margins above and
// below; Stretch leaves no margins.
Transform fitToPixels(Size pixels, ScreenFit fit) {
    Point scale{pixels.width / kScreen.width, pixels.height / kScreen.height};
    if (fit == ScreenFit::Letterbox) scale.x = scale.y = std::min(scale.x, scale.y);
    const Point margin{(pixels.width - kScreen.width * scale.x) / 2, (pixels.height - kScreen.height * scale.y) / 2};
    return {{scale.x, 0}, {0, -scale.y}, {margin.x, pixels.height - margin.y}};
}

}  // namespace

void Canvas::RendererDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

Canvas::Canvas(SDL_Renderer* renderer)
    : renderer_(renderer),
      atlas_(renderer),
      white_{.texture = std::make_shared<Texture>(Image{.width = 1, .height = 1, .pixels = {0xFFFFFFFF}}),
             .source = {0, 0, 1, 1},
             .size = {1, 1}} {}

// The renderer is declared first and so destroyed last, after the atlas, the white texture and the
// render texture made with it.
Canvas::~Canvas() = default;

// The output size is asked anew here, so a resized window takes effect with the next frame. The
// first clip is the design screen itself: it keeps drawing out of the letterbox margins, and
// pushClip and popClip need it at the bottom of the stack.
void Canvas::beginFrame(ScreenFit fit) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    pixelSize_ = {width, height};
    toPixels_ = fitToPixels(pixelSize_, fit);
    clips_ = {toPixels_.bounds({{}, kScreen})};
    clear(kOpaque);
}

// The last batch goes out and page_ is let go before the atlas trims, so the canvas holds on to no
// page across that.
void Canvas::endFrame() {
    usePage(nullptr, true);
    atlas_.trim();
}

void Canvas::draw(const Picture& picture, Rect area, const Transform& toScreen, Paint paint) {
    if (picture.source.empty() || paint.opacity <= 0) return;
    const Point stretch{area.width / picture.size.width, area.height / picture.size.height};
    // The trim counts from the picture's top, but the area from its bottom. With a height of 100,
    // a trim of 10 and a source 60 high, 30 are left below; over an area 200 high the ink starts
    // at 60 and is 120 high.
    const float marginBelow = picture.size.height - picture.trim.y - picture.source.height;
    const Rect inked{area.x + picture.trim.x * stretch.x, area.y + marginBelow * stretch.y,
                     picture.source.width * stretch.x, picture.source.height * stretch.y};
    const Transform toPixels = toPixels_ * toScreen;
    // The clip is tested first, so a picture outside it does not ask for its page or break up the
    // batch.
    if (!toPixels.bounds(inked).intersects(clips_.back()) || !useTexture(*picture.texture, paint)) return;

    // In the texture y grows downwards, so source.top() is the lower edge of the ink. The negative
    // height then lets the texel corners run upwards in step with the screen corners.
    const Point bottomLeft = picture.texture->origin() + Point{picture.source.x, picture.source.top()};
    addQuad(mapped(cornersOf(inked), toPixels), cornersOf({bottomLeft, {picture.source.width, -picture.source.height}}),
            paint);
}

void Canvas::drawFan(const Picture& picture, std::span<const Point> outline, const Transform& toScreen, Paint paint) {
    if (!useTexture(*picture.texture, paint)) return;
    const Transform toPixels = toPixels_ * toScreen;
    // Where the top left of the untrimmed picture would lie in the page, so that outline points
    // can be used without regard to the trim.
    const Point topLeft = picture.texture->origin() + picture.source.origin() - picture.trim;
    const auto hub = static_cast<int>(vertices_.size());
    for (const Point point : outline) {
        addVertex(toPixels.apply(point), topLeft + Point{point.x, picture.size.height - point.y}, paint);
    }
    // Five points make three triangles: 0 1 2, 0 2 3 and 0 3 4, counted from the hub. Fewer than
    // three points add no indices and so draw nothing.
    for (int i = 2; i < static_cast<int>(outline.size()); ++i)
        indices_.insert(indices_.end(), {hub, hub + i - 1, hub + i});
}

void Canvas::fill(Rect area, const Transform& toScreen, Paint paint) {
    draw(white_, area, toScreen, paint);
}

void Canvas::pushClip(Rect area) {
    // Triangles gathered so far belong to the old clip and must go out before it changes.
    flush();
    clips_.push_back(toPixels_.bounds(area).intersection(clips_.back()));
    applyClip();
}

void Canvas::popClip() {
    flush();
    clips_.pop_back();
    applyClip();
}

void Canvas::drawThroughGrid(const GridEffect& effect, const std::function<void()>& drawContent) {
    if (renderingToTexture_) return drawContent();  // Of nested effects the outer one shows.

    // What was gathered for the screen has to go out before the render target changes, or it would
    // land in the texture.
    usePage(nullptr, true);
    if (!renderTexture_ || renderTexture_->size != pixelSize_) {
        renderTexture_ = std::make_unique<Page>(renderer(), pixelSize_, Page::Use::Target);
    }
    renderingToTexture_ = true;
    SDL_SetRenderTarget(renderer(), renderTexture_->handle);
    // Transparent rather than black, so that what lies behind shows where the content draws
    // nothing.
    clear(0);
    drawContent();
    // Changing the page flushes the content's last batch, which must happen while the texture is
    // still the target.
    usePage(renderTexture_.get(), true);
    SDL_SetRenderTarget(renderer(), nullptr);
    applyClip();
    renderingToTexture_ = false;

    const Size cell{kScreen.width / static_cast<float>(effect.grid.columns),
                    kScreen.height / static_cast<float>(effect.grid.rows)};
    for (int row = 0; row < effect.grid.rows; ++row) {
        for (int column = 0; column < effect.grid.columns; ++column) {
            const Rect area{{static_cast<float>(column) * cell.width, static_cast<float>(row) * cell.height}, cell};
            // The texture has the size of the output, so a cell's place in pixels also gives its
            // texels. A cell that the effect leaves in place is drawn exactly where it came from.
            addQuad(mapped(effect.placeCell({column, row, area}), toPixels_), mapped(cornersOf(area), toPixels_), {});
        }
    }
}

bool Canvas::useTexture(Texture& texture, Paint paint) {
    Page* page = texture.pageIn(atlas_);
    if (!page) return false;
    // Blending is left out just for an opaque page under a fully opaque, normal paint, where
    // nothing behind could show through.
    usePage(page, page->use != Page::Use::Opaque || paint.opacity < kOpaque || paint.blend == Blend::Additive);
    return true;
}

void Canvas::usePage(Page* page, bool blended) {
    if (page == page_ && blended == blended_) return;
    flush();
    page_ = page;
    blended_ = blended;
}

// Needs page_ to be set, as texels are divided by its size. Opacity scales the colour along with
// the alpha, as premultiplied blending expects: at half opacity a channel of 200 becomes 100.
void Canvas::addVertex(Point pixel, Point texel, Paint paint) {
    const auto faded = [&](int channel) { return static_cast<Uint8>(channel * paint.opacity / kOpaque); };
    const Uint8 alpha = paint.blend == Blend::Additive ? 0 : faded(kOpaque);
    vertices_.push_back(
        {{pixel.x, pixel.y},
         {faded(paint.color.r), faded(paint.color.g), faded(paint.color.b), alpha},
         {std::clamp(texel.x / page_->size.width, 0.0f, 1.0f), std::clamp(texel.y / page_->size.height, 0.0f, 1.0f)}});
}

void Canvas::addQuad(const Corners& pixels, const Corners& texels, Paint paint) {
    const auto first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) addVertex(pixels[i], texels[i], paint);
    // Two triangles that share the edge from corner 1 to corner 2. Indices count from the start of
    // the batch: after 8 vertices they are 8 9 10 and 10 9 11.
    for (const int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(first + corner);
}

void Canvas::flush() {
    // To the device an empty clip means none.
    if (!indices_.empty() && clips_.back().width >= 1 && clips_.back().height >= 1) {
        SDL_SetTextureBlendMode(page_->handle, blended_ ? premultipliedBlending() : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer(), page_->handle, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    // Emptied even when nothing was drawn, so that triangles hidden by an empty clip do not turn
    // up under the next one.
    vertices_.clear();
    indices_.clear();
}

void Canvas::applyClip() {
    const Rect clip = clips_.back();
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // The edges are rounded, not the width, so that clips sharing an edge meet without a gap. From
    // 0.6 to 10.4 gives 1 to 10, a width of 9, where rounding 9.8 would give 10.
    const SDL_Rect pixels{whole(clip.x), whole(clip.y), whole(clip.right()) - whole(clip.x),
                          whole(clip.top()) - whole(clip.y)};
    SDL_RenderSetClipRect(renderer(), &pixels);
}

void Canvas::clear(int alpha) {
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, static_cast<Uint8>(alpha));
    SDL_RenderClear(renderer());
    applyClip();
}

}  // namespace engine

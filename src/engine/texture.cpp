#include "engine/texture.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kLargestSharedArea = 1'300'000;
constexpr int kLargestSharedOpaqueArea = 256 * 256;  // Anything larger gains more from being drawn without blending.

SDL_Texture* createTexture(SDL_Renderer* renderer, Size size, Page::Use use) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                          use == Page::Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                          static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

std::optional<Rect> RoomMap::take(Size size) {
    const int columns = (static_cast<int>(size.width) + kCell - 1) / kCell;
    const int rows = (static_cast<int>(size.height) + kCell - 1) / kCell;
    for (int top = 0; top + rows <= kCells; ++top) {
        Row taken;
        for (int row = top; row < top + rows; ++row) taken |= rows_[row];
        if (kCells - static_cast<int>(taken.count()) < columns) continue;

        for (int column = 0, run = 0; column < kCells; ++column) {
            run = taken[column] ? 0 : run + 1;
            if (run < columns) continue;
            const Rect room{(column + 1 - columns) * kCell, top * kCell, columns * kCell, rows * kCell};
            mark(room, true);
            return room;
        }
    }
    return std::nullopt;
}

void RoomMap::mark(Rect room, bool taken) {
    const auto cells = [](float pixels) { return static_cast<std::size_t>(pixels) / kCell; };
    const Row span = Row().set() >> (kCells - cells(room.width)) << cells(room.x);
    for (std::size_t row = cells(room.y); row < cells(room.top()); ++row) {
        rows_[row] = taken ? rows_[row] | span : rows_[row] & ~span;
    }
}

Page::Page(SDL_Renderer* renderer, Size size, Use use)
    : handle(createTexture(renderer, size, use)), size(size), use(use) {}

Page::~Page() {
    SDL_DestroyTexture(handle);
}

void Page::write(Point at, const Image& image) {
    const SDL_Rect area{static_cast<int>(at.x), static_cast<int>(at.y), image.width, image.height};
    SDL_UpdateTexture(handle, &area, image.pixels.data(), image.width * 4);
}

Atlas::Home Atlas::place(const Image& image) {
    ++placedCount_;
    const int area = image.width * image.height;
    const Size bordered{image.width + 2, image.height + 2};
    if (area > (image.opaque ? kLargestSharedOpaqueArea : kLargestSharedArea) ||
        std::max(bordered.width, bordered.height) > RoomMap::kSide) {
        const auto use = image.opaque ? Page::Use::Opaque : Page::Use::Single;
        pages_.push_back(std::make_shared<Page>(renderer_, Size{image.width, image.height}, use));
        pages_.back()->write({}, image);
        return {.page = pages_.back()};
    }

    for (std::size_t i = 0;; ++i) {
        if (i == pages_.size()) {
            pages_.push_back(
                std::make_shared<Page>(renderer_, Size{RoomMap::kSide, RoomMap::kSide}, Page::Use::Shared));
        }
        if (pages_[i]->use != Page::Use::Shared) continue;
        if (const std::optional<Rect> room = pages_[i]->rooms.take(bordered)) {
            // A border of repeated edge pixels keeps the neighbours out of smooth sampling.
            pages_[i]->write(room->origin(), image.copy({{-1, -1}, bordered}));
            return {pages_[i], *room, room->origin() + Point{1, 1}};
        }
    }
}

void Atlas::trim() {
    bool keptShared = false;
    std::erase_if(pages_, [&](const std::shared_ptr<Page>& page) {
        const bool firstShared = page->use == Page::Use::Shared && !std::exchange(keptShared, true);
        return page->tenants == 0 && !firstShared;
    });
}

Texture::Texture(Image image)
    : size_(image.width, image.height), source_([image = std::move(image)] { return image; }) {}

Texture::~Texture() {
    if (home_.page.expired()) return;
    --page_->tenants;
    if (page_->use == Page::Use::Shared) page_->rooms.giveBack(home_.room);
}

void Texture::prefetch(Image image) {
    if (home_.page.expired()) prefetched_ = std::move(image);
}

Page* Texture::pageIn(Atlas& atlas) {
    if (!home_.page.expired()) return page_;
    if (!source_) return nullptr;

    const Image image = prefetched_.empty() ? source_() : std::exchange(prefetched_, {});
    if (image.empty()) {
        source_ = nullptr;
        return nullptr;
    }
    home_ = atlas.place(image);
    page_ = home_.page.lock().get();
    ++page_->tenants;
    return page_;
}

}  // namespace engine

// Pictures on the graphics device. Switching textures between sprites costs several times as much as drawing them, so
// small pictures share a few large pages and give their room back when they go.
#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Hands out rectangles of a square, in whole cells.
class RoomMap {
public:
    static constexpr int kSide = 4096;

    /// The topmost free place.
    std::optional<Rect> take(Size size);
    void giveBack(Rect room) { mark(room, false); }

private:
    static constexpr int kCell = 16;
    static constexpr int kCells = kSide / kCell;
    using Row = std::bitset<kCells>;

    void mark(Rect room, bool taken);

    std::vector<Row> rows_ = std::vector<Row>(kCells);
};

/// One texture of the device, with premultiplied pixels.
class Page {
public:
    enum class Use { Shared, Single, Opaque, Target };

    Page(SDL_Renderer* renderer, Size size, Use use);
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    ~Page();

    void write(Point at, const Image& image);

    SDL_Texture* const handle;
    const Size size;
    const Use use;
    RoomMap rooms;
    int tenants = 0;
};

/// The pages of one device.
class Atlas {
public:
    struct Home {
        std::weak_ptr<Page> page;
        Rect room;
        Point origin;  ///< Of the image in the page.
    };

    explicit Atlas(SDL_Renderer* renderer) : renderer_(renderer) {}

    Home place(const Image& image);
    /// Frees the pages that nothing lives in, but for one shared page.
    void trim();
    /// How many pictures and glyphs have been placed so far; each had to be decoded or rasterised first.
    int placedCount() const { return placedCount_; }

private:
    SDL_Renderer* renderer_;
    std::vector<std::shared_ptr<Page>> pages_;
    int placedCount_ = 0;
};

/// Pixels that move to the device when they are first drawn.
class Texture {
public:
    Texture(Size size, std::function<Image()> source) : size_(size), source_(std::move(source)) {}
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Size size() const { return size_; }
    /// Spares the first drawing a call of the source.
    void prefetch(Image image);

    /// Null when the pixels are not to be had.
    Page* pageIn(Atlas& atlas);
    Point origin() const { return home_.origin; }

private:
    Size size_;
    std::function<Image()> source_;
    Image prefetched_;
    Atlas::Home home_;
    Page* page_ = nullptr;  // Of `home_`, to spare every sprite a lock.
};

}  // namespace engine

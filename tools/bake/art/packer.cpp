/*
 * Arranges pictures on one sheet, trying a range of widths and keeping the cheapest layout. Equal
 * pictures are reduced to one original; the originals are placed one by one into a Room, which
 * tracks the free space, and are then drawn. Pinned pieces must go first, since the others fill
 * whatever is left.
 */
#include "bake/art/packer.h"

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

constexpr int kLargestSheet = 2048;
constexpr int kWidthStep = 128;
constexpr int kPadding = 2;

// Rectangles that merely touch do not overlap.
bool overlap(Rectangle a, Rectangle b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool contains(Rectangle outer, Rectangle inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

/// The free room of a sheet, as all of its largest empty rectangles.
class Room {
public:
    explicit Room(int width) : spaces{{0, 0, width, kLargestSheet}} {}

    /// The topmost, then leftmost, place of that size.
    [[nodiscard]] std::optional<Rectangle> find(int width, int height) const {
        std::optional<Rectangle> best;
        for (const Rectangle& space : spaces) {
            if (space.width < width || space.height < height) continue;
            if (!best || std::pair(space.y, space.x) < std::pair(best->y, best->x)) {
                best = {space.x, space.y, width, height};
            }
        }
        return best;
    }

    [[nodiscard]] bool isFree(Rectangle place) const {
        // One space is enough to look at: the spaces are the largest empty rectangles and may
        // overlap, so a free place lies wholly within at least one.
        return std::ranges::any_of(spaces, [&](Rectangle space) { return contains(space, place); });
    }

    void take(Rectangle place) {
        // Padding on all sides keeps pieces apart. A 10 x 10 piece at (0, 0) uses -2 to 12 both
        // ways, so in a sheet 128 wide the room to its right starts at 12 and is 116 wide.
        const Rectangle used{place.x - kPadding, place.y - kPadding, place.width + 2 * kPadding,
                             place.height + 2 * kPadding};
        std::vector<Rectangle> rests;
        std::erase_if(spaces, [&](Rectangle space) {
            if (!overlap(space, used)) return false;
            // Up to four rests remain of each space that was hit: left, above, right and below.
            // Each keeps the space's full height or width, so they overlap at the corners. Those
            // without any area are dropped below.
            rests.push_back({space.x, space.y, used.x - space.x, space.height});
            rests.push_back({space.x, space.y, space.width, used.y - space.y});
            rests.push_back({used.right(), space.y, space.right() - used.right(), space.height});
            rests.push_back({space.x, used.bottom(), space.width, space.bottom() - used.bottom()});
            return true;
        });
        // Largest first, so that a rest lying inside another one is found to be covered already
        // and is not added.
        std::ranges::stable_sort(rests, std::greater(), [](Rectangle rest) { return rest.width * rest.height; });
        for (const Rectangle& rest : rests) {
            if (rest.width > 0 && rest.height > 0 && !isFree(rest)) spaces.push_back(rest);
        }
    }

private:
    std::vector<Rectangle> spaces;
};

struct Layout {
    std::vector<Rectangle> places;
    // Starting from 1 gives an empty list of pieces a 1 x 1 sheet, which Image accepts.
    int width = 1;
    int height = 1;

    /// The area, with a slight preference for squares, which share a texture page more easily.
    [[nodiscard]] int cost() const { return width * height + 64 * std::max(width, height); }
};

std::optional<Layout> layOut(const std::vector<Piece>& pieces, const std::vector<size_t>& order, int width) {
    Room room(width);
    Layout layout{std::vector<Rectangle>(pieces.size())};
    for (const size_t i : order) {
        const auto& [name, image, pin] = pieces[i];
        const std::optional<Rectangle> place =
            pin ? Rectangle{pin->first, pin->second, image.width, image.height} : room.find(image.width, image.height);
        // In a narrower sheet a pin may just stick out, which rules out that width and no more. At
        // the full width no other try is left, so this is an error.
        if (pin && width == kLargestSheet && !room.isFree(*place)) throw Fault("there is no room at {}'s pin", name);
        if (!place || !room.isFree(*place)) return std::nullopt;
        room.take(*place);
        // Stored by the piece's index; repeated pieces keep an empty rectangle here, and pack()
        // looks up their original instead.
        layout.places[i] = *place;
        layout.width = std::max(layout.width, place->right());
        layout.height = std::max(layout.height, place->bottom());
    }
    return layout;
}

/// The first piece that looks like this one; a pinned piece stands for itself.
size_t originalOf(const std::vector<Piece>& pieces, size_t index) {
    if (pieces[index].pin) return index;
    // The search ends at the piece itself at the latest. An unpinned piece may share the place of
    // an equal pinned one before it.
    return std::ranges::find(pieces, pieces[index].image, &Piece::image) - pieces.begin();
}

}  // namespace

PackedSheet pack(const std::vector<Piece>& pieces) {
    std::vector<size_t> originals;
    std::vector<size_t> order;
    for (size_t i = 0; i < pieces.size(); ++i) {
        originals.push_back(originalOf(pieces, i));
        if (originals[i] == i) order.push_back(i);
    }
    // Pinned pieces first, then the tallest, then the widest.
    std::ranges::stable_sort(order, std::greater(), [&](size_t i) {
        return std::tuple(pieces[i].pin.has_value(), pieces[i].image.height, pieces[i].image.width);
    });

    std::optional<Layout> best;
    for (int width = kWidthStep; width <= kLargestSheet; width += kWidthStep) {
        std::optional<Layout> layout = layOut(pieces, order, width);
        // The cost comes from the extent really used, not the width tried. On a tie the narrower
        // try stays.
        if (layout && (!best || layout->cost() < best->cost())) best = std::move(layout);
    }
    if (!best) throw Fault("the frames don't fit into {0} x {0}", kLargestSheet);

    PackedSheet sheet{Image(best->width, best->height)};
    for (const size_t i : order) sheet.image.draw(pieces[i].image, best->places[i].x, best->places[i].y);
    for (const size_t original : originals) sheet.places.push_back(best->places[original]);
    return sheet;
}

}  // namespace bake

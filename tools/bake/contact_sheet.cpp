/*
 * Draws chosen exhibits of a plan side by side on one labelled image. The exhibits are filtered
 * and rendered into cells, the cells are set in rows, and only then is the sheet's size known.
 * Ground and labels are drawn as SVG, and the finished pictures are laid over them. A list file
 * can ask for several such sheets, each going through the same steps.
 */
#include "bake/contact_sheet.h"

#include <cmath>

#include "bake/art/drawing.h"
#include "bake/parallel.h"

namespace bake {
namespace {

constexpr int kGap = 8;
constexpr int kLabelHeight = 16;
// An estimate that keeps long labels apart: one of 20 letters reserves 120 pixels, even under a
// narrower picture.
constexpr int kLetterWidth = 6;
constexpr int kNarrowest = 900;

struct Cell {
    std::string label;
    Image image;
    int x = 0;
    int y = 0;

    // Width and height include the gap after the cell, so cells can be set edge to edge.
    [[nodiscard]] int width() const {
        return std::max(image.width, kLetterWidth * static_cast<int>(label.size())) + kGap;
    }
    [[nodiscard]] int height() const { return image.height + kLabelHeight + kGap; }
};

std::vector<Cell> renderCells(const Plan& plan, const ContactSettings& settings) {
    std::vector<const Exhibit*> chosen;
    for (const Exhibit& exhibit : plan.exhibits) {
        const bool asked = matches(settings.patterns, exhibit.name) || matches(settings.patterns, exhibit.sheet) ||
                           matches(settings.patterns, exhibit.source);
        if (asked && (settings.allFrames || !exhibit.laterFrame)) chosen.push_back(&exhibit);
    }
    if (chosen.empty()) throw Fault("no picture matches");

    // The cells exist before the parallel work starts, so each task writes only its own and the
    // order of the exhibits is kept.
    std::vector<Cell> cells(chosen.size());
    inParallel(cells.size(), [&](size_t i) {
        cells[i] = {Path(chosen[i]->name).stem(), chosen[i]->render(settings.zoom)};
    });
    return cells;
}

/// Sets the cells in rows that make a sheet somewhat wider than high, and returns its size.
std::pair<int, int> layOut(std::vector<Cell>& cells) {
    double area = 0;
    for (const Cell& cell : cells) area += cell.width() * cell.height();
    // A row as wide as the root of twice the area gives about half that in height: 2,000,000
    // square pixels make rows of 2000 and a height near 1000.
    const int rowWidth = std::max(kNarrowest, static_cast<int>(std::sqrt(area * 2)));

    int x = kGap, y = kGap, right = 0, bottom = 0;
    for (Cell& cell : cells) {
        // The first cell of a row is never wrapped, so one wider than the row still gets a place.
        // The next row starts below the tallest cell so far.
        if (x > kGap && x + cell.width() > rowWidth) x = kGap, y = bottom;
        cell.x = x;
        cell.y = y;
        x += cell.width();
        right = std::max(right, x);
        bottom = std::max(bottom, y + cell.height());
    }
    return {right, bottom};
}

}  // namespace

Image drawContactSheet(const Plan& plan, const ContactSettings& settings) {
    std::vector<Cell> cells = renderCells(plan, settings);
    const auto [width, height] = layOut(cells);

    std::string svg = fmt::format(R"(<svg viewBox="0 0 {0} {1}"><rect width="{0}" height="{1}" fill="{2}"/>)", width,
                                  height, settings.ground);
    for (const Cell& cell : cells) {
        // A faint patch shows each picture's full extent, including its transparent margins.
        svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill-opacity=".06"/>)", cell.x, cell.y,
                           cell.image.width, cell.image.height);
        svg += fmt::format(R"(<text class="lettering" x="{}" y="{}" font-size="11" text-anchor="start">{}</text>)",
                           cell.x, cell.y + cell.image.height + kLabelHeight - 3, cell.label);
    }
    Image sheet = Drawing(plan.library, svg + "</svg>", "contact sheet").render();
    // The cells are already rendered at their zoom, so they are drawn at their own size.
    for (const Cell& cell : cells) sheet.draw(cell.image, cell.x, cell.y);
    return sheet;
}

void writeContactSheets(const Plan& plan, const Path& list, const Path& folder) {
    std::filesystem::create_directories(folder);
    for (const Line& line : readLines(list)) {
        line.place.blame([&] {
            const Words words = line.words();
            // A line such as "trees 2 #fff oak" draws what matches oak at zoom 2 on white into
            // trees.png. Words from the fourth on are patterns.
            if (words.size() < 4) throw Fault("expected a name, a zoom, a colour and patterns");
            const ContactSettings settings{
                .patterns = {words.begin() + 3, words.end()}, .zoom = toNumber(words[1]), .ground = words[2]};
            drawContactSheet(plan, settings).save(folder / (words[0] + ".png"));
        });
    }
}

}  // namespace bake

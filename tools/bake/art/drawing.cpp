/*
 * Builds a standalone SVG document once, in `assemble`, and renders it as often as wanted. The
 * document has `defs` first and then a group around the whole drawing, which `render` finds as the
 * last child. Poses and shading go onto a copy, so the stored document and its key stay the same.
 */
#include "bake/art/drawing.h"

#include <cmath>

#include "bake/art/shading.h"

namespace bake {

Drawing::Drawing(const Library& library, Part part, const Look& look) : library(library) {
    assemble(part, look);
}

// `file` may go at the end of the constructor, because `assemble` copies what it needs into
// `document`.
Drawing::Drawing(const Library& library, std::string_view svg, const Path& source) : library(library) {
    const SvgFile file(source, svg);
    assemble({&file, file.document.document_element()}, {});
}

void Drawing::assemble(Part part, const Look& look) {
    // A symbol with a view box of its own is framed by it; other parts appear within their whole
    // file's canvas.
    const bool hasOwnCanvas = is(part.element, "svg symbol") && viewBoxOf(part.element).width > 0;
    const pugi::xml_node frame = hasOwnCanvas ? part.element : part.file->document.document_element();
    canvas = viewBoxOf(frame);
    if (canvas.width <= 0 || canvas.height <= 0) throw Fault("{} has no viewBox", part.file->path.string());
    const auto [width, height] = look.size.value_or(std::pair(frame.attribute("width").as_double(canvas.width),
                                                              frame.attribute("height").as_double(canvas.height)));

    pugi::xml_node root = document.append_child("svg");
    set(root, "xmlns", "http://www.w3.org/2000/svg");
    set(root, "viewBox", fmt::format("{:g} {:g} {:g} {:g}", canvas.x, canvas.y, canvas.width, canvas.height));
    root.append_attribute("width") = std::lround(width * look.scale);
    root.append_attribute("height") = std::lround(height * look.scale);
    set(root, "preserveAspectRatio",
        look.stretch ? "none" : frame.attribute("preserveAspectRatio").as_string("xMidYMid"));

    Assembly assembly(library, root.append_child("defs"));
    const pugi::xml_node whole = root.append_child("g");
    // The pivot is the middle of the bottom edge, and a flip mirrors about the same middle: on a
    // canvas from 0 to 100, `translate(100) scale(-1 1)` takes x 10 to 90.
    const double middle = canvas.x + canvas.width / 2;
    set(whole, "id", "*");
    set(whole, "data-pivot", fmt::format("{:g} {:g}", middle, canvas.y + canvas.height));
    if (look.flip) set(whole, "transform", fmt::format("translate({:g}) scale(-1 1)", 2 * middle));
    assembly.add(part, look.variation, whole);
}

std::string Drawing::key() const {
    // Shading picks its tones from the palette, so all of it counts.
    std::string text = toText(document);
    for (const auto& [name, colour] : library.palette.colours) text += colour;
    return text;
}

Image Drawing::render(const std::vector<Pose>& poses, double zoom) const {
    pugi::xml_document posed;
    posed.reset(document);
    const pugi::xml_node root = posed.document_element();
    for (const Pose& pose : poses) strike(pose, root.last_child());
    applyHouseStyle(root, library.palette);

    const auto zoomed = [&](const char* side) {
        // The view box stays as it is, so more pixels show the same area. Rounding goes up: a
        // width of 101 at zoom 0.5 gives 51.
        const int pixels = static_cast<int>(std::ceil(root.attribute(side).as_int() * zoom));
        root.attribute(side) = pixels;
        return pixels;
    };
    const int width = zoomed("width");
    const int height = zoomed("height");
    return {width, height, toText(posed)};
}

}  // namespace bake

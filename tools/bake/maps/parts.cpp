/*
 * Turns the part names that a map mentions into cropped stamps, and into a key that tells when
 * they must be made anew. Both results walk the same sorted set of names, so a part shared by
 * props, scatters and trims counts once and the key's order is steady.
 */
#include "bake/maps/parts.h"

#include <set>

#include "bake/art/drawing.h"

namespace bake::maps {
namespace {

constexpr double kSharpness = 2;  ///< Stamps have pixels to spare, as they are scaled and turned.

std::set<std::string> namesOfParts(const Map& map) {
    std::set<std::string> names;
    for (const Prop& prop : map.props) names.insert(prop.part);
    for (const Scatter& scatter : map.scatters) names.insert(scatter.parts.begin(), scatter.parts.end());
    for (const auto& [name, brush] : map.brushes) {
        for (const Stroke& stroke : brush) {
            if (const auto* trim = std::get_if<Trim>(&stroke)) names.insert(trim->parts.begin(), trim->parts.end());
        }
    }
    return names;
}

// Files are searched in the order the map lists them and the first hit wins.
Part findPart(const std::string& name, const Map& map, const Library& library) {
    for (const std::string& drawing : map.partFiles) {
        const SvgFile& file = *library.find(drawing, map.file).file;
        if (file.elementsById.contains(name)) return {&file, file.elementsById.at(name)};
    }
    throw Fault("none of the land's drawings has a part '{}'", name);
}

Stamp toStamp(const Drawing& drawing) {
    const Image whole = drawing.render({}, kSharpness);
    const Rectangle inked = whole.inkedArea();
    const auto onMap = [](int x, int y) { return Vec{x / kSharpness, y / kSharpness}; };
    // Pixels are halved back to map units, then moved by the canvas's corner. The drawing's own
    // 0,0 thus becomes the foot, and cropping doesn't shift the part.
    const Vec corner = Vec{drawing.canvas.x, drawing.canvas.y} + onMap(inked.x, inked.y);
    return {whole.cropped(inked), {corner, onMap(inked.width, inked.height)}};
}

}  // namespace

Parts renderParts(const Map& map, const Library& library) {
    Parts parts;
    for (const std::string& name : namesOfParts(map)) {
        parts[name] = toStamp(Drawing(library, findPart(name, map, library)));
    }
    return parts;
}

std::string partsKey(const Map& map, const Library& library) {
    std::string key;
    for (const std::string& name : namesOfParts(map)) key += Drawing(library, findPart(name, map, library)).key();
    return key;
}

}  // namespace bake::maps

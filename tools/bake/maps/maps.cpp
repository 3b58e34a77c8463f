// The step that bakes each .map file into its pictures and its path files.
#include "bake/maps/painter.h"
#include "bake/steps.h"

namespace bake {
namespace {

using maps::Map;

/// Each point is x and y in 16 bits, the high byte first.
std::string pathFile(const maps::Route& route, const Map& map) {
    std::string bytes;
    for (const maps::Vec point : route.points(map.size)) {
        for (const long pixel : {std::lround(point.x), std::lround(point.y)}) {
            // Jump markers pass through this check as well, so a path with a jump needs a map at
            // least 962 pixels wide.
            if (pixel < 0) throw Fault("the path {} runs beyond the top or the left edge", route.name);
            // Pixel 300 becomes the bytes 0x01 and 0x2C.
            bytes += {static_cast<char>(pixel >> 8), static_cast<char>(pixel & 0xFF)};
        }
    }
    return bytes;
}

Image paint(const Map& map, const std::string& picture, const Library& library) {
    return paintMap(map, picture, renderParts(map, library));
}

Image exhibit(const Map& map, const std::string& picture, const Library& library, double zoom) {
    Image marked = paint(map, picture, library);
    // Marked before zooming, so the marks shrink or grow with the picture.
    markMap(map, marked);
    Image zoomed(static_cast<int>(marked.width * zoom), static_cast<int>(marked.height * zoom));
    // With its foot and corner at the origin, the picture is first fitted to the map's size and
    // then scaled by `zoom`; 1200 pixels at 0.5 become 600.
    maps::Canvas(zoomed).stamp(marked, {.size = map.size}, {.size = zoom});
    return zoomed;
}

void planMap(Plan& plan, const Path& file) {
    const Library& library = plan.library;
    // Read once and shared by the callbacks below, which keep it alive after this function
    // returns.
    const auto map = std::make_shared<const Map>(maps::readMap(file, library.palette));
    for (const maps::Route& route : map->routes) plan.addFile({file}, route.name + ".dat", pathFile(route, *map));
    for (const std::string& picture : map->pictures) {
        const std::string name = picture + ".jpg";
        // The text in the key includes the land file, so a change to a brush changes the key too.
        // The callbacks copy the names but refer to the plan's library, so the plan must outlive
        // them.
        plan.add({.source = {file},
                  .outputs = {name},
                  .key = [=, &library] { return name + map->text + partsKey(*map, library); },
                  .make = [=, &library](const Path& folder) { paint(*map, picture, library).save(folder / name); }});
        plan.exhibits.push_back({.name = name, .source = file, .render = [=, &library](double zoom) {
                                     return exhibit(*map, picture, library, zoom);
                                 }});
    }
}

}  // namespace

void planMaps(Plan& plan) {
    // `planMap` runs inside `attempt`, one call per map, because reading a map or encoding its
    // paths can throw a `Fault`.
    for (const Path& file : plan.sources(".map")) plan.attempt({file}, [&] { planMap(plan, file); });
}

}  // namespace bake

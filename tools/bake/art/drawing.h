// A drawing with all of its parts and colours in place, ready to be posed and rendered.
#pragma once

#include "bake/art/assembly.h"
#include "bake/art/image.h"
#include "bake/art/motion.h"
#include "bake/art/svg.h"

namespace bake {

/// How a drawing is to appear.
struct Look {
    Variation variation;
    std::optional<std::pair<double, double>> size;
    double scale = 1;
    bool stretch = false;
    bool flip = false;
};

class Drawing {
public:
    Drawing(const Library& library, Part part, const Look& look = {});
    /// From SVG text that was made from the file `source`, where its references start.
    Drawing(const Library& library, std::string_view svg, const Path& source);

    /// Changes whenever the rendering would: for a job's key.
    [[nodiscard]] std::string key() const;
    [[nodiscard]] Image render(const std::vector<Pose>& poses = {}, double zoom = 1) const;

    Box canvas;  ///< in the drawing's own coordinates

private:
    void assemble(Part part, const Look& look);

    const Library& library;
    pugi::xml_document document;
};

}  // namespace bake

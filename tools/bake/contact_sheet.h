// Labelled overviews of the art, drawn straight from the sources, for judging a family side by side.
#pragma once

#include "bake/plan.h"

namespace bake {

struct ContactSettings {
    Words patterns;  ///< of pictures, frames, sheets, or the paths of the files that name them
    bool allFrames = false;
    double zoom = 1;
    std::string ground = "#8fae74";
};

[[nodiscard]] Image drawContactSheet(const Plan& plan, const ContactSettings& settings);

/// Writes one sheet for each line of `list`: its name, zoom, ground colour and patterns.
void writeContactSheets(const Plan& plan, const Path& list, const Path& folder);

}  // namespace bake

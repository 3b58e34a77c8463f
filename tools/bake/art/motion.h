// Animation by posing: a motion moves a drawing's named groups as a function of the moment, 0 to 1.
#pragma once

#include <optional>
#include <pugixml.hpp>

#include "bake/source.h"

namespace bake {

struct Keyframe {
    double moment = 0;
    double x = 0;
    double y = 0;
};

/// One move of one group.
struct Track {
    /// Reads a manifest line such as "wing swing 15 cycles=2".
    explicit Track(const Words& words);

    std::string group;
    std::string move;
    std::vector<Keyframe> values;
    std::optional<std::pair<double, double>> pivot;
    double phase = 0;
    double cycles = 1;
    bool linear = false;
};

struct Motion {
    bool loops = true;
    std::vector<Track> tracks;
    std::string text;  ///< as written, for the cache's key
};

struct Pose {
    const Motion* motion = nullptr;
    double strength = 1;
    double moment = 0;
    double frameLength = 0;  ///< the distance to the next frame's moment
};

/// Poses the groups below `whole`, which is itself the group "*". Throws if the motion finds nothing to move.
void strike(const Pose& pose, pugi::xml_node whole);

}  // namespace bake

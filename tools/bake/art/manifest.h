// The .art files: which drawing, in what look and pose, becomes which frame or picture.
#pragma once

#include <map>

#include "bake/art/drawing.h"
#include "bake/plan.h"

namespace bake {

struct Frame {
    Place place;
    std::string name;
    std::string drawing;
    Look look;
    std::vector<Pose> poses;
    bool trim = false;
    std::optional<std::pair<int, int>> pin;
    /// An animation's frame that differs from the one before it only by its pose.
    bool samePicture = false;
    bool laterFrame = false;
};

/// All manifests of the content together.
struct Manifests {
    /// Faults are noted in the plan.
    explicit Manifests(Plan& plan);

    std::map<std::string, std::vector<Frame>> sheets;
    std::vector<Frame> pictures;
    std::vector<Frame> fonts;
    std::map<std::string, std::map<Path, Motion>> motions;  ///< by name, then by manifest
};

}  // namespace bake

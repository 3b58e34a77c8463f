// Strews a map with its land's scenery, keeping off the roads, the starts, the castle and the landmarks.
#pragma once

#include <string>
#include <vector>

#include "bake/maps/map.h"
#include "bake/maps/parts.h"

namespace bake::maps {

/// The same map always gets the same scenery.
[[nodiscard]] std::vector<Prop> scatterScenery(const Map& map, const Parts& parts);

/// Repeatable chance.
class Chance {
public:
    explicit Chance(int seed) : salt(seed) {}

    double between(double low, double high) { return low + (high - low) * cellNoise(++drawn, 0, salt); }
    Vec within(Vec size) { return {between(0, size.x), between(0, size.y)}; }
    const std::string& oneOf(const Words& names) {
        return names[static_cast<size_t>(between(0, static_cast<double>(names.size())))];
    }

private:
    int salt;
    int drawn = 0;
};

}  // namespace bake::maps

// The physics of a battle field. It does one job: it pushes souls off the roads, the scenery and each other.
// Everything here is in field coordinates; metres stay inside.
#pragma once

#include <array>
#include <memory>

#include "app/game.h"
#include "rules/maps.h"

class b2Body;
class b2World;

namespace game {

constexpr Point toPoint(rules::Place place) {
    return {place.x, place.y};
}

constexpr rules::Place toPlace(Point point) {
    return {point.x, point.y};
}

class FieldWorld {
public:
    FieldWorld();
    ~FieldWorld();

    void step(float seconds);

    void addObstacle(const rules::Box& box);
    void addObstacle(const rules::Circle& circle);
    /// Blocks road 1 or 2 from its point `firstPoint` on.
    void addRoad(int road, const rules::Path& path, int firstPoint = 0);
    /// Makes that road block souls, and the other one not.
    void blockOnlyRoad(int road);

    [[nodiscard]] b2Body* addBody(Point position);
    void removeBody(b2Body* body);
    static void setRadius(b2Body* body, float radius);
    static void moveBody(b2Body* body, Point position);
    [[nodiscard]] static Point positionOf(const b2Body* body);

private:
    std::unique_ptr<b2World> world_;
    b2Body* walls_;
    std::array<b2Body*, 2> roads_;
};

}  // namespace game

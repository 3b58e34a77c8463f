/*
 * Keeps a Box2D world without gravity in which the scenery and two roads are static bodies and the
 * souls are dynamic ones that get pushed out of them. Field coordinates are divided by
 * kUnitsPerMetre on the way in and multiplied by it on the way out. A body from addBody has no
 * shape, and so collides with nothing, until setRadius gives it one. Positions change in step() or
 * through moveBody, and positionOf reads them back.
 */
#include "battle/field_world.h"

#include <box2d/box2d.h>

namespace game {
namespace {

constexpr float kUnitsPerMetre = 32;
constexpr int kSolverIterations = 8;

b2Vec2 toMetres(Point point) {
    return {point.x / kUnitsPerMetre, point.y / kUnitsPerMetre};
}

b2Body* addStaticBody(b2World& world) {
    // A default definition is a static body at the origin, so a fixture's offset in it is also its
    // place in the world.
    const b2BodyDef definition;
    return world.CreateBody(&definition);
}

void addCircle(b2Body* body, Point centre, float radius) {
    b2CircleShape shape;
    shape.m_p = toMetres(centre);
    shape.m_radius = radius / kUnitsPerMetre;
    body->CreateFixture(&shape, 0);
}

}  // namespace

// The world is declared before the bodies in the class, so it exists when they are created from
// it. It also owns them.
FieldWorld::FieldWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      walls_(addStaticBody(*world_)),
      roads_{addStaticBody(*world_), addStaticBody(*world_)} {}

// Defined here because unique_ptr needs the complete b2World to delete it, and the header only
// declares that type.
FieldWorld::~FieldWorld() = default;

void FieldWorld::step(float seconds) {
    world_->Step(seconds, kSolverIterations, kSolverIterations);
}

void FieldWorld::addObstacle(const rules::Box& box) {
    const b2Vec2 half = toMetres({box.halfWidth, box.halfHeight});
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y, toMetres(toPoint(box.centre)), 0);
    walls_->CreateFixture(&shape, 0);
}

void FieldWorld::addObstacle(const rules::Circle& circle) {
    addCircle(walls_, toPoint(circle.centre), circle.radius);
}

// Roads count from 1, the array from 0. From firstPoint 3 the circles sit on points 3, 5, 7 and so
// on. A jump marker is told by its x alone and gets no circle.
void FieldWorld::addRoad(int road, const rules::Path& path, int firstPoint) {
    // The circles are wide enough to overlap on every second point.
    for (size_t i = firstPoint; i < path.size(); i += 2)
        if (path[i].x != rules::kJumpMarker.x) addCircle(roads_.at(road - 1), toPoint(path[i]), rules::kRoadRadius);
}

// Any number other than 1 or 2 disables both roads.
void FieldWorld::blockOnlyRoad(int road) {
    roads_[0]->SetEnabled(road == 1);
    roads_[1]->SetEnabled(road == 2);
    // A sleeping body would not notice the road that has appeared under it.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

b2Body* FieldWorld::addBody(Point position) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    definition.position = toMetres(position);
    return world_->CreateBody(&definition);
}

void FieldWorld::removeBody(b2Body* body) {
    world_->DestroyBody(body);
}

// Each call leaves exactly one fixture, so taking off the first is enough. The mass is set last
// because DestroyFixture recalculates it from the fixtures that remain.
void FieldWorld::setRadius(b2Body* body, float radius) {
    if (b2Fixture* old = body->GetFixtureList()) body->DestroyFixture(old);
    addCircle(body, {}, radius);
    // Without a mass nothing could push it. All weigh the same, so that a wisp can make a dragon give way.
    const b2MassData mass{.mass = 1, .center = {0, 0}, .I = 0};
    body->SetMassData(&mass);
    body->SetAwake(true);
}

void FieldWorld::moveBody(b2Body* body, Point position) {
    body->SetTransform(toMetres(position), 0);
    body->SetAwake(true);
}

Point FieldWorld::positionOf(const b2Body* body) {
    return Point{body->GetPosition().x, body->GetPosition().y} * kUnitsPerMetre;
}

}  // namespace game

/*
 * Turns the decisions of a battle bot into touches on the screen, and picks the targets for loot,
 * skill and posting. Moves start from field coordinates, and reveal scrolls the map when a finger
 * can't reach the point yet. Because scrolling shifts everything, screen positions are worked out
 * again after it. Moves end with deselect, so that the next one doesn't start with a soul still
 * selected. Posting remembers in posted_ which souls it has dealt with, and repost makes it forget
 * one.
 */
#include "drive/bots/field_bot.h"

#include <algorithm>

#include "app/player.h"
#include "battle/enemy.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"
#include "battle/upgrade_layer.h"

namespace drive {

using namespace game;

namespace {

constexpr float kLongPressSeconds = 0.3f;
constexpr float kPanelSeconds = 0.25f;  ///< The mix panel and the summon panel slide for a little less.
// Touches on the field stay inside this part of the screen.
constexpr Rect kComfortable{10, 10, 940, 575};
/// The farthest that a soul is carried, so that it and its post fit on one screen.
constexpr Size kCarryReach{1400, 640};

bool isIdle(const Soul& soul) {
    return !soul.isResting && !soul.isMixing && !soul.isLocked;
}

int countWithin(const std::vector<Point>& points, Point centre, float radius) {
    return static_cast<int>(std::ranges::count_if(points, [=](Point p) { return distance(p, centre) < radius; }));
}

/// Whether the map's scenery would push a soul away from there.
bool isBlocked(const rules::MapLayout& map, Point place, float radius) {
    const auto isInside = [=](const rules::Circle& circle) {
        return distance(toPoint(circle.centre), place) < circle.radius + radius;
    };
    if (std::ranges::any_of(map.circles, isInside)) return true;
    // The box grows by the radius on each side: a half width of 50 and a radius of 20 make it 140
    // wide.
    return map.box && Rect::around(toPoint(map.box->centre),
                                   {2 * (map.box->halfWidth + radius), 2 * (map.box->halfHeight + radius)})
                          .contains(place);
}

std::vector<Button*> shownButtons(Node& root) {
    std::vector<Button*> buttons;
    root.forEachShown([&buttons](Node& node) {
        if (auto* button = dynamic_cast<Button*>(&node)) buttons.push_back(button);
    });
    return buttons;
}

}  // namespace

FieldBot::FieldBot(Driver& gameDriver)
    : driver(gameDriver), field(gameDriver.find<FieldLayer>()), controls(field->menuLayer) {}

bool FieldBot::isPlaying() const {
    return field->isRunning() && !field->isGameOver;
}

std::vector<Point> FieldBot::road() const {
    std::vector<Point> points;
    const auto addPath = [&points](const rules::Path& path) {
        // The jump marker is an entry of the path but no place on the map, so it must not be
        // measured against.
        for (const rules::Place place : path)
            if (place != rules::kJumpMarker) points.push_back(toPoint(place));
    };
    addPath(field->path1);
    if (field->pathMode > 0) addPath(field->path2);
    return points;
}

std::vector<rules::SoulKind> FieldBot::army() const {
    std::vector<rules::SoulKind> kinds;
    for (const Soul* soul : field->souls)
        if (!soul->isHero() && !soul->isMixing) kinds.push_back(soul->kind);
    return kinds;
}

// Moves

bool FieldBot::closeWindow() {
    if (!field->isPaused && !controls->isPaused && !driver.shows("SoulTreeLayer")) return false;
    // Stops at the first button that could be pressed, so one call closes one window at most.
    return driver.tryPress("cancel_s.png") || driver.tryPressText(field->texts["confirm"]) ||
           driver.tryPress("cancel.png");
}

void FieldBot::collectLoot() {
    // A ready soul takes precedence over a drop, and the last one in the list wins.
    Ref<Node> loot = field->drops.empty() ? nullptr : field->drops.front().get();
    for (Soul* soul : field->souls)
        if (soul->isDropReady && isIdle(*soul)) loot = soul;
    if (!loot || !reveal(loot->position())) return;
    driver.tap(field->toScreen(loot->position()));
    deselect();
}

void FieldBot::useSkill() {
    if (!controls->isSkillReady) return;
    constexpr int kWorthwhileCrowd = 3;
    const float radius = player().heroSkillRadius;
    Ref<Enemy> target;
    // Starting at 2 means that a crowd must score at least 3.
    int thickest = kWorthwhileCrowd - 1;
    for (Enemy* enemy : field->enemies) {
        if (!enemy->isAlive) continue;
        const auto isNear = [&](const Enemy* other) { return other->isWithin(enemy->getRealPosition(), radius); };
        const rules::Path& path = field->pathOf(*enemy);
        // A boss, or an enemy near the end of its path (with 60 points, from index 46 on), gets 3
        // on top and so is worth the skill even alone. A boss with one enemy in the radius scores
        // 4 and still loses to a plain crowd of 5.
        const bool isUrgent = enemy->isBoss || (!path.empty() && enemy->pathIndex + 15 > std::ssize(path));
        const int crowd =
            static_cast<int>(std::ranges::count_if(field->enemies, isNear)) + (isUrgent ? kWorthwhileCrowd : 0);
        if (crowd > thickest) {
            thickest = crowd;
            target = enemy;
        }
    }
    if (!target || !reveal(target->position())) return;
    // The blow takes half a second to fall.
    const Point lead = -Point{target->stepX, target->stepY} * (30 * target->getCurSpeed());
    aimSkillAt(target->getRealPosition() + lead);
}

void FieldBot::mix(rules::SoulKind target) {
    // Goes through a copy, because the taps and waits in the loop let the game run on, and the
    // list of souls may change meanwhile.
    for (const Ref<Soul>& soul : std::vector(field->souls)) {
        if (soul->isHero() || !isIdle(*soul)) continue;
        const std::vector<rules::SoulKind>& offered = field->openSouls.at(soul->kind);
        if (std::ranges::count(offered, target) == 0 || !reveal(soul->position())) continue;

        driver.tap(field->toScreen(soul->position()));
        driver.wait(kPanelSeconds);
        // The tap may have hit another soul or opened no panel, so both are checked before a
        // button is looked for. The buttons carry the kind that they mix as their tag.
        if (field->selectedSoul == soul && field->upgradeLayer) {
            const std::vector<Button*> buttons = shownButtons(*field->upgradeLayer);
            const auto button = std::ranges::find(buttons, target, &Button::tag);
            if (button != buttons.end()) driver.tap(**button);
        }
        deselect();
        // If the mix didn't start, the next soul that offers the target gets a try.
        if (soul->isMixing) return;
    }
}

void FieldBot::postSoul() {
    for (const Ref<Soul>& soul : std::vector(field->souls)) {
        // The insertion comes last, so a busy soul isn't marked and gets its turn later. Once
        // marked, a soul is left alone even if it stays where it is or can't be carried, until
        // repost is called or its kind changes.
        if (!soul->isNew || !isIdle(*soul) || !posted_.emplace(soul->serial, soul->kind).second) continue;
        const Point post = bestPost(*soul);
        if (post == soul->aimPoint()) continue;

        const auto isInReach = [&] {
            return reachesField(field->toScreen(soul->position())) && kComfortable.contains(field->toScreen(post));
        };
        // Soul and post must both be on screen for the drag, so the map is centred halfway between
        // them and the test is made again.
        if (!isInReach()) centreOn((soul->position() + post) / 2);
        // Posts are compared with aim points, but a soul is carried by its position, hence the
        // offset.
        if (isInReach()) carry(*soul, post + Point{0, soul->centerOffset});
        return;
    }
}

void FieldBot::repost(const Soul& soul) {
    posted_.erase({soul.serial, soul.kind});
}

/// A free place at the roadside; where the soul stands unless another is clearly better.
Point FieldBot::bestPost(const Soul& soul) const {
    const std::vector<Point> points = road();
    const std::vector<Point> guarded = roadToGuard();
    // The distance from the middle of the road at which the soul's body just stays off it.
    const float clearance = rules::kRoadRadius + soul.bodyRadius;
    const Rect map{-field->marginX + 80, -field->marginY + 80, kScreen.width + 2 * field->marginX - 160,
                   kScreen.height + 2 * field->marginY - 160};
    const auto isFree = [&](Point place) {
        const auto isInTheWay = [&](const Soul* other) {
            return other != &soul && distance(other->aimPoint(), place) < other->bodyRadius + soul.bodyRadius;
        };
        // The cheap tests of a single place come before those that go through all souls and all
        // road points.
        return map.contains(place) && !isBlocked(rules::mapOf(field->playedStage()), place, soul.bodyRadius) &&
               Rect::around(soul.position(), kCarryReach).contains(place) &&
               std::ranges::none_of(field->souls, isInTheWay) && countWithin(points, place, clearance) == 0;
    };
    // Near the hero a soul gains its auras, and stays on the same screen as the others.
    const auto worth = [&](Point place) {
        // Road points in range, fewer the farther the hero is: 12 points at a distance of 400 are
        // worth 12 / 1.5 = 8, as much as 8 points right beside the hero.
        return static_cast<float>(countWithin(guarded, place, soul.range + 25)) /
               (1 + distance(place, field->hero->aimPoint()) / 800);
    };

    Point best = soul.aimPoint();
    // The present place has a head start of 15 percent, so that a soul isn't carried about for a
    // trifle: if it is worth 10, another must exceed 11.5.
    float bestWorth = 1.15f * worth(best);
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        const Point along = points[i + 1] - points[i];
        // At right angles to the road and 5 longer than the clearance: for a step of (30, 40) and
        // a clearance of 55 it is (-48, 36), which is 60 long. Two equal points give a zero step;
        // the lower limit of 1 avoids dividing by zero, and isFree then rejects the place as lying
        // on the road.
        const Point across = Point{-along.y, along.x} * ((clearance + 5) / std::max(1.0f, along.length()));
        for (const Point place : {points[i] + across, points[i] - across}) {
            if (!isFree(place) || worth(place) <= bestWorth) continue;
            best = place;
            bestWorth = worth(place);
        }
    }
    return best;
}

// Gestures

void FieldBot::drag(Point from, Point to, float holdSeconds) {
    // A scroll to a distant point may be cut short here, so callers must check where it ended.
    const Point onScreen{std::clamp(to.x, 0.0f, kScreen.width), std::clamp(to.y, 0.0f, kScreen.height)};
    driver.drag(from, onScreen, 1, holdSeconds);  // In one sweep: lingering at an edge would scroll the map.
}

void FieldBot::carry(const Soul& soul, Point to) {
    // Without the hold the touch would be a plain drag and not pick the soul up.
    drag(field->toScreen(soul.position()), field->toScreen(to), kLongPressSeconds);
    deselect();
}

void FieldBot::aimSkillAt(Point point) {
    drag(controls->skillButton->boundingBox().center(), field->toScreen(point));
    deselect();
}

bool FieldBot::reveal(Point point) {
    if (!reachesField(field->toScreen(point))) centreOn(point);
    // Asked again because the scroll may have fallen short or left the point under a button.
    return reachesField(field->toScreen(point));
}

void FieldBot::centreOn(Point point) {
    const Point from = bareGround();
    // The map follows the finger, so a point to the right of the middle calls for a drag to the
    // left. It starts on bare ground so as not to touch a soul.
    drag(from, from + (kScreenCenter - field->toScreen(point)) / kScrollPace);
    deselect();
}

void FieldBot::deselect() {
    if (field->selectedSoul) driver.tap(bareGround());
    if (controls->soulPanel && controls->soulPanel->hasActions()) driver.wait(kPanelSeconds);
}

bool FieldBot::reachesField(Point onScreen) const {
    const auto isUnderFinger = [onScreen](const Button* button) { return covers(*button, onScreen); };
    return kComfortable.contains(onScreen) && !covers(*controls->skillButton, onScreen) &&
           std::ranges::none_of(shownButtons(*controls), isUnderFinger);
}

/// A point of the screen, as near its middle as can be, where a touch finds nobody.
Point FieldBot::bareGround() const {
    // Searches in rings 40 apart, out to 360, with eight directions on each, and takes the first
    // point that is at least 70 from every soul and enemy. If there is none, the middle has to do.
    for (float radius = 0; radius < 400; radius += 40) {
        for (float angle = 0; angle < 360; angle += 45) {
            const Point point = kScreenCenter + Point{std::cos(toRadians(angle)), std::sin(toRadians(angle))} * radius;
            const auto isNear = [&](const Node* unit) {
                return distance(field->toScreen(unit->position()), point) < 70;
            };
            if (std::ranges::none_of(field->souls, isNear) && std::ranges::none_of(field->enemies, isNear) &&
                reachesField(point))
                return point;
        }
    }
    return kScreenCenter;
}

}  // namespace drive

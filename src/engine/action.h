// What nodes do over time. An action is a value that reads in the order it happens:
//
//     coin->run(sequence(wait(0.1f), ease(Ease::ExponentialOut, moveTo(0.5f, counter)), fadeOut(0.3f), removeSelf()));
//
// Times are seconds of game time, so they follow the director's time scale.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;
class Motion;
struct Animation;

class Action {
public:
    explicit Action(std::unique_ptr<Motion> motion);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    Motion* operator->() const { return motion_.get(); }

private:
    std::unique_ptr<Motion> motion_;
};

// Putting actions together

Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest lasts.
Action together(std::vector<Action> parts);
Action repeat(int times, Action action);
Action forever(Action action);

template <class... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

template <class... Rest>
Action together(Action first, Rest... rest) {
    return together(std::vector<Action>{std::move(first), std::move(rest)...});
}

enum class Ease { ExponentialIn, ExponentialOut, BackIn, BackOut, ElasticOut, BounceIn, BounceOut, SineInOut };
Action ease(Ease curve, Action action);

// Steps that take no time

/// A callback may do anything, also remove its node or leave the scene. Once its own action has been stopped that way,
/// only the instant steps right behind it still run.
Action call(std::function<void()> callback);
Action call(std::function<void(Node&)> callback);
Action removeSelf();
Action show();
Action hide();
Action place(Point position);

// Steps that take time. A "By" adds to whatever else changes the node meanwhile; a "To" ends exactly on its value.

Action wait(float seconds);
Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
Action jumpTo(float seconds, Point position, float height, int jumps = 1);
Action jumpBy(float seconds, Point offset, float height, int jumps = 1);
/// Along a cubic curve; all three points are in the parent's coordinates.
Action bezierTo(float seconds, Point control1, Point control2, Point end);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// The shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
/// Always from transparent.
Action fadeIn(float seconds);
/// From the opacity that the node has then.
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Hides and shows the node that many times, and leaves it visible.
Action blink(float seconds, int times);

/// Any other change over time: `step` gets the share of the time that has passed, 0 to 1.
Action tween(float seconds, std::function<void(Node&, float)> step);

// For sprites. The last frame stays.

Action animate(const Animation& animation);
/// An animation of the cache, looked up now.
Action animate(std::string_view name);

// For progress timers

Action progressFromTo(float seconds, float from, float to);

// Effects that cut the look of a node and its children into a grid laid over the screen. What a tile effect ends on
// stays, also when it is stopped half-way, until `Node::clearGridEffect` or the next effect.

struct Grid {
    int columns;
    int rows;
};
enum class Tiles { Vanish, Appear };

/// Tiles go out (or come on) one by one, in an order that the seed fixes.
Action scatterTiles(float seconds, Tiles way, Grid grid, int seed);
/// Tiles shrink away from the bottom up (or grow back from the top down).
Action sweepTiles(float seconds, Tiles way, Grid grid);
/// The picture swells towards the viewer and back in running waves.
Action waves(float seconds, Grid grid, int count, float amplitude);

}  // namespace engine

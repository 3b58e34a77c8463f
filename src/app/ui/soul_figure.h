// A soul or a hero on show outside the battle: on a result screen, in the chart, in a ranking, on the puzzle board.
//
//     auto* figure = add(make<SoulFigure>(kind), {.at = {480, 320}});
//     figure->dress();
//     figure->idle({.hopsIfSmall = true});
#pragma once

#include "app/game.h"
#include "rules/souls.h"

namespace game {

constexpr Color kDarkSoulColor{100, 100, 100};
constexpr Color kBlackSoulColor{50, 50, 50};

/// What a figure does when it is left alone: it waits, plays something, and starts over.
struct IdlePlay {
    float shortestPause = 0.1f;  ///< Up to four seconds come on top.
    bool attacks = true;         ///< Whether the attack animation takes turns with the idle one.
    bool hopsIfSmall = false;    ///< Whether wisps and souls of the first tier also hop.
};

class SoulFigure : public Sprite {
public:
    /// Stands still, in its plain look. A soul's sheet is loaded if need be; a hero's must be there. The figure keeps
    /// its pictures, so the sheet may be unloaded at any time.
    explicit SoulFigure(rules::SoulKind kind);

    rules::SoulKind kind() const { return kind_; }
    /// Turns it into another kind, still and plain again.
    void setKind(rules::SoulKind kind);

    /// Makes a special soul glow, a dark one smoulder and the black one black. Other kinds stay as they are.
    void dress();
    /// A special soul's shine alone, without its mist.
    void glow();

    /// Starts the endless play. The next three break into it, and it goes on after them.
    void idle(IdlePlay play = {});
    void attack();
    void perform(const Animation& animation);
    void hop();
    /// Answers a tap: a small soul hops, another attacks, and a hero makes the gesture of summoning.
    void greet();
    /// Ends the play and shows the first frame.
    void stop();

    /// A shadow for the caller to place and scale under it.
    [[nodiscard]] Ref<Sprite> makeShadow() const;

    /// Whether it is one of the kinds that hop.
    bool isSmall() const;

private:
    void playThenIdle(Action action);
    Action hopAction();

    rules::SoulKind kind_ = 0;
    Animation idleAnimation_;
    Animation attackAnimation_;
    IdlePlay play_;
    Weak<Node> foam_;
    Sprite* twin_ = nullptr;
    float hopLift_ = 0;  ///< What a hop has done to the figure so far, so that it can be undone.
    float hopStretch_ = 1;
};

/// Draws a special soul's picture as light. Light alone is lost on a pale ground, so it gets a plain twin behind it as
/// a child, which is returned.
Sprite* makeShine(Sprite& soul);

/// The mist around a special or a dark soul whose picture is `width` wide. It belongs a quarter of the soul's height
/// below its centre.
[[nodiscard]] Ref<ParticleSystem> makeBrightFoam(float width, float startAlpha = 0.12f, float endAlpha = 0.07f);
[[nodiscard]] Ref<ParticleSystem> makeDarkFoam(float width);

}  // namespace game

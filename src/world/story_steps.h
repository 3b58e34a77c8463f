// The words that story scripts are written in. Times are seconds.
#pragma once

#include "app/game.h"
#include "world/story_script.h"

namespace game::story {

/// What a step acts on.
enum class Actor { Background, Left, Right };

// Sound

StoryStep sound(const char* file);
StoryStep music(const char* file);
StoryStep silence();
StoryStep teleportSound(float delay);

// Pictures. Each covers those before it.

StoryStep still(const char* file);
/// One that `removeInset` or `dissolveInset` takes away again.
StoryStep inset(const char* file);
StoryStep removeInset();
/// The inset ripples away like a dream. Holds the line.
StoryStep dissolveInset();

struct BlackOut {
    float fadeIn = 1;
    float rest = 2;
    float fadeOut = 1;
};
/// Blacks out, clears the dialogue, puts the picture up and plays `inTheDark`. Holds the line.
StoryStep sceneChange(const char* file, BlackOut times = {}, StorySteps inTheDark = {});

// Light over the whole screen

StoryStep whiteFlash();
/// One flash that swells and is gone, as a hit does.
StoryStep redHit();
StoryStep redFlash(int times);
/// An inset that throbs red.
StoryStep redPulse();

enum class Swell { Steady, Stuttering };
/// Holds the line until the screen is white.
StoryStep holdForWhite(float seconds, Swell swell = Swell::Steady);
/// Goes on to the next line when the screen is red.
StoryStep advanceOnRed(float seconds, Swell swell = Swell::Steady);

// Motion

StoryStep shake(int times);
/// A shake of that height every second, until settled.
StoryStep quake(float height, int times);
/// Until settled.
StoryStep tremble(Actor actor, Point offset);
StoryStep sideShake(Actor actor);
StoryStep ripple(float delay, float seconds, float amplitude);
/// Ends the actor's motion and makes it whole, solid and centred again.
StoryStep settle(Actor actor);

// Coming and going

StoryStep fadeAway(Actor actor, float seconds, float delay = 0);
StoryStep ghost(Actor actor);
/// Until settled.
StoryStep flicker(Actor actor);
/// Speck by speck.
StoryStep scatter(Actor actor, Tiles way, float seconds, float delay = 0);
/// In bands, as a teleport does.
StoryStep beamOut(Actor actor, float delay);
StoryStep beamIn(Actor actor);
/// `beamIn` that also fades in.
StoryStep materialize(Actor actor);

// Props, of which one is out at a time

/// A storm of sparks on the background.
StoryStep sparkStorm();
StoryStep sparkBurst();
/// What is left of the left speaker.
StoryStep stardust();
/// They stream from the right speaker until they fill the screen.
StoryStep escapingSouls();
StoryStep floatingBook();
StoryStep removeProp();
StoryStep fadeProp();

}  // namespace game::story

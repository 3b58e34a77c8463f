// What happens in a story besides its words, as data: a row for each line that has pictures, sounds or effects.
#pragma once

#include <functional>
#include <vector>

namespace game {

class ScenarioScene;

/// What an effect means for the line that starts it.
enum class LineFlow {
    /// The line shows at once and waits for a tap.
    WaitsForTap,
    /// The line is held back until the effect is over.
    Held,
    /// The line shows at once, and the effect's end leads on to the next in place of a tap.
    Advances,
};

struct StoryStep {
    std::function<void(ScenarioScene&)> play;
    LineFlow flow = LineFlow::WaitsForTap;
};

using StorySteps = std::vector<StoryStep>;

struct StoryCue {
    int line;
    StorySteps steps;
    /// For a held line: what happens as it is let through.
    StorySteps replay = {};
};

struct StoryScript {
    /// The name of its line table and text lists.
    const char* file;
    /// Null where the battle shows through.
    const char* background;
    const char* music;
    std::vector<StoryCue> cues;
};

}  // namespace game

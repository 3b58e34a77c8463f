// The step that bakes the recipes of .sounds files.
#include "bake/sound/synth.h"
#include "bake/steps.h"

namespace bake {
namespace {

/// Every effect is brought to this level over its loudest tenth of a second, and then by its own `level`.
constexpr double kUsualLevel = -15;
constexpr double kLoudnessWindow = 0.1;

// Holds one `effect` heading together with the layer lines below it, which readLine adds one by
// one.
struct Recipe {
    explicit Recipe(const Line& heading) : place(heading.place), text(heading.text) {
        const Words words = heading.words();
        for (const std::string& word : Words(words.begin() + 1, words.end())) {
            const auto [key, value] = cut(word, "=");
            if (key == "level" || key == "reverb") {
                (key == "level" ? level : reverb) = toNumber(value);
            } else if (word.ends_with(".mp3") || word.ends_with(".wav")) {
                names.push_back(word);
            } else {
                throw Fault("'{}' is neither an option nor an .mp3 or .wav name", word);
            }
        }
    }

    // The order matters: reverb works on the sum of the layers and changes its loudness, so the
    // level is set after it, and the silent end is judged at the final level.
    void write(const Path& folder) const {
        Audio audio;
        for (const Layer& layer : layers) layer.addTo(audio);
        if (reverb > 0) addReverb(audio, reverb);
        // Both are decibels, so they add up: `level=-3` asks for -15 + -3 = -18 dB.
        audio.level(kUsualLevel + level, kLoudnessWindow);
        audio.trimSilence();
        for (const std::string& name : names) audio.save(folder / name);
    }

    Place place;
    std::string text;
    Words names;
    double level = 0;
    double reverb = 0;
    std::vector<Layer> layers;
};

void readLine(const Line& line, std::vector<Recipe>& recipes) {
    if (line.words()[0] == "effect") {
        recipes.emplace_back(line);
        return;
    }
    if (recipes.empty()) throw Fault("expected 'effect' and a name");
    recipes.back().layers.emplace_back(line.words());
    // The text becomes the job's key, so a change to a layer line changes the key as well. Blank
    // and pure comment lines never get here, because readLines drops them.
    recipes.back().text += '\n' + line.text;
}

}  // namespace

void planEffects(Plan& plan) {
    for (const Path& file : plan.sources(".sounds")) {
        std::vector<Recipe> recipes;
        for (const Line& line : readLines(file)) plan.attempt(line.place, [&] { readLine(line, recipes); });
        for (const Recipe& recipe : recipes) {
            plan.attempt(recipe.place, [&] {
                // The job's functions hold copies, since `recipes` is gone once this file's turn
                // in the loop ends.
                plan.add({.source = recipe.place,
                          .outputs = recipe.names,
                          .key = [text = recipe.text] { return text; },
                          .make = [recipe](const Path& folder) { recipe.write(folder); }});
            });
        }
    }
}

}  // namespace bake

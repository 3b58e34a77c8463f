// The step that bakes .particles files, a setting on each line, into the engine's property lists.
#include <algorithm>

#include "bake/art/svg.h"
#include "bake/steps.h"

namespace bake {
namespace {

// One row of the settings table: keys that share a value count and whether a spread may follow. A
// key in no row is refused, so a new setting has to be added here.
struct Kind {
    std::string_view settings;
    size_t numbers;
    bool varies;
};

constexpr Kind kKinds[] = {
    {"count duration emissionRate", 1, false},
    {"gravity", 2, false},
    {"life angle speed radialAcceleration tangentialAcceleration startSize endSize spin", 1, true},
    {"position", 2, true},
    {"startColor endColor", 4, true},
};

std::string entry(const std::string& key, const std::string& text) {
    return fmt::format("<key>{}</key><string>{}</string>\n", key, text);
}

// Each number goes through toNumber and is printed afresh, so uneven spacing in the source never
// reaches the list. The trim drops the space put before the first number.
std::string checkedNumbers(const std::string& text, size_t count) {
    const Words numbers = split(text, " ");
    if (numbers.size() != count) throw Fault("expected {} number(s) in '{}'", count, text);
    std::string spaced;
    for (const std::string& number : numbers) spaced += fmt::format(" {}", toNumber(number));
    return trimmed(spaced);
}

// A "+-" in the value splits off a spread, which gets a key of its own: "startSize 20+-5" becomes
// startSize 20 and startSizeVariance 5.
std::string entriesFor(const Line& line) {
    const auto [key, rest] = cut(line.text, " ");
    const std::string text = trimmed(rest);
    if (key == "picture") return entry(key, text);
    // A switch with any value but true or false falls through to the table, which doesn't list it,
    // and ends in the Fault below.
    if (isAmong(key, "additive grouped") && isAmong(text, "true false")) {
        return fmt::format("<key>{}</key><{}/>\n", key, text);
    }
    const auto* kind = std::ranges::find_if(kKinds, [name = key](const Kind& k) { return isAmong(name, k.settings); });
    const auto [value, variance] = cut(text, "+-");
    // The end check comes first because kind may not be dereferenced when no row matched.
    if (kind == std::end(kKinds) || (!variance.empty() && !kind->varies)) throw Fault("cannot set '{}'", line.text);
    return entry(key, checkedNumbers(value, kind->numbers)) +
           (variance.empty() ? "" : entry(key + "Variance", checkedNumbers(variance, kind->numbers)));
}

}  // namespace

void planParticles(Plan& plan) {
    for (const Path& file : plan.sources(".particles")) {
        std::string list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist><dict>\n";
        for (const Line& line : readLines(file)) plan.attempt(line.place, [&] { list += entriesFor(line); });
        plan.attempt({file},
                     [&] { plan.addFile({file}, file.stem().string() + ".plist", list + "</dict></plist>\n"); });
    }
}

}  // namespace bake

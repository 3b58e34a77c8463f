/*
 * Reads a script line by line, splits each line into a command and its words, checks them against
 * the command table and runs the command on the driver. The first line that does not succeed ends
 * the script, and its outcome becomes the result. What the game asked for in vain is logged at the
 * end and turns a successful run into a failed one.
 */
#include "drive/script.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "drive/monkey.h"
#include "drive/play.h"

namespace drive {
namespace {

std::optional<float> parseNumber(const std::string& word) {
    // Keeps the later conversions to int in range: even as seconds turned into frames, this is
    // 600,000,000.
    constexpr float kLargest = 1e7;
    char* end = nullptr;
    const float number = std::strtof(word.c_str(), &end);
    // The whole word must be a number, so "12x" is refused. Infinity and NaN fail the comparison
    // and are refused as well.
    return *end == '\0' && std::abs(number) <= kLargest ? std::optional(number) : std::nullopt;
}

struct Call {
    Driver& driver;
    std::ostream& out;
    std::vector<std::string> words;

    // The fallback stands in for a parameter that was left out. Words given for number parameters
    // have already passed fits(), so here they parse.
    float number(std::size_t index, float fallback = 0) const {
        return index < words.size() ? parseNumber(words[index]).value_or(fallback) : fallback;
    }
    Point point() const { return {number(0), number(1)}; }
    int finger() const { return static_cast<int>(number(2)); }
};

// Writes what is visible as one line of JSON. It also takes the sounds, so a second dump lists
// those started since the first.
bool dump(const Call& call) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer json(buffer);
    const auto writeNames = [&](const char* key, const std::vector<std::string>& names) {
        json.Key(key);
        json.StartArray();
        for (const std::string& name : names) json.String(name.c_str());
        json.EndArray();
    };
    const auto writeSightings = [&](const char* key, const char* nameKey, const std::vector<Sighting>& sightings) {
        json.Key(key);
        json.StartArray();
        for (const Sighting& sighting : sightings) {
            json.StartObject();
            json.Key(nameKey);
            json.String(sighting.name.c_str());
            json.Key("x");
            json.Int64(std::lround(sighting.at.x));
            json.Key("y");
            json.Int64(std::lround(sighting.at.y));
            json.EndObject();
        }
        json.EndArray();
    };

    const View view = call.driver.view();
    json.StartObject();
    writeNames("classes", view.classes);
    writeSightings("texts", "text", view.texts);
    writeSightings("pictures", "name", view.pictures);
    writeNames("sounds", call.driver.takeSounds());
    json.EndObject();
    // std::endl flushes, so a program that reads through a pipe gets the answer before it sends
    // the next command.
    call.out << buffer.GetString() << std::endl;
    return true;
}

struct Command {
    std::string_view name;
    std::string_view parameters;  // 'n' a number, 'w' a word; in capitals when it may be left out.
    bool (*run)(const Call&);
};

// Driver calls that return nothing are followed by a comma and true, so they count as successes.
// The others pass on their own result, which is how a script line can fail.
constexpr Command kCommands[] = {
    {"wait", "n", [](const Call& c) { return c.driver.wait(c.number(0)), true; }},
    {"until", "wN", [](const Call& c) { return c.driver.until(c.words[0], c.number(1, 60)); }},
    {"tap", "nn", [](const Call& c) { return c.driver.tap(c.point()), true; }},
    {"down", "nnN", [](const Call& c) { return c.driver.down(c.point(), c.finger()), true; }},
    {"move", "nnN", [](const Call& c) { return c.driver.move(c.point(), c.finger()), true; }},
    {"up", "nnN", [](const Call& c) { return c.driver.up(c.point(), c.finger()), true; }},
    {"press", "w", [](const Call& c) { return c.driver.tryPress(c.words[0]); }},
    {"back", "", [](const Call& c) { return c.driver.back(), true; }},
    {"background", "", [](const Call& c) { return c.driver.background(), true; }},
    {"foreground", "", [](const Call& c) { return c.driver.foreground(), true; }},
    {"play", "N", [](const Call& c) { return c.words.empty() ? play(c.driver) : play(c.driver, c.number(0)); }},
    {"monkey", "n", [](const Call& c) { return monkey(c.driver, c.number(0)), true; }},
    {"shot", "w", [](const Call& c) { return c.driver.screenshot().savePng(c.words[0]); }},
    {"dump", "", dump},
};

bool fits(const std::vector<std::string>& words, std::string_view parameters) {
    if (words.size() > parameters.size()) return false;
    // Looking at the first parameter without a word is enough, because those that may be left out
    // stand last. "tap 5" lacks an 'n' and is refused; "down 5 5" lacks just the 'N' and passes.
    if (words.size() < parameters.size() && std::islower(parameters[words.size()])) return false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (std::tolower(parameters[i]) == 'n' && !parseNumber(words[i])) return false;
    }
    return true;
}

Outcome runLine(Driver& driver, const std::string& line, std::ostream& out) {
    // Everything from a '#' on is a comment. Without one, find returns npos and the whole line is
    // kept. Lines with nothing left count as done.
    std::istringstream text(line.substr(0, line.find('#')));
    std::string name;
    if (!(text >> name)) return Outcome::Done;

    const Call call{driver, out, {std::istream_iterator<std::string>(text), {}}};
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    // The words are checked before the command runs, so the table's functions can index the
    // required ones freely.
    if (command == std::end(kCommands) || !fits(call.words, command->parameters)) return Outcome::BadScript;
    const bool succeeded = command->run(call);
    // Asked before the command's own result, so a command that fails because the game ended is
    // reported as the ending.
    if (driver.hasEnded()) return Outcome::GameEnded;
    return succeeded ? Outcome::Done : Outcome::Failed;
}

}  // namespace

Outcome runScript(Driver& driver, std::istream& script, std::ostream& out) {
    // Indexed by the outcome's value, so the order must match the Outcome enumerators.
    constexpr const char* kComplaints[] = {"", "failed", "is no command", "ended the game"};
    Outcome outcome = Outcome::Done;
    std::string line;
    for (int number = 1; outcome == Outcome::Done && std::getline(script, line); ++number) {
        outcome = runLine(driver, line, out);
        if (outcome != Outcome::Done)
            logLine(formatted("line %d: \"%s\" %s", number, line, kComplaints[static_cast<int>(outcome)]));
    }
    for (const std::string& missing : driver.missing()) logLine("missing " + missing);
    // Missing things change the result just for a script that got to its end; an earlier outcome
    // is kept.
    return outcome == Outcome::Done && !driver.missing().empty() ? Outcome::Failed : outcome;
}

}  // namespace drive

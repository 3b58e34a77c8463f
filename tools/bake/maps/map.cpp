/*
 * Parses a map description, and the land file that it names, into one `Map`. Each line becomes a
 * `Statement`, from which the handlers remove the words they understand; whatever is left over is
 * an error. `Reader` sends indented lines to the brush opened last and looks up the handler of the
 * others by keyword. The `map` line reads the land file on the spot, so its brushes are known
 * before later lines refer to them. Routes are sampled afterwards, when their points are asked
 * for.
 */
#include "bake/maps/map.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace bake::maps {
namespace {

constexpr Vec kScreen{960, 640};
constexpr double kBleed = 100;  ///< How far the ground runs on beyond the picture.

Vec toVec(std::string_view text) {
    const auto [x, y] = toPair(text);
    return {x, y};
}

/// A line of a map: its keyword, then words in a fixed order, then options, flags and points in any order.
class Statement {
public:
    explicit Statement(const Line& line) : words(line.words()) {}

    std::string next(std::string_view what) {
        if (words.empty()) throw Fault("expected {}", what);
        std::string word = words.front();
        words.erase(words.begin());
        return word;
    }

    // Removes every copy of the word, so a repeated flag does no harm.
    bool flag(const std::string& name) { return std::erase(words, name) > 0; }

    // Gives an empty string when the option is absent, which `number` answers with its fallback.
    // Only the first match is removed, so a second one is left over for `read` to reject.
    std::string option(const std::string& name) {
        // The equals sign belongs to the match, so that `size` does not pick up a longer name that
        // starts the same way.
        const auto found = std::ranges::find_if(words, [&](auto& word) { return word.starts_with(name + "="); });
        if (found == words.end()) return {};
        std::string value = cut(*found, "=").second;
        words.erase(found);
        return value;
    }

    double number(const std::string& name, double fallback = 0) {
        const std::string value = option(name);
        return value.empty() ? fallback : toNumber(value);
    }

    double length(const std::string& name) {
        const double value = number(name);
        // An absent option counts as 0 and fails here too, which makes every length compulsory.
        if (value < 1) throw Fault("expected {}=PIXELS", name);
        return value;
    }

    /// The points that come next.
    Polygon points(size_t fewest) {
        Polygon found;
        // Stops at the first word that does not look like a number. Handlers that allow options
        // among or before the points must therefore take those out first.
        while (!words.empty() && (std::isdigit(words.front()[0]) || words.front()[0] == '-')) {
            const Vec point = toVec(next("a point"));
            // Neighbours that coincide would give a curve a span of no length, and its direction
            // or a share of it would divide by zero.
            if (!found.empty() && (point - found.back()).length() < 1) throw Fault("a point is repeated");
            found.push_back(point);
        }
        if (found.size() < fewest) throw Fault("expected at least {} points", fewest);
        return found;
    }

    [[nodiscard]] bool isSpent() const { return words.empty(); }

private:
    Words words;
};

class Reader {
public:
    Reader(const Path& file, const Palette& colours) : palette(colours) { map.file = file; }

    void read(const Path& file) {
        for (const Line& line : readLines(file)) {
            // Gathered before the line is parsed, so lines of the land file land right after the
            // `map` line that asked for them.
            map.text += line.text + '\n';
            line.place.blame([&] {
                Statement statement(line);
                line.indented ? readStroke(statement) : readStatement(statement);
                // Catches misspelt options and surplus points, since no handler has removed them.
                if (!statement.isSpent()) throw Fault("'{}' means nothing here", statement.next(""));
            });
        }
    }

    Map map;

private:
    void readStatement(Statement& line) {
        // Built once and shared by all readers, hence member pointers that are called on `this`.
        static const std::map<std::string, void (Reader::*)(Statement&)> kStatements = {
            {"map", &Reader::readHeading},     {"picture", &Reader::readPicture},   {"parts", &Reader::readParts},
            {"brush", &Reader::readBrush},     {"scatter", &Reader::readScatter},   {"vignette", &Reader::readVignette},
            {"area", &Reader::readArea},       {"line", &Reader::readLine},         {"path", &Reader::readPath},
            {"stretch", &Reader::readStretch}, {"lane", &Reader::readLane},         {"place", &Reader::readPlace},
            {"castle", &Reader::readCastle},   {"clearing", &Reader::readClearing}, {"starts", &Reader::readStarts},
        };
        const std::string keyword = line.next("a keyword");
        if (!kStatements.contains(keyword)) throw Fault("unknown keyword '{}'", keyword);
        (this->*kStatements.at(keyword))(line);
    }

    void readHeading(Statement& line) {
        readPicture(line);
        map.size = toVec(line.next("a size"));
        // Depends only on the first picture's name, so it is the same in every run. For "ab" it is
        // 97 * 31 + 98 = 3105; the remainder keeps the sum small enough for an int.
        map.seed = std::accumulate(map.pictures[0].begin(), map.pictures[0].end(), 0,
                                   [](int sum, char letter) { return (sum * 31 + letter) % 100'003; });
        // Calls `read` again from within this line. The name is taken relative to the folder of
        // the map file.
        read(map.file.parent_path() / line.next("a .land file"));
        if (!map.brushes.contains("ground")) throw Fault("the land has no brush 'ground'");

        const Vec far = map.size + Vec{kBleed, kBleed};
        const Polygon corners{{-kBleed, -kBleed}, {far.x, -kBleed}, far, {-kBleed, far.y}};
        // The curve passes through the four corners and bows outwards between them, so it covers
        // the whole picture. For a map of 1200 by 800 the corners run from (-100, -100) to (1300,
        // 900).
        map.ground = Shape{"ground", Curve::through(corners, Curve::Form::Area)};
    }

    void readPicture(Statement& line) { map.pictures.push_back(line.next("a name")); }

    void readParts(Statement& line) {
        while (!line.isSpent()) map.partFiles.push_back(line.next("a drawing"));
    }

    // Naming a brush again reopens it, and further strokes are added after those it has.
    void readBrush(Statement& line) { openBrush = &map.brushes[line.next("a name")]; }

    void readStroke(Statement& line) {
        if (!openBrush) throw Fault("an indented line belongs under a brush");
        const std::string kind = line.next("a stroke");
        if (kind == "coat") {
            openBrush->push_back(readCoat(line));
        } else if (kind == "mottle") {
            // Braced lists are evaluated from left to right, so the colour is taken before the
            // options. Handlers that take several leading words in one list rely on this order.
            openBrush->push_back(Mottle{readPaint(line), line.length("size")});
        } else if (kind == "dapple") {
            openBrush->push_back(Dapple{readPaint(line), line.length("size"), line.length("every")});
        } else if (kind == "cobbles") {
            openBrush->push_back(Cobbles{readPaint(line), line.length("size"), line.number("cover", 1)});
        } else if (kind == "trim") {
            openBrush->push_back(readTrim(line));
        } else {
            throw Fault("unknown stroke '{}'", kind);
        }
    }

    Coat readCoat(Statement& line) const {
        Coat coat{.paint = readPaint(line),
                  .edge = {line.number("reach"), line.number("rough"), line.number("puff")},
                  .drop = line.number("drop"),
                  .depth = line.number("depth"),
                  .inside = line.flag("inside")};
        // Stays unset without the option. An outline is opaque, as `opacity` applies to the coat's
        // own paint alone.
        if (const std::string outline = line.option("outline"); !outline.empty()) coat.outline = toPaint(outline);
        return coat;
    }

    static Trim readTrim(Statement& line) {
        return {.parts = readPartNames(line),
                .every = line.length("every"),
                .offset = line.number("offset"),
                .wander = line.number("wander"),
                .drop = line.number("drop"),
                .size = line.number("size", 1),
                .turned = line.flag("turned"),
                .standing = line.flag("standing"),
                .inside = line.flag("inside")};
    }

    void readScatter(Statement& line) {
        map.scatters.push_back({.parts = readPartNames(line),
                                .spacing = line.length("spacing"),
                                .clear = line.number("clear"),
                                .cover = line.number("cover", 1),
                                .size = line.number("size", 1),
                                .on = line.option("on"),
                                .flat = line.flag("flat")});
    }

    void readVignette(Statement& line) { map.vignette = readPaint(line); }

    void readArea(Statement& line) {
        // The brush name has to go first: `points` would stop at it at once and find nothing.
        map.shapes.push_back({readBrushName(line), Curve::through(line.points(3), Curve::Form::Area)});
    }

    void readLine(Statement& line) {
        map.shapes.push_back({readBrushName(line), Curve::through(line.points(2), Curve::Form::Line)});
    }

    void readLane(Statement& line) {
        map.shapes.push_back({.brush = readBrushName(line), .curve = Curve::circuit(line.points(3)), .isRoad = true});
    }

    void readPath(Statement& line) {
        Route route{.name = line.next("a name")};
        const std::string brush = readBrushName(line);
        // Read before the points, because an option standing among them would end a leg early.
        const std::string only = line.option("only");
        while (true) {
            // Each leg needs two points of its own. It is smoothed by itself, so the curve does
            // not bend towards the far side of a jump.
            route.legs.push_back(Curve::through(line.points(2), Curve::Form::Line));
            // The shape gets a copy of the leg, since the route keeps its own for the path file.
            map.shapes.push_back({.brush = brush, .curve = route.legs.back(), .isRoad = true, .only = only});
            if (line.isSpent()) break;
            if (line.next("jump") != "jump") throw Fault("expected a point or 'jump'");
        }
        map.routes.push_back(std::move(route));
    }

    void readStretch(Statement& line) {
        if (map.routes.empty()) throw Fault("a stretch belongs to the path before it");
        // Only the first leg of the latest path counts. Its points come first in the path file, so
        // the numbers given here are indices into that file.
        const Curve& road = map.routes.back().legs.front();
        const std::string brush = readBrushName(line);
        const auto [first, last] = cut(line.next("FIRST..LAST"), "..");
        // The stretch 5..12 covers the road from 100 to 240 pixels.
        const double from = toInteger(first) * kPathStep;
        const double to = toInteger(last) * kPathStep;
        // An empty or reversed range is refused too, so the piece has some length.
        if (from < 0 || from >= to || to > road.length()) throw Fault("the path has no points {}..{}", first, last);
        map.shapes.push_back({.brush = brush, .curve = road.piece(from, to), .isRoad = true});
    }

    void readPlace(Statement& line) {
        // The options are taken before the points, and all feet on the line share them.
        Prop prop{.part = line.next("a part"), .size = line.number("size", 1), .flat = line.flag("flat")};
        for (const Vec foot : line.points(1)) {
            prop.foot = foot;
            map.props.push_back(prop);
        }
    }

    void readCastle(Statement& line) {
        const Vec foot = toVec(line.next("its foot"));
        const Vec size = toVec(line.next("its size"));
        // The foot is the middle of the bottom edge: foot (500, 400) and size (120, 80) give the
        // corner (440, 320).
        map.clearings.push_back({foot - Vec{size.x / 2, size.y}, size});
    }

    void readClearing(Statement& line) {
        map.clearings.push_back({toVec(line.next("a corner")), toVec(line.next("a size"))});
    }

    // A later line replaces the starts of an earlier one.
    void readStarts(Statement& line) { map.starts = line.points(1); }

    static Words readPartNames(Statement& line) {
        Words names = split(line.next("parts"), ",");
        if (names.empty()) throw Fault("expected parts");
        return names;
    }

    std::string readBrushName(Statement& line) const {
        std::string name = line.next("a brush");
        // A brush must have been read by now, so a wrong name fails on the line that uses it
        // rather than during painting.
        if (!map.brushes.contains(name)) throw Fault("the land has no brush '{}'", name);
        return name;
    }

    Paint readPaint(Statement& line) const {
        Paint paint = toPaint(line.next("a colour"));
        paint.opacity = line.number("opacity", 1);
        return paint;
    }

    [[nodiscard]] Paint toPaint(const std::string& name) const {
        // Palette names win over hex digits. Both end up with a leading '#', which is why the
        // channels start at 1, 3 and 5; "7FA040" has a red of 127 / 255.
        const std::string hex = palette.colours.contains(name) ? palette.colours.at(name) : "#" + name;
        if (hex.size() != 7 || !isHexColour(hex)) throw Fault("'{}' is neither in the palette nor RRGGBB", name);
        const auto channel = [&](size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0; };
        return {channel(1), channel(3), channel(5)};
    }

    const Palette& palette;
    // Points into `map.brushes`, whose entries do not move when others are added.
    Brush* openBrush = nullptr;
};

}  // namespace

Polygon Route::points(Vec mapSize) const {
    // The game takes the point that it converts to (-1, -1) for a jump.
    const Vec jumpMarker{(mapSize.x - kScreen.x) / 2 - 1, (mapSize.y + kScreen.y) / 2 + 1};
    Polygon steps;
    for (const Curve& leg : legs) {
        if (!steps.empty()) steps.push_back(jumpMarker);
        // What is left of a leg after its last full step is dropped: a leg of 50 pixels gives
        // points at 0, 20 and 40.
        for (double distance = 0; distance <= leg.length(); distance += kPathStep) steps.push_back(leg.at(distance));
    }
    return steps;
}

Map readMap(const Path& file, const Palette& palette) {
    Reader reader(file, palette);
    reader.read(file);
    // `readHeading` sets the ground as its last step, so it is missing exactly when no `map` line
    // was read.
    if (!reader.map.ground) throw Fault("expected a line 'map NAME WIDTHxHEIGHT LAND'");
    // The move is spelled out because a member of a local object is not moved by a plain return.
    return std::move(reader.map);
}

}  // namespace bake::maps

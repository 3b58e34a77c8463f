/*
 * Answers questions about SVG elements, from tag and class tests to transforms and rough extents.
 * Bounds are found by turning shapes into points: groups are walked recursively with each child's
 * transform applied, and polygons are read as path data. Curves are represented by a few estimated
 * points, so the resulting box is approximate. Transforms are handed out as cairo matrices, in
 * which the step written last acts first. The functions keep no state between calls.
 */
#include "bake/art/svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

#include "bake/source.h"

namespace bake {
namespace {

struct Point {
    double x;
    double y;
};
using Points = std::vector<Point>;

cairo_matrix_t matrixOf(std::string_view function, std::vector<double> values) {
    const size_t given = values.size();
    // Padding with zeros lets omitted values read as 0, so translate(5) moves only along x and
    // rotate(90) turns about the origin. The count from before is kept for scale, where a missing
    // second value repeats the first.
    values.resize(6);
    const double angle = values[0] * std::numbers::pi / 180;
    if (function == "translate") return {1, 0, 0, 1, values[0], values[1]};
    if (function == "scale") return {values[0], 0, 0, values[given > 1 ? 1 : 0], 0, 0};
    if (function == "skewX") return {1, 0, std::tan(angle), 1, 0, 0};
    if (function == "skewY") return {1, std::tan(angle), 0, 1, 0, 0};
    if (function == "matrix") return {values[0], values[1], values[2], values[3], values[4], values[5]};
    if (function != "rotate") throw Fault("unknown transform '{}'", function);
    // Cairo puts each new step before the present ones: a point is moved by minus the centre,
    // turned, and moved back. The centre itself stays where it is.
    cairo_matrix_t turn{1, 0, 0, 1, values[1], values[2]};
    cairo_matrix_rotate(&turn, angle);
    cairo_matrix_translate(&turn, -values[1], -values[2]);
    return turn;
}

// Expects a lower-case command. The default covers m, l and t, and also z, which has no values to
// count.
size_t valuesPerSegment(char command) {
    switch (command) {
        case 'h':
        case 'v': return 1;
        case 's':
        case 'q': return 4;
        case 'c': return 6;
        case 'a': return 7;
        default: return 2;
    }
}

/// Adds a segment's end, and a point near its middle if it is curved. `origin` is what its values count from.
void addSegment(Points& points, char command, const double* values, Point origin) {
    // A copy, since adding points may move the vector's storage.
    const Point from = points.back();
    const auto at = [&](size_t i) { return Point{origin.x + values[i], origin.y + values[i + 1]}; };
    // The commands h and v have one value, so they must return before the end is looked up at
    // count - 2.
    if (command == 'h') return points.push_back({origin.x + values[0], from.y});
    if (command == 'v') return points.push_back({from.x, origin.y + values[0]});

    const size_t count = valuesPerSegment(command);
    const Point to = at(count - 2);
    const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    if (command == 'a') {
        // Radii are ignored, and only the two flags shape the estimate. From (0, 0) to (10, 0)
        // with the large flag 0 and the sweep flag 1, the bulge is 0.4 and the extra point is (5,
        // -4).
        const double bulge = (values[3] != 0 ? 1 : 0.4) * (values[4] != 0 ? 1 : -1);
        points.push_back({middle.x + (to.y - from.y) * bulge, middle.y - (to.x - from.x) * bulge});
    } else {
        for (size_t i = 0; i + 2 < count; i += 2) {
            // A curve doesn't reach its control points, so each is drawn 70% of the way out from
            // the chord's middle. For a quadratic curve from (0, 0) to (10, 0) with control point
            // (5, 10), that gives (5, 7).
            points.push_back({std::lerp(middle.x, at(i).x, 0.7), std::lerp(middle.y, at(i).y, 0.7)});
        }
    }
    points.push_back(to);
}

Points pathPoints(std::string_view data) {
    // The letter e is no command, so numbers with exponents stay whole.
    constexpr std::string_view kCommands = "MmLlHhVvCcSsQqTtAaZz";
    // The origin is a seed that gives the first segment a point to start from. It is removed at
    // the end.
    Points points{{0, 0}};
    Point start{0, 0};
    for (size_t at = data.find_first_of(kCommands); at != std::string_view::npos;) {
        const size_t next = data.find_first_of(kCommands, at + 1);
        const char command = static_cast<char>(std::tolower(data[at]));
        const std::vector<double> values = numbersIn(data.substr(at + 1, next - at - 1));
        const size_t count = valuesPerSegment(command);
        // One letter may be followed by several segments. Values that don't fill a whole segment
        // are dropped.
        for (size_t i = 0; i + count <= values.size(); i += count) {
            // A lower-case letter counts from the last point, an upper-case one from the origin.
            addSegment(points, command, &values[i], command == data[at] ? points.back() : Point{0, 0});
            // Only the first pair after m begins a subpath, as further pairs are lines.
            if (command == 'm' && i == 0) start = points.back();
        }
        // Returning to the start matters for a relative command that follows, which counts from
        // there.
        if (command == 'z' && points.size() > 1) points.push_back(start);
        at = next;
    }
    points.erase(points.begin());
    return points;
}

Points pointsOf(pugi::xml_node element) {
    const auto value = [&](const char* name) { return element.attribute(name).as_double(); };
    if (is(element, "path")) return pathPoints(element.attribute("d").value());
    if (is(element, "polygon polyline")) return pathPoints(std::string("M") + element.attribute("points").value());
    if (is(element, "rect")) {
        const double x = value("x"), y = value("y"), right = x + value("width"), bottom = y + value("height");
        return {{x, y}, {right, y}, {right, bottom}, {x, bottom}};
    }
    if (is(element, "circle ellipse")) {
        // A circle has only r and an ellipse only rx and ry. Missing attributes read as 0, so the
        // sums suit both.
        const double x = value("cx"), y = value("cy"), rx = value("r") + value("rx"), ry = value("r") + value("ry");
        return {{x - rx, y}, {x + rx, y}, {x, y - ry}, {x, y + ry}};
    }
    Points points;
    for (pugi::xml_node child : element) {
        const cairo_matrix_t transform = transformOf(child);
        // Points come back in the child's own coordinates, and its transform brings them into this
        // element's.
        for (Point point : pointsOf(child)) {
            cairo_matrix_transform_point(&transform, &point.x, &point.y);
            points.push_back(point);
        }
    }
    return points;
}

}  // namespace

bool isAmong(std::string_view word, std::string_view list) {
    for (size_t start = 0; start < list.size();) {
        // The last word has no space after it, so the end is held to the list's size.
        const size_t end = std::min(list.find(' ', start), list.size());
        if (list.substr(start, end - start) == word) return true;
        start = end + 1;
    }
    return false;
}

bool is(pugi::xml_node element, std::string_view tags) {
    return isAmong(element.name(), tags);
}

bool isShape(pugi::xml_node element) {
    return is(element, "path circle ellipse rect polygon polyline line");
}

bool isCalled(pugi::xml_node element, std::string_view name) {
    return name == element.attribute("id").value() || isAmong(name, element.attribute("class").value());
}

void set(pugi::xml_node element, const char* attribute, const std::string& value) {
    pugi::xml_attribute present = element.attribute(attribute);
    (present ? present : element.append_attribute(attribute)).set_value(value.c_str());
}

void appendTransform(pugi::xml_node element, const std::string& transform) {
    set(element, "transform", trimmed(fmt::format("{} {}", element.attribute("transform").value(), transform)));
}

pugi::xml_attribute inherited(pugi::xml_node element, const char* attribute) {
    while (element && !element.attribute(attribute)) element = element.parent();
    // If no ancestor has the attribute, the node is null by now and gives a null attribute, which
    // reads as empty or as the caller's default.
    return element.attribute(attribute);
}

std::string toText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

std::vector<double> numbersIn(std::string_view text) {
    std::vector<double> numbers;
    // Parsing stops where a number can't go on, so "1.5.5-2" gives 1.5, 0.5 and -2. Where no
    // number begins, the loop moves on by one character, which also guarantees that it ends.
    for (const char* at = text.begin(); at < text.end();) {
        double number = 0;
        const auto [end, error] = std::from_chars(at, text.end(), number);
        if (error == std::errc()) numbers.push_back(number);
        at = std::max(end, at + 1);
    }
    return numbers;
}

Box viewBoxOf(pugi::xml_node element) {
    const std::vector<double> box = numbersIn(element.attribute("viewBox").value());
    if (box.size() == 4) return {box[0], box[1], box[2], box[3]};
    return {0, 0, element.attribute("width").as_double(), element.attribute("height").as_double()};
}

cairo_matrix_t transformOf(pugi::xml_node element) {
    cairo_matrix_t whole{1, 0, 0, 1, 0, 0};
    // Splitting at the closing bracket leaves pieces such as "translate(10 0". Blank remains have
    // no function name and are skipped.
    for (const std::string& call : split(element.attribute("transform").value(), ")")) {
        const auto [before, values] = cut(call, "(");
        const Words function = split(before, ", \t\n");
        if (function.empty()) continue;
        const cairo_matrix_t step = matrixOf(function[0], numbersIn(values));
        // Later steps act on a point first: "translate(10 0) scale(2)" takes (1, 0) to (12, 0).
        cairo_matrix_multiply(&whole, &step, &whole);
    }
    return whole;
}

Box roughBounds(pugi::xml_node element) {
    const Points points = pointsOf(element);
    // The minimum and maximum of an empty range are undefined, so no points means an empty box.
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

}  // namespace bake

// Points, sizes, rectangles and colours. The origin is bottom left, y points up, angles are degrees clockwise.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace engine {

// Lets the constructors below take ints and doubles in braces, where a plain float parameter would
// reject a variable int as a narrowing conversion.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    // Compares exactly, so two points that were reached by different arithmetic can differ in the
    // last bit.
    constexpr bool operator==(const Point&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Point a, Point b) {
    return (a - b).length();
}

constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / kPi;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    // Measured from the size's own bottom left corner, so it is an offset until an origin is
    // added, as Rect::center() does.
    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : x(static_cast<float>(x)),
          y(static_cast<float>(y)),
          width(static_cast<float>(width)),
          height(static_cast<float>(height)) {}
    constexpr Rect(Point origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

    static constexpr Rect around(Point center, Size size) { return {center - size.center(), size}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return origin() + size().center(); }
    // Negative extents count as empty too, so a rectangle whose edges have crossed needs no
    // separate test.
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // All four edges belong to the rectangle, so a point on the border between two neighbours is
    // in both.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // Touching is enough: spans of 0 to 10 and 10 to 20 intersect, though intersection() gives
    // them a width of 0, which empty() reports as empty.
    constexpr bool intersects(Rect r) const { return r.x <= right() && x <= r.right() && r.y <= top() && y <= r.top(); }
    /// The part that both cover; empty when there is none.
    Rect intersection(Rect other) const;
};

/// A 2D affine map. `outer * inner` applies `inner` first.
struct Transform {
    // The axes are where the unit vectors land, scale included: {2, 0} and {0, 2} double
    // everything. The defaults change nothing.
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    // Leaves the origin out, which suits directions and offsets; positions need apply().
    constexpr Point turn(Point p) const { return {xAxis.x * p.x + yAxis.x * p.y, xAxis.y * p.x + yAxis.y * p.y}; }
    constexpr Point apply(Point p) const { return turn(p) + origin; }
    constexpr Transform operator*(const Transform& inner) const {
        // Axes are directions and are just turned, while the inner origin is a position and is
        // shifted as well. If the outer map doubles and the inner one shifts by {3, 0}, the
        // product's origin is {6, 0}.
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }
    /// The smallest upright rectangle around the mapped one.
    Rect bounds(Rect rect) const;
    /// A map that flattens everything has no inverse; this one then sends every point out of reach.
    Transform inverse() const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color() = default;
    // The casts keep the low eight bits instead of clamping: 256 becomes 0 and -1 becomes 255.
    // Callers that compute a channel must keep it within 0 to 255.
    constexpr Color(int r, int g, int b)
        : r(static_cast<std::uint8_t>(r)), g(static_cast<std::uint8_t>(g)), b(static_cast<std::uint8_t>(b)) {}
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr int kOpaque = 255;

enum class Blend { Normal, Additive };

/// Every layout is made for this screen; the director fits it to the real one.
constexpr Size kScreen{960, 640};
// {480, 320}, in the units of the design screen and not in real pixels.
constexpr Point kScreenCenter = kScreen.center();

}  // namespace engine

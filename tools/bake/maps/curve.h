// The geometry of maps: smooth curves through a few points, and the ragged outlines painted around them.
// Everything is in map pixels, with y pointing down.
#pragma once

#include <cmath>
#include <span>
#include <vector>

namespace bake::maps {

struct Vec {
    double x = 0;
    double y = 0;

    Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    Vec operator*(double factor) const { return {x * factor, y * factor}; }
    [[nodiscard]] double dot(Vec other) const { return x * other.x + y * other.y; }
    [[nodiscard]] double length() const { return std::sqrt(dot(*this)); }
    [[nodiscard]] Vec unit() const { return *this * (1 / length()); }
    /// A quarter turn anticlockwise, as seen on the picture.
    [[nodiscard]] Vec left() const { return {y, -x}; }
};

using Polygon = std::vector<Vec>;

/// A number in 0..1 that belongs to a cell of the grid and looks random.
[[nodiscard]] double cellNoise(int column, int row, int salt);
/// Hills and dales between 0 and 1, about `wavelength` apart.
[[nodiscard]] double smoothNoise(Vec place, double wavelength, int salt);

/// How an outline follows its curve.
struct Edge {
    double reach = 0;  ///< How far out it runs: half the width of a line, or what an area grows by.
    double rough = 0;  ///< How far it strays from that.
    double puff = 0;   ///< The height of its scallops; they bite inwards if negative.
};

/// A line, or the border of an area.
class Curve {
public:
    enum class Form { Line, Area };

    /// A smooth curve through two or more points, no two neighbours alike.
    static Curve through(std::span<const Vec> points, Form form);
    /// A line that runs straight from corner to corner and back to the first.
    static Curve circuit(std::span<const Vec> corners);

    [[nodiscard]] bool isArea() const { return form == Form::Area; }
    [[nodiscard]] double length() const { return distances.back(); }
    [[nodiscard]] Vec at(double distance) const;
    [[nodiscard]] Vec heading(double distance) const;
    /// The piece of a line between two distances along it.
    [[nodiscard]] Curve piece(double from, double to) const;

    /// How far a place is from the curve; negative inside an area.
    [[nodiscard]] double distanceTo(Vec place) const;
    [[nodiscard]] Polygon outline(Edge edge) const;

private:
    Curve(Polygon corners, Form kind);

    Polygon points;                 ///< Close together. An area's run clockwise and end where they began.
    std::vector<double> distances;  ///< Of each point, along the curve.
    Form form;
};

}  // namespace bake::maps

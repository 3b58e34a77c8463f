/*
 * Writes default paint onto elements by class, then rebuilds those of class "cel" as layers of
 * lighter and darker copies. The two passes share one tree, and their order matters: the second
 * reads fills and outline widths that the first may have set, often through an ancestor. Both ways
 * of shading take their shifts from the rough bounds and from the light's direction. A single
 * shape becomes nested clipped groups, while a group of several shapes gets masked copies of its
 * whole body.
 */
#include "bake/art/shading.h"

#include <algorithm>
#include <cmath>

#include "bake/art/svg.h"

namespace bake {
namespace {

using Node = pugi::xml_node;

constexpr const char* kOutlineWidth = "3";
// Only these attributes go onto the copies of a shape. Transform, class and paint stay on the
// group that the shape turns into, so they apply once and are inherited.
constexpr std::string_view kGeometry = "d points x y width height cx cy r rx ry x1 y1 x2 y2";
/// The way that light travels across the picture.
constexpr double kLightX = 0.55;
// With y pointing down, light travels right and down. The pair has a length of almost exactly 1.
constexpr double kLightY = 0.835;

enum class Tone { Light, Shade };

/// The transforms that slide a shape to uncover its shaded and its lit edge; empty for no such edge.
struct Shifts {
    std::string shade;
    std::string light;
};

// For defaults that must win over an ancestor's value but not over the element's own.
void setUnlessOwn(Node element, const char* attribute, const std::string& value) {
    if (!element.attribute(attribute)) set(element, attribute, value);
}

void setUnlessInherited(Node element, const char* attribute, const std::string& value) {
    if (!inherited(element, attribute)) set(element, attribute, value);
}

bool hasClass(Node element, std::string_view name) {
    return isAmong(name, element.attribute("class").value());
}

// A paint that is set nowhere reads as an empty string, and so doesn't count as "none".
bool isNone(Node element, const char* paint) {
    return std::string_view(inherited(element, paint).value()) == "none";
}

/// The light's direction in the element's own coordinates, so that turned and mirrored parts are lit like the rest.
std::pair<double, double> lightWithin(Node element) {
    cairo_matrix_t toPicture{1, 0, 0, 1, 0, 0};
    for (; element; element = element.parent()) {
        const cairo_matrix_t own = transformOf(element);
        // The element's own transform acts first and each ancestor's after it, hence this order of
        // factors.
        cairo_matrix_multiply(&toPicture, &toPicture, &own);
    }
    double x = kLightX, y = kLightY;
    // A distance ignores translation. Under scale(-1 1) the x part becomes -0.55, which the
    // mirroring turns back to 0.55 in the picture. A transform that cannot be inverted leaves the
    // direction as it was.
    if (cairo_matrix_invert(&toPicture) == CAIRO_STATUS_SUCCESS) cairo_matrix_transform_distance(&toPicture, &x, &y);
    return {x / std::hypot(x, y), y / std::hypot(x, y)};
}

/// `covered` is how far the outline reaches into the shape.
Shifts shiftsFor(Node element, double covered) {
    // For a box of 100 by 40 the smaller side gives a shade depth of 6 and a light depth of 2.2.
    // With 1.5 covered by the outline, the shade shift is 7.5 long, against the light:
    // translate(-4.13 -6.26).
    const Box bounds = roughBounds(element);
    const double size = std::min(bounds.width, bounds.height);
    const auto light = lightWithin(element);
    const auto shift = [&](const char* attribute, double usual, int sign) -> std::string {
        const double depth = inherited(element, attribute).as_double(usual);
        // A data-shade or data-light of 0, on the element or an ancestor, turns that edge off.
        if (depth <= 0) return {};
        const double distance = sign * (depth + covered);
        return fmt::format("translate({:.2f} {:.2f})", light.first * distance, light.second * distance);
    };
    return {shift("data-shade", std::min(size * 0.15, 16.0), -1), shift("data-light", std::min(size * 0.055, 5.0), 1)};
}

/// The one shape that a group holds through plain groups, as a <use> of a shape does.
Node onlyShapeIn(Node element) {
    while (is(element, "g") && element.first_child() == element.last_child()) element = element.first_child();
    // An empty group ends the loop with a null node, which counts as no shape.
    return isShape(element) ? element : Node();
}

class Shader {
public:
    explicit Shader(const Palette& palette) : palette(palette) {}

    void setDefaults(Node parent) const {
        for (Node element : parent) {
            if (hasClass(element, "line")) setUnlessOwn(element, "fill", "none");
            // Lettering goes before the outline, so that its stroke width, taken from the font
            // size, is already there when setOutline looks for one.
            if (hasClass(element, "lettering")) setLettering(element);
            for (const char* name : {"cel", "ink", "line", "lettering"}) {
                if (hasClass(element, name)) setOutline(element);
            }
            // Children come after their parent, because what was just set on the parent counts as
            // inherited for them.
            setDefaults(element);
        }
    }

    void shade(Node picture) {
        // The marked elements are collected first, since shading adds, moves and renames nodes and
        // would upset a walk in progress. Inner elements come before the groups around them.
        std::vector<Node> marked;
        forEachElement(picture, [&](Node element) {
            if (hasClass(element, "cel")) marked.push_back(element);
        });
        for (Node element : marked) {
            if (const Node shape = onlyShapeIn(element)) {
                shadeShape(shape);
            } else if (is(element, "g")) {
                shadeSilhouette(element);
            }
        }
    }

private:
    void setOutline(Node element) const {
        // An inherited "none" would pass for a present stroke in the next line and leave the
        // element without an outline, so here it gets ink of its own.
        if (isNone(element.parent(), "stroke")) setUnlessOwn(element, "stroke", palette.colours.at("ink"));
        setUnlessInherited(element, "stroke", palette.colours.at("ink"));
        setUnlessInherited(element, "stroke-width", kOutlineWidth);
        setUnlessInherited(element, "stroke-linejoin", "round");
        setUnlessInherited(element, "stroke-linecap", "round");
    }

    void setLettering(Node element) const {
        setUnlessInherited(element, "font-family", "NanumSquareRound");
        setUnlessInherited(element, "font-weight", "bold");
        setUnlessInherited(element, "text-anchor", "middle");
        setUnlessInherited(element, "fill", palette.colours.at("white"));
        setUnlessOwn(element, "paint-order", "stroke");
        // A font size of 18 gives a stroke of 4. As the stroke is painted first, the fill covers
        // its inner half and the letters keep their form.
        const double size = inherited(element, "font-size").as_double(16);
        setUnlessOwn(element, "stroke-width", fmt::format("{:g}", size / 4.5));
    }

    /// Gradients and other paints that have no tones get a translucent veil instead.
    void paint(Node shape, const std::string& fill, Tone tone) const {
        if (isHexColour(fill))
            return set(shape, "fill", tone == Tone::Light ? palette.lighter(fill) : palette.darker(fill));
        set(shape, "fill", palette.colours.at(tone == Tone::Light ? "white" : "night-shade"));
        set(shape, "fill-opacity", tone == Tone::Light ? "0.4" : "0.25");
    }

    /// Appends a <clipPath> or <mask> to `parent`, and a group that it applies to.
    std::pair<Node, Node> addStencil(Node parent, const char* tag, const char* attribute) {
        // The number keeps the ids apart within a picture, as each url() must find its own
        // stencil.
        const std::string id = fmt::format("stencil-{}", stencils++);
        const Node stencil = parent.append_child(tag);
        const Node group = parent.append_child("g");
        set(stencil, "id", id);
        set(group, attribute, "url(#" + id + ")");
        return {stencil, group};
    }

    /// The shape becomes a group: its shade, the lit part clipped over that, and the outline on top.
    void shadeShape(Node shape) {
        if (isNone(shape, "fill")) return;
        const std::string fill = inherited(shape, "fill").value();
        const double covered = isNone(shape, "stroke") ? 0 : inherited(shape, "stroke-width").as_double() / 2;
        // Bounds depend on the tag, so the shifts must be worked out before the shape is renamed:
        // as a childless group it would have no points.
        const Shifts shifts = shiftsFor(shape, covered);
        const std::string tag = shape.name();
        shape.set_name("g");

        const auto addCopy = [&](Node parent, const std::string& shift = {}) {
            Node copy = parent.append_child(tag.c_str());
            // Reads the attributes from the former shape, which still carries them as a group.
            for (const pugi::xml_attribute attribute : shape.attributes()) {
                if (isAmong(attribute.name(), kGeometry)) copy.append_copy(attribute);
            }
            if (!shift.empty()) set(copy, "transform", shift);
            return copy;
        };
        // What is put into the returned group shows only inside the shifted copy. Clip paths go by
        // clip-rule, so the shape's fill-rule is carried over to it.
        const auto addClipped = [&](Node parent, const std::string& shift) {
            const auto [clip, group] = addStencil(parent, "clipPath", "clip-path");
            set(addCopy(clip, shift), "clip-rule", inherited(shape, "fill-rule").as_string("nonzero"));
            return group;
        };
        const auto addToned = [&](Node parent, Tone tone) {
            // The veil is translucent and needs the plain fill beneath it.
            if (!isHexColour(fill)) addCopy(parent);
            paint(addCopy(parent), fill, tone);
        };

        // Each tone fills what is left of the shape, and the next layer is clipped to a shifted
        // copy inside it. The shade thus stays visible on the far edge, the light on the near
        // edge, and the plain fill where both shifted copies overlap.
        Node layer = shape.append_child("g");
        set(layer, "stroke", "none");
        if (!shifts.shade.empty()) {
            addToned(layer, Tone::Shade);
            layer = addClipped(layer, shifts.shade);
        }
        if (!shifts.light.empty()) {
            addToned(layer, Tone::Light);
            layer = addClipped(layer, shifts.light);
        }
        addCopy(layer);
        set(addCopy(shape), "fill", "none");
    }

    /// The outline goes behind all of the group's shapes, and masks let each tone through along the common edge.
    void shadeSilhouette(Node group) {
        // Nothing is covered here, because the outline lies behind the shapes instead of reaching
        // into them.
        const Shifts shifts = shiftsFor(group, 0);
        Node body = group.append_child("g");
        while (group.first_child() != body) body.append_move(group.first_child());

        // The copy has to be made before the body loses its stroke. The fills hide the inner half
        // of the outline, so the width is doubled: 6 shows as 3.
        const Node outline = group.prepend_copy(body);
        set(outline, "stroke-width", fmt::format("{:g}", inherited(group, "stroke-width").as_double() * 2));
        set(body, "stroke", "none");
        // Shade is added last and lies on top where the two strips meet.
        if (!shifts.light.empty()) addEdge(group, body, shifts.light, Tone::Light);
        if (!shifts.shade.empty()) addEdge(group, body, shifts.shade, Tone::Shade);
    }

    // The mask is a white body with a shifted black one over it, which leaves only the strip that
    // the shift uncovers. The repainted body shows through that strip, so edges between
    // neighbouring shapes inside the group get no tone.
    void addEdge(Node group, Node body, const std::string& shift, Tone tone) {
        const auto addCopy = [&](Node parent, auto&& repaint) {
            const Node copy = parent.append_copy(body);
            forEachElement(copy, [&](Node element) {
                // With their own strokes gone, the elements inherit "none" from the copied body,
                // whose attribute stays because the walk visits only what is below it.
                element.remove_attribute("stroke");
                if (isShape(element) && !isNone(element, "fill")) repaint(element);
            });
            return copy;
        };
        const auto [mask, masked] = addStencil(group, "mask", "mask");
        addCopy(mask, [](Node shape) { set(shape, "fill", "#fff"); });
        set(addCopy(mask, [](Node shape) { set(shape, "fill", "#000"); }), "transform", shift);
        addCopy(masked, [&](Node shape) { paint(shape, inherited(shape, "fill").value(), tone); });
    }

    // Held by reference, so the palette must outlive the Shader.
    const Palette& palette;
    int stencils = 0;
};

}  // namespace

void applyHouseStyle(pugi::xml_node picture, const Palette& palette) {
    Shader shader(palette);
    shader.setDefaults(picture);
    shader.shade(picture);
}

}  // namespace bake

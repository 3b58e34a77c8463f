// Small questions about SVG elements: their names, attributes and geometry.
#pragma once

#include <cairo.h>

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Visits the elements below `parent`, each after its own children.
void forEachElement(pugi::xml_node parent, auto&& visit) {
    for (pugi::xml_node child : parent) {
        if (child.type() != pugi::node_element) continue;
        forEachElement(child, visit);
        visit(child);
    }
}

/// Whether `word` is in a list separated by spaces.
[[nodiscard]] bool isAmong(std::string_view word, std::string_view list);
/// Whether the element's tag is one of `tags`.
[[nodiscard]] bool is(pugi::xml_node element, std::string_view tags);
[[nodiscard]] bool isShape(pugi::xml_node element);
/// Whether `name` is the element's id or one of its classes.
[[nodiscard]] bool isCalled(pugi::xml_node element, std::string_view name);

void set(pugi::xml_node element, const char* attribute, const std::string& value);
/// Makes `transform` act on the element's content before its present transform does.
void appendTransform(pugi::xml_node element, const std::string& transform);
/// The attribute on the element or its nearest ancestor that has it.
[[nodiscard]] pugi::xml_attribute inherited(pugi::xml_node element, const char* attribute);
[[nodiscard]] std::string toText(pugi::xml_node node);

/// All numbers in a list such as "1.5.5-2, 3".
[[nodiscard]] std::vector<double> numbersIn(std::string_view text);
/// The `viewBox`, else the `width` and `height`; empty with neither.
[[nodiscard]] Box viewBoxOf(pugi::xml_node element);
[[nodiscard]] cairo_matrix_t transformOf(pugi::xml_node element);
/// Roughly what a shape or a group's shapes cover, before the element's own transform.
[[nodiscard]] Box roughBounds(pugi::xml_node element);

}  // namespace bake

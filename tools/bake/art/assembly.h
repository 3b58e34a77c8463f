// Makes one self-contained SVG of a drawing: used parts are copied in and variables are replaced by their values.
#pragma once

#include <set>

#include "bake/art/library.h"

namespace bake {

/// What a manifest line or an element changes about everything below it.
struct Variation {
    std::vector<std::pair<std::string, std::string>> settings;  ///< variables, without their dashes
    Words shown;
    Words hidden;
};

class Assembly {
public:
    /// Gradients, filters, clips and style sheets are gathered in `definitions`.
    Assembly(const Library& library, pugi::xml_node definitions) : library(library), definitions(definitions) {}

    void add(Part part, const Variation& variation, pugi::xml_node parent);

private:
    struct Scope {
        const SvgFile* file = nullptr;
        Variables variables;
        Words shown;
        Words hidden;
        int depth = 0;  ///< of uses within uses
    };

    [[nodiscard]] Scope varied(Scope scope, const Variation& variation) const;
    [[nodiscard]] Scope entering(const SvgFile& file, Scope scope);
    [[nodiscard]] const std::string* lookUp(std::string_view name, const Scope& scope) const;
    [[nodiscard]] std::string withValues(std::string text, const Scope& scope) const;
    [[nodiscard]] std::string withLocalLinks(std::string text, const Scope& scope);
    [[nodiscard]] std::string define(std::string_view reference, const Scope& scope);

    pugi::xml_node copy(pugi::xml_node source, pugi::xml_node parent, const Scope& outer);
    void copyAttributes(pugi::xml_node source, pugi::xml_node target, const Scope& scope);
    void copyChildren(pugi::xml_node source, pugi::xml_node target, const Scope& scope);
    void expandUse(pugi::xml_node use, const Scope& scope);

    const Library& library;
    pugi::xml_node definitions;
    std::map<std::pair<pugi::xml_node, Variables>, std::string> definedIds;
    std::set<const SvgFile*> styledFiles;
};

}  // namespace bake

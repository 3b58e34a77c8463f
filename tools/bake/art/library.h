// The SVG files under content/art, each parsed once, and the palette. Safe to use from many threads.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>

#include "bake/art/palette.h"

namespace bake {

struct SvgFile {
    SvgFile(Path path, std::string_view text);

    Path path;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> elementsById;
    std::string styleSheet;
};

/// An element, with the file that its own references start from.
struct Part {
    const SvgFile* file;
    pugi::xml_node element;
};

class Library {
public:
    explicit Library(const Path& root) : palette(root / "shared/palette.css"), root(root) {}

    /// Finds "file.svg" or "file.svg#id", as written in the file `from`.
    [[nodiscard]] Part find(std::string_view reference, const Path& from) const;
    /// The same from a drawing, where "#id" is one of its own elements.
    [[nodiscard]] Part find(std::string_view reference, const SvgFile& from) const;

    const Palette palette;

private:
    Path root;
    mutable std::mutex mutex;
    mutable std::map<std::string, std::unique_ptr<SvgFile>> files;
};

}  // namespace bake

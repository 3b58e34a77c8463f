// Reading XML property lists, the form of sheet lists and particle files.
#pragma once

#include <pugixml.hpp>

#include "engine/files.h"
#include "engine/pictures.h"

namespace engine {

/// The values of a <dict> by their keys.
inline NameMap<pugi::xml_node> entriesOf(pugi::xml_node dictionary) {
    NameMap<pugi::xml_node> entries;
    for (const pugi::xml_node key : dictionary.children("key")) entries[key.child_value()] = key.next_sibling();
    return entries;
}

/// Loads the asset into `document` and returns its top dictionary's entries.
inline NameMap<pugi::xml_node> loadPropertyList(std::string_view asset, pugi::xml_document& document) {
    const std::string bytes = readAsset(asset);
    document.load_buffer(bytes.data(), bytes.size());
    return entriesOf(document.child("plist").child("dict"));
}

}  // namespace engine

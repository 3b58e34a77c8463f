/*
 * Resolves references to SVG files and their elements, parsing a file when it is first asked for.
 * The parsed files stay in the map behind unique_ptr, so the pointers in a Part remain valid for
 * as long as the Library lives.
 */
#include "bake/art/library.h"

#include <algorithm>

#include "bake/art/svg.h"

namespace bake {
namespace {

Part partOf(const SvgFile& file, const std::string& id) {
    if (id.empty()) return {&file, file.document.document_element()};
    const auto found = file.elementsById.find(id);
    if (found == file.elementsById.end()) throw Fault("no #{} in {}", id, file.path.string());
    return {&file, found->second};
}

}  // namespace

SvgFile::SvgFile(Path source, std::string_view text) : path(std::move(source)) {
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw Fault("{}:{}: {}", path.string(), line, result.description());
    }
    forEachElement(document, [&](pugi::xml_node element) {
        // Of elements with the same id, the first one visited is kept.
        if (const auto id = element.attribute("id")) elementsById.emplace(id.value(), element);
        if (is(element, "style")) styleSheet += element.text().get();
    });
}

Part Library::find(std::string_view reference, const Path& from) const {
    const auto [name, id] = cut(reference, "#");
    // Normalised, so that "a/../b.svg" and "b.svg" share one entry.
    const Path path = (name.starts_with('/') ? root / name.substr(1) : from.parent_path() / name).lexically_normal();

    const std::scoped_lock guard(mutex);
    std::unique_ptr<SvgFile>& file = files[path];
    // Loading happens under the lock, so two threads cannot parse one file twice. If it throws,
    // the entry stays null and the next call tries again.
    if (!file) file = std::make_unique<SvgFile>(path, readFile(path));
    return partOf(*file, id);
}

Part Library::find(std::string_view reference, const SvgFile& from) const {
    return reference.starts_with('#') ? partOf(from, std::string(reference.substr(1))) : find(reference, from.path);
}

}  // namespace bake

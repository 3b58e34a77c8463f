/*
 * Reads localized text files into lists of strings, which Texts pairs up by key and TextList keeps
 * in file order. The language is taken from the player at the moment of reading, so texts already
 * read don't follow a later change.
 */
#include "app/ui/texts.h"

#include <pugixml.hpp>

#include "app/player.h"

namespace game {
namespace {

const std::string kNoText;

std::vector<std::string> readTextFile(std::string_view file) {
    return parseTextFile(readAsset(formatted("%s_%s.xml", file, player().language)));
}

}  // namespace

std::vector<std::string> parseTextFile(std::string_view xml) {
    // A damaged file is read as far as it goes.
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    std::vector<std::string> texts;
    // Only the first element must be a key. From there each sibling is taken whatever its name, so
    // keys and their texts alternate in the list.
    for (auto node = document.child("dict").child("key"); node; node = node.next_sibling()) {
        texts.emplace_back(node.text().get());
    }
    return texts;
}

Texts::Texts(std::initializer_list<std::string_view> files) {
    for (const std::string_view file : files) read(file);
}

void Texts::read(std::string_view file) {
    std::vector<std::string> texts = readTextFile(file);
    // Even places hold keys, odd ones their texts. Of five entries the fifth is a key without a
    // text, and is skipped.
    for (std::size_t key = 0; key + 1 < texts.size(); key += 2) entries[texts[key]] = std::move(texts[key + 1]);
}

const std::string& Texts::operator[](std::string_view key) const {
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    reportMissing("text", key);
    // Returned by reference, so it has to be an object that outlives the call.
    return kNoText;
}

const std::string& Texts::soulName(int kind) const {
    return (*this)[formatted("soul_name_%d", kind)];
}

TextList::TextList(std::string_view file) : name(file), entries(readTextFile(file)) {}

const std::string& TextList::operator[](int index) const {
    if (index >= 0 && index < size()) return entries[index];
    reportMissing("text", formatted("%s[%d]", name, index));
    return kNoText;
}

}  // namespace game

#include "engine/settings.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/files.h"
#include "engine/system.h"

namespace engine {
namespace {

template <class Integer>
Integer parseOr(const std::string& text, Integer fallback) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

Settings::Settings(std::string path) : path_(std::move(path)) {
    if (!fileExists(path_)) return;
    pugi::xml_document document;
    if (!document.load_file(path_.c_str()) || !document.child("settings")) {
        logLine("The settings in " + path_ + " are damaged; using the defaults.");
        return;
    }
    for (const pugi::xml_node setting : document.child("settings").children("setting")) {
        values_[setting.attribute("key").value()] = setting.attribute("value").value();
    }
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    return text == "true" || (fallback && text != "false");
}

int Settings::getInt(std::string_view key, int fallback) const {
    return parseOr(getString(key), fallback);
}

std::int64_t Settings::getInt64(std::string_view key, std::int64_t fallback) const {
    return parseOr(getString(key), fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::setInt(std::string_view key, std::int64_t value) {
    setString(key, std::to_string(value));
}

void Settings::setString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    changed_ |= isNew || entry->second != value;
    entry->second = value;
}

void Settings::flush() {
    if (!changed_) return;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values_) {
        pugi::xml_node setting = root.append_child("setting");
        setting.append_attribute("key") = key.c_str();
        setting.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text);
    changed_ = !replaceFile(path_, text.str());
    if (changed_) logLine("Could not write the settings to " + path_ + ".");
}

}  // namespace engine

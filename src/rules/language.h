// The languages that the game speaks.
#pragma once

#include <array>

namespace rules {

struct Language {
    /// The number by which the device names it.
    int deviceLanguage;
    /// What stands for it in the names of text files, and in requests.
    const char* code;
    const char* fontName;
};

constexpr std::array<Language, 5> kLanguages = {{
    {0, "e", "rixfont.ttf"},
    {1, "t", "wang.ttf"},
    {2, "c", "wang.ttf"},
    {9, "k", "rixfont.ttf"},
    {10, "j", "yasa.ttf"},
}};

/// English stands in for every language that we don't speak.
constexpr const Language& languageOfDevice(int deviceLanguage) {
    for (const Language& language : kLanguages) {
        if (language.deviceLanguage == deviceLanguage) return language;
    }
    return kLanguages.front();
}

}  // namespace rules

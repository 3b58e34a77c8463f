// The localized texts. A file is named without its language: "strings_shop" reads strings_shop_e.xml in English.
// A text that doesn't exist is empty, and reported.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Texts by key.
class Texts {
public:
    Texts() = default;
    /// A later file's key replaces an earlier one.
    Texts(std::initializer_list<std::string_view> files);

    void read(std::string_view file);
    [[nodiscard]] const std::string& operator[](std::string_view key) const;
    /// A soul's name. Heroes are souls too.
    [[nodiscard]] const std::string& soulName(int kind) const;

private:
    std::map<std::string, std::string, std::less<>> entries;
};

/// Texts by their place in a file.
class TextList {
public:
    TextList() = default;
    explicit TextList(std::string_view file);

    [[nodiscard]] int size() const { return static_cast<int>(entries.size()); }
    [[nodiscard]] const std::vector<std::string>& all() const { return entries; }
    /// Counted from 0.
    [[nodiscard]] const std::string& operator[](int index) const;
    /// Counted from 1, as in the positional files.
    [[nodiscard]] const std::string& atPosition(int position) const { return (*this)[position - 1]; }

private:
    std::string name;
    std::vector<std::string> entries;
};

/// The text of every element of a text file, from its first key on.
[[nodiscard]] std::vector<std::string> parseTextFile(std::string_view xml);

}  // namespace game

// Reading the line-based sources, and saying where one is wrong.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;
using Words = std::vector<std::string>;

/// What is wrong with a source. Whoever knows the file and line adds them with `Place::blame`.
struct Fault : std::runtime_error {
    template <class... Args>
    explicit Fault(fmt::format_string<Args...> reason, Args&&... args)
        : std::runtime_error(fmt::format(reason, std::forward<Args>(args)...)) {}
};

struct Place {
    Path file;
    int line = 0;  ///< 0 for the file as a whole

    [[nodiscard]] std::string text() const;

    /// Runs `work` and puts this place in front of any fault's reason.
    auto blame(auto&& work) const {
        try {
            return work();
        } catch (const std::exception& fault) {
            throw Fault("{}: {}", text(), fault.what());
        }
    }
};

struct Line {
    Place place;
    std::string text;  ///< without the spaces around it
    bool indented = false;

    /// Split at spaces outside double quotes, up to a word that starts a comment.
    [[nodiscard]] Words words() const;
};

/// The lines that are neither empty nor comments.
[[nodiscard]] std::vector<Line> readLines(const Path& file);
[[nodiscard]] std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

[[nodiscard]] std::string trimmed(std::string_view text);
/// The non-empty pieces between any of the separators.
[[nodiscard]] Words split(std::string_view text, std::string_view separators);
/// What stands before and after the first `separator`; without one, all of `text` and nothing.
[[nodiscard]] std::pair<std::string, std::string> cut(std::string_view text, std::string_view separator);
[[nodiscard]] double toNumber(std::string_view text);
[[nodiscard]] int toInteger(std::string_view text);
/// Two numbers as in "3,4" or "120x80".
[[nodiscard]] std::pair<double, double> toPair(std::string_view text);
/// Whether `name` fits one of the shell patterns, with or without its extension.
[[nodiscard]] bool matches(const Words& patterns, const std::string& name);

}  // namespace bake

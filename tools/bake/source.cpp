/*
 * Breaks source text into lines, words and numbers, and throws a Fault where it can't. readLines
 * gets the whole file from readFile and keeps each remaining line's number; Line::words, split and
 * cut take a line apart, and toNumber, toInteger and toPair parse the pieces. The parsers' faults
 * quote the text but not its place, which the caller has to add.
 */
#include "bake/source.h"

#include <fnmatch.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

template <class Number>
Number parse(std::string_view text, std::string_view expected) {
    // std::from_chars accepts a minus sign but no plus.
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    Number value{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // std::from_chars stops at the first character that doesn't fit and still reports success, so
    // the end is checked as well; otherwise "12px" would pass as 12.
    if (error != std::errc() || end != digits.end()) throw Fault("'{}' is not {}", text, expected);
    return value;
}

}  // namespace

std::string Place::text() const {
    return line > 0 ? fmt::format("{}:{}", file.string(), line) : file.string();
}

// Quotes may open and close inside a word: `a "b c"d # e` gives `a` and `b cd`. A # within a word,
// as in F#4, is kept.
Words Line::words() const {
    Words words;
    bool quoted = false;
    bool between = true;
    for (const char letter : text) {
        if (!quoted && kSpaces.find(letter) != std::string_view::npos) {
            between = true;
            continue;
        }
        if (between && letter == '#') break;
        // Starts the word before looking at the quote, so that "" gives an empty word.
        if (between) words.emplace_back();
        between = false;
        if (letter == '"') {
            quoted = !quoted;
        } else {
            words.back() += letter;
        }
    }
    return words;
}

std::vector<Line> readLines(const Path& file) {
    std::vector<Line> lines;
    std::istringstream stream(readFile(file));
    int number = 0;
    for (std::string raw; std::getline(stream, raw);) {
        // Counts skipped lines too, so that the numbers match those in an editor.
        ++number;
        const std::string text = trimmed(raw);
        // The trimmed text starts with a non-space, so a different first character means that the
        // line was indented.
        if (!text.empty() && text[0] != '#') lines.push_back({{file, number}, text, raw[0] != text[0]});
    }
    return lines;
}

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Fault("cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Flushes within the test, so that an error held back by the buffer is noticed too.
    if (!(stream << bytes << std::flush)) throw Fault("cannot write {}", file.string());
}

std::string trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpaces) - first + 1));
}

Words split(std::string_view text, std::string_view separators) {
    Words pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::pair<std::string, std::string> cut(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return {std::string(text), {}};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + separator.size()))};
}

double toNumber(std::string_view text) {
    return parse<double>(text, "a number");
}

int toInteger(std::string_view text) {
    return parse<int>(text, "a whole number");
}

std::pair<double, double> toPair(std::string_view text) {
    const Words numbers = split(text, ", x");
    if (numbers.size() != 2) throw Fault("'{}' is not a pair of numbers", text);
    return {toNumber(numbers[0]), toNumber(numbers[1])};
}

bool matches(const Words& patterns, const std::string& name) {
    // Without a dot, rfind gives npos and the stem is the whole name.
    const std::string stem = name.substr(0, name.rfind('.'));
    return std::ranges::any_of(patterns, [&](const std::string& pattern) {
        return fnmatch(pattern.c_str(), name.c_str(), 0) == 0 || fnmatch(pattern.c_str(), stem.c_str(), 0) == 0;
    });
}

}  // namespace bake

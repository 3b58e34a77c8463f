// The step that bakes .texts files into one XML file for each language, and stories into their line tables too.
#include <glib.h>

#include <algorithm>
#include <sstream>

#include "bake/art/svg.h"
#include "bake/steps.h"
#include "bake/text/typeface.h"

namespace bake {
namespace {

// Each entry needs a text for every letter here, its own or the one for any language, and each
// book gets a file per letter.
constexpr std::string_view kLanguages = "ekjct";
constexpr char kAnyLanguage = '*';
// Keeps a mistyped index from making elementsOf fill a huge list.
constexpr int kLongestList = 10000;

struct Entry {
    Place place;
    Words heading;  ///< the key; in a story also the speaker and the two portraits
    std::map<char, std::string> translations;

    [[nodiscard]] const std::string& text(char language) const {
        // The language's own text wins over the one for any language.
        for (const char code : {language, kAnyLanguage}) {
            if (translations.contains(code)) return translations.at(code);
        }
        throw Fault("'{}' has no text for the language {}", heading[0], language);
    }
};

struct Book {
    Place place;
    std::string form;
    std::vector<Entry> entries;
};

std::string unescaped(std::string text) {
    // The search resumes after the character just put in, so an escaped backslash followed by an n
    // stays a backslash and an n. A lone backslash at the end meets the string's closing null and
    // is refused.
    for (size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1)) {
        const size_t escape = std::string_view("ns\\").find(text[at + 1]);
        if (escape == std::string_view::npos) throw Fault("unknown escape in '{}'", text);
        // The position in "ns\\" picks the replacement. Since texts are trimmed before they get
        // here, \s is the way to start or end one with a space.
        text.replace(at, 2, 1, "\n \\"[escape]);
    }
    return text;
}

/// The letters of a text's printf conversions, in the order of their arguments.
std::string conversionsIn(const std::string& text) {
    // Sorted by argument number, so that translations may reorder them: "%d %s" and "%2$s %1$d"
    // both give "ds".
    std::map<int, char> byArgument;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        const size_t end = text.find_first_not_of("0123456789.$+l", at + 1);
        if (end == std::string::npos) break;
        const auto [position, rest] = cut(text.substr(at + 1, end - at), "$");
        if (std::string_view("dsf").find(text[end]) != std::string_view::npos) {
            byArgument[rest.empty() ? static_cast<int>(byArgument.size()) + 1 : toInteger(position)] = text[end];
        }
        // Goes on after the conversion's last character, so the second sign of a %% doesn't start
        // another one.
        at = end;
    }
    std::string letters;
    for (const auto& [argument, letter] : byArgument) letters += letter;
    return letters;
}

void checkGlyphs(const std::string& text, char language) {
    // Comes first because the GLib calls below expect valid UTF-8.
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) throw Fault("the {} text is not UTF-8", language);
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        const char32_t character = g_utf8_get_char(at);
        if (character == '\n' || typefaceFor(language).has(character)) continue;
        throw Fault("the font of the language {} lacks '{}' (U+{:04X})", language,
                    std::string(at, static_cast<const char*>(g_utf8_next_char(at))), static_cast<unsigned>(character));
    }
}

// Asking for each language's text also finds the missing ones, since Entry::text throws. The order
// of the letters must agree because the same arguments go to every translation.
void check(const Entry& entry) {
    for (const char language : kLanguages) {
        checkGlyphs(entry.text(language), language);
        if (conversionsIn(entry.text(language)) != conversionsIn(entry.text('e'))) {
            throw Fault("the {} text of '{}' has other % patterns than the English one", language, entry.heading[0]);
        }
    }
}

/// The elements of a book's file in order: keys and texts in turn, or texts by their index.
Words elementsOf(const Book& book, char language) {
    Words elements;
    for (const Entry& entry : book.entries) {
        if (book.form == "dictionary") {
            elements.insert(elements.end(), {entry.heading[0], entry.text(language)});
            continue;
        }
        // Positional books count from 1 and the others from 0, so a positional 3 lands at index 2.
        const int index = toInteger(entry.heading[0]) - (book.form == "positional" ? 1 : 0);
        if (index < 0 || index >= kLongestList) throw Fault("{} is out of range", entry.heading[0]);
        // Entries may come in any order; an index that none of them sets stays an empty text, so
        // those after it keep their places.
        elements.resize(std::max<size_t>(elements.size(), index + 1));
        elements[index] = entry.text(language);
    }
    return elements;
}

std::string toXml(const Book& book, char language) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("dict");
    bool isValue = false;
    for (const std::string& text : elementsOf(book, language)) {
        // Readers drop plain text that is all spaces.
        const auto type = trimmed(text).empty() ? pugi::node_cdata : pugi::node_pcdata;
        root.append_child(isValue ? "string" : "key").append_child(type).set_value(text.c_str());
        // Only a dictionary alternates between the two elements; in the other forms each text is a
        // `key`.
        isValue = !isValue && book.form == "dictionary";
    }
    std::ostringstream xml;
    document.save(xml);
    return std::move(xml).str();
}

// Gathers the books and named numbers of all files, then plans the books. A book may be spread
// over several files, so planBooks has to wait until the last one is read.
class Shelf {
public:
    explicit Shelf(Plan& plan) : plan(plan) {}

    void read(const Path& file) {
        // Each file must name its book before its first entry, even to continue one from an
        // earlier file.
        open = nullptr;
        for (const Line& line : readLines(file)) plan.attempt(line.place, [&] { readLine(line); });
    }

    void planBooks() {
        for (const auto& named : books) {
            // Checks all entries, so that one bake reports every faulty one, and leaves out the
            // book if there was any.
            const size_t faultsBefore = plan.faults.size();
            for (const Entry& entry : named.second.entries) plan.attempt(entry.place, [&] { check(entry); });
            if (plan.faults.size() > faultsBefore) continue;
            plan.attempt(named.second.place, [&] { planBook(named.first, named.second); });
        }
    }

private:
    void readLine(const Line& line) {
        // Comes before the split into words, which would take quotes and # out of a translation.
        if (line.indented && line.text.size() >= 2 && line.text[1] == ':') return readTranslation(line.text);
        const Words words = line.words();
        if (words[0] == "let" && words.size() == 3) {
            const int value = toInteger(words[2]);
            // emplace leaves a known name alone and returns its entry, so repeating a `let` with
            // the same value is allowed.
            if (numbers.emplace(words[1], value).first->second != value)
                throw Fault("'{}' has another value", words[1]);
        } else if (words.size() == 2 && isAmong(words[0], "dictionary list positional story")) {
            // Finds the book if it exists already. The pointer stays valid as more books are
            // added, since a std::map doesn't move its elements.
            open = &books.emplace(words[1], Book{line.place, words[0]}).first->second;
            if (open->form != words[0]) throw Fault("{} is a {} in {}", words[1], open->form, open->place.text());
        } else {
            startEntry(line.place, words);
        }
    }

    void startEntry(const Place& place, const Words& heading) {
        if (!open) throw Fault("expected 'dictionary', 'list', 'positional' or 'story', and a name");
        std::vector<Entry>& entries = open->entries;
        // Added before the checks, so that the translations below a faulty heading go to it and
        // not to the entry before.
        entries.push_back({place, heading});
        // The search always succeeds, at the latest with the entry just added; an earlier hit
        // means a repeated key.
        const auto first = std::ranges::find(entries, heading[0], [](const Entry& entry) { return entry.heading[0]; });
        if (&*first != &entries.back()) throw Fault("'{}' is already in {}", heading[0], first->place.text());
        if (open->form != "story") {
            // A story's lines are numbered from 0 without gaps: the third entry must be number 2.
            if (heading.size() != 1) throw Fault("expected one key, or an indented 'e: text'");
        } else if (heading.size() != 4 || toInteger(heading[0]) + 1 != std::ssize(entries)) {
            throw Fault("expected line {}, its speaker and two portraits", entries.size() - 1);
        }
    }

    void readTranslation(const std::string& text) {
        const char language = text[0];
        if (!open || open->entries.empty()) throw Fault("a text needs a key above it");
        if (language != kAnyLanguage && kLanguages.find(language) == std::string_view::npos) {
            throw Fault("there is no language '{}'", language);
        }
        // Skips the letter and the colon. emplace doesn't replace a text that is already there,
        // which is how a second one shows.
        if (!open->entries.back().translations.emplace(language, unescaped(trimmed(text.substr(2)))).second) {
            throw Fault("a second text for the language {}", language);
        }
    }

    /// Every line's speaker, then all left portraits, then all right ones.
    [[nodiscard]] std::string lineTable(const Book& story) const {
        std::string bytes;
        for (const size_t column : {1, 2, 3}) {
            for (const Entry& line : story.entries) {
                // The book is planned as a whole under its own place, so the line's place is added
                // here.
                line.place.blame([&] { bytes += toBytes(line.heading.at(column), column == 1 ? 1 : 3); });
            }
        }
        return bytes;
    }

    [[nodiscard]] std::string toBytes(const std::string& list, size_t count) const {
        std::string bytes;
        for (const std::string& word : split(list, ",")) {
            // A name from a `let` comes first; anything else must be a whole number.
            const int value = numbers.contains(word) ? numbers.at(word) : toInteger(word);
            if (value < INT8_MIN || value > INT8_MAX) throw Fault("{} doesn't fit a signed byte", value);
            bytes += static_cast<char>(value);
        }
        if (bytes.size() != count) throw Fault("'{}' should be {} value(s)", list, count);
        return bytes;
    }

    void planBook(const std::string& name, const Book& book) {
        for (const char language : kLanguages) {
            plan.addFile(book.place, fmt::format("{}_{}.xml", name, language), toXml(book, language));
        }
        if (book.form == "story") plan.addFile(book.place, name + ".dat", lineTable(book));
    }

    Plan& plan;
    std::map<std::string, Book> books;
    std::map<std::string, int> numbers;
    // The book that new entries go to, owned by `books`; null until a file names one.
    Book* open = nullptr;
};

}  // namespace

void planTexts(Plan& plan) {
    Shelf shelf(plan);
    // Reads all files before planning, so a story can use a number that a later file defines.
    for (const Path& file : plan.sources(".texts")) shelf.read(file);
    shelf.planBooks();
}

}  // namespace bake

// The fields of a request. Each is read as what it must be, and one that is missing or malformed refuses the request.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace server {

enum class Status { Ok = 200, Malformed = 400, Forbidden = 403, NotFound = 404, Conflict = 409, Broken = 500 };

/// Thrown to turn a request down. Whatever it had changed is taken back.
struct Refusal {
    Status status;
};

inline void require(bool condition, Status otherwise = Status::Malformed) {
    if (!condition) throw Refusal{otherwise};
}

/// One to 49 letters, digits, '_', '-' and '.', the first not a '.'.
bool isWord(std::string_view text);
/// The non-empty runs between the '|'.
std::vector<std::string> splitAtBars(std::string_view text);

class Fields {
public:
    explicit Fields(std::multimap<std::string, std::string> values) : values_(std::move(values)) {}

    bool has(const std::string& key) const { return values_.contains(key); }
    /// Unchecked, but there once.
    const std::string& raw(const std::string& key) const;

    /// An id, a version or a key.
    const std::string& word(const std::string& key) const;
    std::vector<std::string> words(const std::string& key) const;
    std::int64_t number(const std::string& key, std::int64_t least, std::int64_t most) const;
    /// The digits that describe a team or a puzzle board.
    const std::string& code(const std::string& key) const;
    /// A language code.
    const std::string& nation() const;
    /// A player's name, in any script.
    const std::string& name() const;
    /// A profile text: a version, then numbers.
    const std::string& profile() const;

private:
    std::multimap<std::string, std::string> values_;
};

}  // namespace server

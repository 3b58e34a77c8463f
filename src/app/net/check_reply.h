// What the server says at the start.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct CheckReply {
    enum Version { Current = 1, Outdated = 2 };

    int version = 0;
    std::optional<std::string> name;
    bool hasWeeklyResults = false;
    std::string profileText;
};

/// Nothing when it has the wrong shape.
[[nodiscard]] std::optional<CheckReply> readCheckReply(std::string_view json);

}  // namespace game

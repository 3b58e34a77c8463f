// What the server tells the title and the map, read into plain values. A reply of the wrong shape reads as nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/world_map.h"

namespace game {

struct DailyReward {
    int type = 0;
    int amount = 0;
};

struct DailyOffer {
    /// The player's nth day; 0 when today's reward has been taken.
    int day = 0;
    std::array<DailyReward, rules::RewardWeek::kDays> rewards;
};

[[nodiscard]] std::optional<DailyOffer> readDailyOffer(std::string_view json);

struct GateRecord {
    std::string id;
    std::string name;
    std::string nation;
    int gate = 0;
};

struct GateRanking {
    int total = 0;
    int rank = 0;
    GateRecord own;
    std::vector<GateRecord> best;
};

[[nodiscard]] std::optional<GateRanking> readGateRanking(std::string_view json);

/// Only the names that are safe as part of an address. They point into `list`.
[[nodiscard]] std::vector<std::string_view> readPopupNames(std::string_view list);

}  // namespace game

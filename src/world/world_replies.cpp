/*
 * Turns the server's replies into plain values for the title and the map. For JSON, a private
 * reader picks the fields out by key or by place, and the public function passes that reader to
 * readJson. The pop-up list is plain text instead: it is cut to a fixed length, split, and
 * stripped of names that are not plain.
 */
#include "world/world_replies.h"

#include "app/net/reply.h"
#include "rules/text.h"

namespace game {
namespace {

constexpr std::size_t kLongestPopupList = 1023;

DailyOffer readOffer(Json root) {
    DailyOffer offer{.day = root["idx"].number()};
    // Fills each day of the week, however many entries the list has.
    for (int day = 0; day < rules::RewardWeek::kDays; ++day) {
        const Json entry = root["list"][day];
        offer.rewards[day] = {entry[0].number(), entry[1].number()};
    }
    return offer;
}

// A row is an array in the order id, name, nation, gate.
GateRecord readRecord(Json row) {
    return {row[0].text(), row[1].text(), row[2].text(), row[3].number()};
}

GateRanking readRanking(Json root) {
    GateRanking ranking{root["total"].number(), root["rank"].number(), readRecord(root["mydata"]), {}};
    for (const Json row : root["result"].items()) ranking.best.push_back(readRecord(row));
    return ranking;
}

}  // namespace

std::optional<DailyOffer> readDailyOffer(std::string_view json) {
    return readJson(json, readOffer);
}

std::optional<GateRanking> readGateRanking(std::string_view json) {
    return readJson(json, readRanking);
}

std::vector<std::string_view> readPopupNames(std::string_view list) {
    std::vector<std::string_view> names = rules::split(list.substr(0, kLongestPopupList));
    std::erase_if(names, [](std::string_view name) { return !rules::isPlainName(name); });
    return names;
}

}  // namespace game

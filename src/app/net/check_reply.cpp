/*
 * Turns the start-up JSON into a CheckReply. An integer "res" is required; the other members may
 * be absent or null, but one of the wrong type voids the whole reply.
 */
#include "app/net/check_reply.h"

#include "app/net/reply.h"

namespace game {

std::optional<CheckReply> readCheckReply(std::string_view json) {
    return readJson(json, [](Json root) {
        CheckReply reply{.version = root["res"].number()};
        if (root.has("name")) reply.name = root["name"].text();
        if (root.has("isRank")) reply.hasWeeklyResults = root["isRank"].number() != 0;
        if (root.has("data")) reply.profileText = root["data"].text();
        return reply;
    });
}

}  // namespace game

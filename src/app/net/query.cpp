/*
 * Builds request texts and addresses. Each added pair is appended to two strings in step, one to
 * send and one for the log, which differ in the check value. serverUrl() then joins host,
 * directory, script and query, and gives an empty string when no server is configured.
 */
#include "app/net/query.h"

#include <fmt/core.h>

#include "app/config.h"
#include "app/player.h"

namespace game {
namespace {

constexpr std::string_view kServerDirectory = "/devoradadavad_mfuwzrdnxlqgsia/";

bool isHarmless(char c) {
    constexpr std::string_view kPunctuation = "-._~|,:@!*'()$";
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           kPunctuation.find(c) != kPunctuation.npos;
}

/// A segment of nothing but dots would climb the path, encoded or not, so it is replaced.
std::string pathSegment(std::string_view value) {
    // ".." becomes "_", and so does an empty value, which would otherwise leave an empty segment.
    return value.find_first_not_of('.') == value.npos ? "_" : percentEncode(value);
}

}  // namespace

std::string percentEncode(std::string_view value) {
    std::string encoded;
    for (const char c : value) {
        // The cast gives bytes above 0x7F their value from 128 to 255, so each takes exactly two
        // digits. "a b&c" becomes "a%20b%26c".
        encoded += isHarmless(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

Query& Query::add(std::string_view name, std::string_view value) {
    const std::string encoded = percentEncode(value);
    return append(name, encoded, encoded);
}

Query& Query::add(std::string_view name, int value) {
    return add(name, std::to_string(value));
}

Query& Query::fbook() {
    return add("fbook", player().serverId());
}

Query& Query::device() {
    return add("device", player().deviceId);
}

Query& Query::check() {
    return append("check", percentEncode(config().check), "***");
}

Query& Query::os() {
    return add("os", "a");
}

Query& Query::ver() {
    return add("ver", player().version);
}

Query& Query::nation() {
    return add("nation", player().language);
}

// The name goes in unencoded, so it must be plain text without '&' or '='. The first pair gets no
// '&': os() and then add("gate", 12) give "os=a&gate=12".
Query& Query::append(std::string_view name, const std::string& value, const std::string& loggedValue) {
    const std::string lead = fmt::format("{}{}=", pairs.empty() ? "" : "&", name);
    pairs += lead + value;
    loggedPairs += lead + loggedValue;
    return *this;
}

std::string serverUrl(std::string_view script, const Query& query) {
    if (config().serverUrl.empty()) return {};
    const char* separator = query.text().empty() ? "" : "?";
    return fmt::format("{}{}{}{}{}", config().serverUrl, kServerDirectory, script, separator, query.text());
}

std::string popupPictureUrl(std::string_view popupName) {
    return serverUrl("popup/" + pathSegment(popupName) + ".jpg");
}

std::string profilePictureUrl(std::string_view userId) {
    // Without a picture host of its own the game server's host is used, but without the script
    // directory.
    const std::string& host = config().pictureHost.empty() ? config().serverUrl : config().pictureHost;
    return host.empty() ? "" : fmt::format("{}/{}/picture?type=small", host, pathSegment(userId));
}

}  // namespace game

// Addresses, queries and bodies of the requests to the game server.
//
//     serverUrl("zintar_set_gate.php", Query().fbook().add("gate", 12))
#pragma once

#include <string>
#include <string_view>

namespace game {

/// Percent-encodes whatever could change the meaning of a request. '|', which joins our lists, stays.
[[nodiscard]] std::string percentEncode(std::string_view value);

/// Name and value pairs in the order in which they were added, for a query or a POST body.
class Query {
public:
    Query& add(std::string_view name, std::string_view value);
    Query& add(std::string_view name, int value);

    // The common fields, filled from the profile and the configuration.
    /// The social network's id while logged in, else the guest id.
    Query& fbook();
    Query& device();
    Query& check();
    Query& os();
    Query& ver();
    Query& nation();

    [[nodiscard]] const std::string& text() const { return pairs; }
    /// The text with the check value hidden.
    [[nodiscard]] const std::string& textForLog() const { return loggedPairs; }

private:
    Query& append(std::string_view name, const std::string& value, const std::string& loggedValue);

    std::string pairs;
    std::string loggedPairs;
};

/// The address of a script in the game server's directory; empty when there is no server.
[[nodiscard]] std::string serverUrl(std::string_view script, const Query& query = {});
[[nodiscard]] std::string popupPictureUrl(std::string_view popupName);
[[nodiscard]] std::string profilePictureUrl(std::string_view userId);

}  // namespace game

/*
 * Tests the text that goes to and comes from the server, without a server: unwrapping a reply,
 * reading its JSON, building addresses and reading the file of texts. The common rule is that
 * malformed input gives an empty result, or as much as was read before the fault, and doesn't
 * crash.
 */
#include "app/net/reply.h"

#include <gtest/gtest.h>

#include "app/config.h"
#include "app/net/query.h"
#include "app/ui/texts.h"

namespace game {
namespace {

TEST(Reply, APayloadNeedsBothTags) {
    // The payload ends at the first closing tag, and the line break after the opening tag is not
    // part of it. In "123456 1</body>" the text before the 1 is seven characters, just as long as
    // "<body>\n", so cutting by length without looking for the tag would wrongly give "1".
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"<html><body>\n1</body></html>", "1"},
        {"<body>\n[1,2]</body></body>", "[1,2]"},
        {"<body></body>", ""},
        {"<body>\n1", std::nullopt},
        {"123456 1</body>", std::nullopt},
        {"</body><body>\n1", std::nullopt},
    };
    for (const auto& [reply, payload] : cases) EXPECT_EQ(unwrapReply(reply), payload) << reply;
}

TEST(Reply, JsonOfTheWrongShapeReadsAsNothing) {
    // Joins the total and the second item of each row, so the good text below gives "2", "a" and
    // "é". A wrong type anywhere must make the whole result empty, not just leave out a part.
    const auto describe = [](const std::string& text) {
        return readJson(text, [](Json root) {
            std::string description = std::to_string(root["total"].number());
            for (const Json row : root["rows"].items()) description += row[1].text();
            return description;
        });
    };
    EXPECT_EQ(describe(R"({"total": 2, "rows": [[1, "a"], [2, "\u00e9"]], "more": null})"), "2aé");

    // Among these, 4294967296 is 2^32 and does not fit a 32-bit number, the byte \xff is not valid
    // UTF-8, and the half million brackets would exhaust the stack of a reader that follows any
    // depth.
    const std::string faults[] = {
        "",
        "7",
        R"({"total": 2, "rows": [)",
        R"({"rows": []})",
        R"({"total": "2", "rows": []})",
        R"({"total": 4294967296, "rows": []})",
        R"({"total": 2, "rows": {}})",
        R"({"total": 2, "rows": [[1]]})",
        R"({"total": 2, "rows": [[1, 2]]})",
        "{\"total\": 2, \"rows\": [[1, \"\xff\"]]}",
        std::string(500'000, '['),
    };
    for (const std::string& text : faults) EXPECT_FALSE(describe(text)) << text.substr(0, 50);
}

TEST(Query, ValuesCannotChangeTheRequestAndTheCheckStaysOutOfTheLog) {
    setConfig({.serverUrl = "https://host", .check = "secret"});
    // Each byte that could end or split a value is escaped, so "&" becomes %26 and 한 its three
    // UTF-8 bytes. The "|" that separates profile fields stays as it is.
    const Query query = Query().check().add("fbook", "a&b=c #%+\n한").add("info", "v1.0|-1|2");
    EXPECT_EQ(serverUrl("x.php", query),
              "https://host/devoradadavad_mfuwzrdnxlqgsia/x.php"
              "?check=secret&fbook=a%26b%3Dc%20%23%25%2B%0A%ED%95%9C&info=v1.0|-1|2");
    EXPECT_EQ(query.textForLog().find("secret"), std::string::npos);
    EXPECT_TRUE(popupPictureUrl("../a?").ends_with("/popup/..%2Fa%3F.jpg"));
    // Escaping leaves dots alone, so a name of just ".." would climb a folder; it is replaced with
    // "_".
    EXPECT_EQ(profilePictureUrl(".."), "https://host/_/picture?type=small");

    // Without a server address both functions give an empty string, not a broken address.
    setConfig({});
    EXPECT_EQ(serverUrl("x.php") + profilePictureUrl("7"), "");
}

TEST(TextFile, IsReadInOrderFromItsFirstKeyAsFarAsItGoes) {
    using List = std::vector<std::string>;
    // The note before the first key is skipped, the CDATA text is taken literally, and an empty
    // element still counts as an entry.
    EXPECT_EQ(parseTextFile("<dict><note>x</note><key>a</key><any><![CDATA[<b>]]></any><other/></dict>"),
              (List{"a", "<b>", ""}));
    // The wrong closing tag ends the reading, but what came before it is kept.
    EXPECT_EQ(parseTextFile("<dict><key>a</key><string>b</string></oops>"), (List{"a", "b"}));
    EXPECT_EQ(parseTextFile(""), List{});
}

}  // namespace
}  // namespace game

// The layouts are spelled out here by offset and by token, so that writer and reader cannot drift together unnoticed.
#include "rules/profile_formats.h"

#include <gtest/gtest.h>

#include "rules/text.h"

namespace rules {
namespace {

using namespace std::string_literals;

/// Zero, but for a value of its own in every field.
SavedProfile markedProfile() {
    // Designated initializers have to follow the order in which the members are declared. A new
    // field needs a value here and an entry in both kMarkedBytes and kMarkedTokens, otherwise its
    // place goes unchecked.
    SavedProfile profile{.heroId = 41,
                         .heroLevel = 12,
                         .heroXp = 258,
                         .playSeconds = 7300,
                         .gold = 70000,
                         .gems = 5,
                         .cubes = 13,
                         .tickets = 6,
                         .reachedGate = -1,
                         .finalStageStars = 2,
                         .finalStageMission = 34,
                         .auraSlots = {48, -1}};
    profile.achievements[0].progress = 100;
    profile.achievements[36].progress = -1;
    profile.stageStars[1][2] = -1;
    profile.stageMissions[5][19] = 44;
    profile.spawnLevels[5] = -1;
    profile.elementLevels[6] = 40;
    profile.heroStats[2] = 20;
    profile.equipment[3] = -1;
    profile.campaignItems[0] = 200;
    profile.survivalItems[4] = 7;
    profile.puzzleItems[7] = 255;
    profile.auraInventory[19] = 8;
    profile.registeredSouls[35] = true;
    return profile;
}

// Each patch overwrites as many bytes as it holds, so the size stays the same as long as the patch
// ends within the string. A patch that ran past the end would make the string longer.
std::string bytesWith(std::size_t size, std::initializer_list<std::pair<int, std::string>> patches) {
    std::string bytes(size, '\0');
    for (const auto& [offset, patch] : patches) bytes.replace(offset, patch.size(), patch);
    return bytes;
}

// Whole numbers take four bytes with the highest first, so 70000, which is 0x00011170, fills bytes
// 16 to 19. That patch starts with a zero byte and needs the s suffix, as a plain literal would
// end there and patch nothing. From 184 on each value takes one byte: stageStars[1][2] lies at 184
// + 20 + 2 = 206.
const std::string kMarkedBytes = bytesWith(528, {{3, "\x29"},
                                                 {7, "\x0c"},
                                                 {10, "\x01\x02"},
                                                 {14, "\x1c\x84"},
                                                 {16, "\x00\x01\x11\x70"s},
                                                 {23, "\x05"},
                                                 {27, "\x0d"},
                                                 {31, "\x06"},
                                                 {32, "\xff\xff\xff\xff"},
                                                 {39, "\x64"},
                                                 {180, "\xff\xff\xff\xff"},
                                                 {206, "\xff"},
                                                 {304, "\x02"},
                                                 {424, "\x2c\x22\x30\xff"},
                                                 {433, "\xff"},
                                                 {440, "\x28"},
                                                 {443, "\x14"},
                                                 {447, "\xff\xc8"},
                                                 {460, "\x07"},
                                                 {471, "\xff"},
                                                 {491, "\x08"},
                                                 {527, "\x01"}});

using Tokens = std::vector<std::pair<int, std::string>>;

// The count must be at least 1, as the first token is written without a bar before it. An index
// beyond the count throws instead of being dropped.
std::string textWith(int count, const Tokens& patches) {
    std::vector<std::string> tokens(count, "0");
    for (const auto& [index, token] : patches) tokens.at(index) = token;
    std::string text = tokens[0];
    for (int i = 1; i < count; ++i) text += '|' + tokens[i];
    return text;
}

// Every value is one token, so the indexes differ from the byte offsets. The achievements begin at
// 10 and the stars at 47, which puts stageStars[1][2] at 47 + 20 + 2 = 69.
const Tokens kMarkedTokens = {
    {0, "v1.0.0"}, {1, "41"},    {2, "12"},   {3, "258"},   {4, "7300"}, {5, "70000"}, {6, "5"},
    {7, "13"},     {8, "6"},     {9, "-1"},   {10, "100"},  {46, "-1"},  {69, "-1"},   {167, "2"},
    {287, "44"},   {288, "34"},  {289, "48"}, {290, "-1"},  {296, "-1"}, {303, "40"},  {306, "20"},
    {310, "-1"},   {311, "200"}, {323, "7"},  {334, "255"}, {354, "8"},  {390, "1"},
};

TEST(SaveFile, EveryFieldHasItsPlace) {
    EXPECT_EQ(encodeSave(markedProfile()), kMarkedBytes);
    EXPECT_EQ(decodeSave(kMarkedBytes), markedProfile());
}

TEST(SaveFile, AShortFileOrAValueOutsideItsTableIsRefused) {
    // The sizes stop at nothing, inside the first number, where the stars begin and one byte
    // before the end.
    for (const std::size_t size : {0, 3, 184, 527}) EXPECT_FALSE(decodeSave(kMarkedBytes.substr(0, size))) << size;

    // Each row changes a single byte of a valid save. At 35 the three bytes before are already
    // 0xff, so -2 there turns the whole gate into -2; at 4 the value is the highest byte of the
    // level and makes it negative.
    const std::tuple<const char*, int, char> damages[] = {
        {"a fourth hero", 3, 3},
        {"a sixth hero group", 3, 50},
        {"hero level", 7, 99},
        {"negative level", 4, -1},
        {"gate", 35, -2},
        {"stars", 184, 4},
        {"mission", 305, 45},
        {"seventh aura grade", 426, 7},
        {"eighth aura type", 472, 50},
        {"spawn level", 428, 4},
        {"element level", 434, 41},
        {"hero stat", 441, 21},
    };
    for (const auto& [what, offset, value] : damages) {
        // A fresh copy for each row, so that a refusal can only come from this row's damage.
        std::string bytes = kMarkedBytes;
        bytes[offset] = value;
        EXPECT_FALSE(decodeSave(bytes)) << what;
    }
}

TEST(SaveFile, TheOlderLayoutIsRearranged) {
    // The 0x7f at 422 and the 0x63 bytes at 565 and 575 turn up nowhere in the expected profile:
    // the older layout holds values there that are not carried over.
    std::string bytes = bytesWith(kOlderSaveBytes, {{3, "\x02"},
                                                    {14, "\x1c\x84"},
                                                    {35, "\x0b"},
                                                    {115, "\x09"},
                                                    {300, "\x01"},
                                                    {422, "\x7f"},
                                                    {543, "\x08\xff"},
                                                    {565, "\x63\x03"},
                                                    {574, "\x04\x63\x05"},
                                                    {629, "\x01"}});
    SavedProfile expected{
        .heroId = 2, .playSeconds = 7300, .cubes = 0, .reachedGate = 0, .finalStageStars = 1, .auraSlots = {8, -1}};
    // No patch sets this progress. It follows from the play time, as 7300 - 7200 = 100.
    expected.achievements[0].progress = 100;
    expected.achievements[1].progress = 11;
    expected.achievements[24].progress = 9;
    expected.campaignItems[0] = 3;
    // The items change order: byte 574 ends up at index 4 and byte 576 at index 0.
    expected.survivalItems = {5, 0, 0, 0, 4};
    expected.registeredSouls[28] = true;
    EXPECT_EQ(decodeOlderSave(bytes), expected);

    // With the final stage not cleared no gate is open, whereas the one star above gave gate 0.
    bytes[300] = -1;
    EXPECT_EQ(decodeOlderSave(bytes).value().reachedGate, -1);
    EXPECT_FALSE(decodeOlderSave(bytes.substr(0, kOlderSaveBytes - 1)));
}

TEST(ProfileText, EveryFieldHasItsPlace) {
    const std::string text = textWith(391, kMarkedTokens);
    EXPECT_EQ(profileText(markedProfile(), "v1.0.0"), text);
    EXPECT_EQ(parseProfileText(text), markedProfile());
    EXPECT_FALSE(isOlderProfileText(text));
}

TEST(ProfileText, ANewProfileStartsAsExpected) {
    Profile profile;
    // Counting dice make the deal repeatable. The missions they produce lie between the two
    // stretches compared below and are not checked here.
    profile.initHero(0, [turn = 0](int sides) mutable { return ++turn % sides; });
    const std::string text = profileText(profile, "v1");
    EXPECT_TRUE(text.starts_with("v1|0|0|0|0|0|0|10|5|-1|" + textWith(37, {}) + "|-1|-1|"));
    // The final stage's mission, two aura slots and six spawn levels, then ten zeros for seven
    // element levels and three hero stats, four empty equipment places and the first item count.
    EXPECT_NE(text.find("|34|1|-1|0|-1|0|-1|0|-1|" + textWith(10, {}) + "|-1|-1|-1|-1|0|"), text.npos);
    EXPECT_EQ(split(text).size(), 391u);
}

TEST(ProfileText, OneBadTokenRefusesTheWhole) {
    EXPECT_FALSE(parseProfileText(textWith(390, {})));
    // Several of these would pass if they were narrowed before the check: 4294967296 is 2^32 and
    // wraps to 0, while in a single byte 259 becomes 3 and 256 becomes 0.
    const Tokens damages = {{5, ""}, {5, "1e3"}, {5, "4294967296"}, {2, "99"}, {47, "259"}, {311, "256"}, {390, "yes"}};
    for (const auto& damage : damages) EXPECT_FALSE(parseProfileText(textWith(391, {damage}))) << damage.second;
}

TEST(ProfileText, TheOlderLayoutLeavesWhatItLacks) {
    const std::string text = textWith(495, {{0, "2"}, {4, "900"}, {8, "11"}, {408, "8"}, {441, "5"}, {494, "1"}});
    ASSERT_TRUE(isOlderProfileText(text));
    SavedProfile current = markedProfile();
    // Differs from the marked -1, so that a parser which resets the gate cannot pass unnoticed.
    current.reachedGate = 4;

    const SavedProfile copy = parseOlderProfileText(text, current).value();

    EXPECT_EQ(copy.heroId, 2);
    EXPECT_EQ(copy.gold, 900);
    EXPECT_EQ(copy.achievements[1].progress, 11);
    EXPECT_EQ(copy.auraSlots[0], 8);
    EXPECT_EQ(copy.survivalItems[0], 5);
    EXPECT_TRUE(copy.registeredSouls[28]);
    EXPECT_EQ(copy.reachedGate, 4);
    // The older text has no place for this, so the value comes from the current profile.
    EXPECT_EQ(copy.puzzleItems[7], 255);
    EXPECT_FALSE(parseOlderProfileText(textWith(494, {}), current));
}

}  // namespace
}  // namespace rules

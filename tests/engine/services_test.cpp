/*
 * Checks text layout, loading, picture decoding, settings, file replacement and sound, often with
 * input that is missing, broken or odd. Layout runs on a font whose characters are one unit wide,
 * so line breaks can be counted by hand. The JPEG checks build their own bytes and compare the
 * size measured from the headers with what decoding makes of the same data.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "engine/image.h"
#include "engine/text_layout.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

using ServicesTest = EngineTest;
using testing::ElementsAre;

/// Every character is one unit wide.
class SquareFont : public Font {
    float lineHeight() const override { return 1; }
    float advance(char32_t /*character*/) override { return 1; }
    Glyph glyph(char32_t /*character*/, Raster /*raster*/) override { return {}; }
};

std::u32string joined(const std::vector<TextLine>& lines) {
    std::u32string text;
    // A bar closes each line, so an empty line shows as two bars in a row.
    for (const TextLine& line : lines) {
        for (const TextLine::Letter& letter : line.letters) text += letter.character;
        text += U'|';
    }
    return text;
}

TEST(TextLayoutTest, LinesBreakWhereEachScriptAllowsAndChineseAndJapaneseWherePhrasesEnd) {
    // Lines hold 5 units. "go to" just fits and the space at the break is dropped, while a word of
    // 11 letters is cut after 5 and 10. In the last case the two bytes of an unfinished character
    // become one U+FFFD, and the z after them is kept.
    const std::pair<const char*, std::u32string_view> kCases[] = {
        {"go to the gate", U"go to|the|gate|"},
        {"one\n\ntwo", U"one||two|"},
        {"unbreakable", U"unbre|akabl|e|"},
        {"소울을 소환하세요 지금", U"소울을|소환하세요|지금|"},
        {"精魂を呼べ。次は「合成」だ", U"精魂を|呼べ。次は|「合成」だ|"},
        {"你好。我们走吧", U"你好。|我们走吧|"},
        {"一二三四五六七", U"一二三四五|六七|"},
        {"目を細めてね", U"目を|細めてね|"},
        {"a\xE2\x82z\xF0\x9F\x98\x80", U"a\uFFFDz\U0001F600|"},
    };
    SquareFont font;
    for (const auto& [text, expected] : kCases) EXPECT_TRUE(joined(breakIntoLines(text, font, 5)) == expected) << text;
}

TEST(TextLayoutTest, ATextBeingTypedHasTheBreaksOfTheWholeText) {
    const std::pair<const char*, std::u32string_view> kCases[] = {
        {"", U"|"},           {"你好", U"你好|"},           {"你好。", U"你好。|"}, {"你好。我们走", U"你好。|我们走|"},
        {"go to", U"go to|"}, {"go to the", U"go to|the|"},
    };
    SquareFont font;
    for (const auto& [shown, expected] : kCases) {
        // The lines come from the whole sentence and are then cut back to the part shown, so a
        // word doesn't jump to another line while it is typed.
        const char* whole = std::string_view(shown).starts_with("go") ? "go to the gate" : "你好。我们走吧";
        EXPECT_TRUE(joined(linesSoFar(breakIntoLines(whole, font, 5), shown, font)) == expected) << shown;
    }
}

TEST_F(ServicesTest, WhatIsMissingIsHarmlessAndReportedOnce) {
    // Everything is asked for twice, and missing() must still name it once.
    for (int twice = 0; twice < 2; ++twice) {
        scene->add(make<Sprite>("gone.png"))->run(animate("gone"));
        scene->add(make<BitmapLabel>("é", "berlinfont.fnt"));
        audio().playEffect("gone.mp3");
        EXPECT_EQ(formatted("%d and %d", 1), "%d and %d");
        step();
    }
    EXPECT_THAT(runtime.missing(),
                testing::UnorderedElementsAre("picture \"gone.png\"", "animation \"gone\"",
                                              "glyph \"U+00E9 in berlinfont.fnt\"", "sound \"gone.mp3\"",
                                              "value for the pattern \"%d and %d\""));
}

TEST_F(ServicesTest, LoadsFinishInOrderOnTheMainThreadAndASpriteOutlivesItsSheet) {
    std::vector<std::string> finished;
    for (const char* file : {"window.png", "gone.png", "icon.png"}) {
        textures().loadAsync(file, [&, file, main = std::this_thread::get_id()] {
            EXPECT_EQ(std::this_thread::get_id(), main);
            finished.emplace_back(file);
        });
    }
    ASSERT_TRUE(BackgroundWork::waitForAll(30));
    // The callbacks must have run by the end of this frame, in the order of the calls, including
    // the one for the missing file.
    step();
    EXPECT_THAT(finished, ElementsAre("window.png", "gone.png", "icon.png"));

    frames().addSheet("window.plist");
    const auto sprite = make<Sprite>("base_1.png");
    // A weak pointer watches the texture without keeping it. Once the sheet is gone the sprite
    // alone holds it, and it goes with the sprite's picture.
    const std::weak_ptr<Texture> texture = sprite->picture()->texture;
    frames().removeSheet("window.plist");
    EXPECT_FALSE(frames().find("base_1.png"));
    EXPECT_FALSE(texture.expired());
    sprite->setPicture(PictureRef());
    EXPECT_TRUE(texture.expired());
}

TEST_F(ServicesTest, ADownloadThatIsNoSoundPictureIsRefused) {
    const std::string png = readAsset("icon.png");
    std::string huge = png;
    // The width starts at byte 16, highest byte first, so a 1 here adds 65,536 to the icon's 128.
    huge[17] = 1;  // 65,664 pixels wide.
    EXPECT_TRUE(decodePicture(png, "sound"));
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 100), huge})
        EXPECT_FALSE(decodePicture(bytes, "unsound"));
}

std::string comment(std::string_view text) {
    // The length in a JPEG segment counts its own two bytes but not the marker, and comes high
    // byte first: 4 characters give 00 06.
    const std::size_t length = text.size() + 2;
    return std::string{'\xFF', '\xFE', static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)} +
           std::string(text);
}

/// A small frame header in a comment, where only a walk that took fill bytes for a marker would land: on "FF FF", and
/// then 65534 bytes on, as if the next two bytes gave its length.
std::string hideSmallFrame(std::string_view jpeg) {
    constexpr std::string_view kSmallFrame("\xFF\xC0\x00\x11\x08\x00\x10\x00\x10", 9);
    // The comment's marker starts at byte 4. Read as a length, its FF FE is 65534, which leads to
    // 4 + 65534 = 65538. This comment ends before byte 65530, and the next has 4 bytes of marker
    // and length and 4 dots, so the frame starts just there.
    std::string hidden = "\xFF\xD8\xFF\xFF" + comment(std::string(65522, '.'));
    hidden += comment(std::string(4, '.') + std::string(kSmallFrame));
    EXPECT_EQ(hidden.substr(65538, kSmallFrame.size()), kSmallFrame);
    return hidden + std::string(jpeg.substr(2));
}

TEST_F(ServicesTest, AJpegIsMeasuredAsItsDecoderReadsIt) {
    const std::string jpeg = readAsset("back_dark.jpg");
    ASSERT_EQ(Image::measure(jpeg), Size(960, 640));
    const std::size_t frame = jpeg.find(std::string_view("\xFF\xC0\x00\x11\x08\x02\x80\x03\xC0", 9));
    ASSERT_NE(frame, jpeg.npos);
    std::string huge = jpeg;
    // Height and width follow 2 bytes of marker, 2 of length and 1 of precision.
    huge.replace(frame + 5, 4, "\x0C\x00\x0C\x00", 4);  // 3072 by 3072, with the data of a smaller one.

    EXPECT_EQ(Image::measure(hideSmallFrame(jpeg)), Size(960, 640));
    EXPECT_EQ(Image::measure(hideSmallFrame(huge)), Size(3072, 3072));
    EXPECT_FALSE(decodePicture(hideSmallFrame(huge), "too large"));
    const Image image = Image::decode(hideSmallFrame(jpeg));
    EXPECT_EQ(Size(image.width, image.height), Size(960, 640));
}

TEST_F(ServicesTest, ADownloadIsDecodedOnlyAsWhatItWasMeasuredAs) {
    // The start of a JPEG, a drawing that states a size of its own, and a frame header for the measuring.
    const std::string drawing = std::string("\xFF\xD8") +
                                "<svg xmlns='http://www.w3.org/2000/svg' width='3000' height='3000'>"
                                "<rect width='3000' height='3000' fill='red'/></svg>" +
                                std::string("\xFF\xC0\x00\x11\x08\x00\x10\x00\x10\x01\x01\x11\x00", 13);
    // The measuring finds 16 by 16 in the frame header, but a decoder that picked the format
    // itself could make 3000 by 3000 of the drawing.
    ASSERT_EQ(Image::measure(drawing), Size(16, 16));
    EXPECT_TRUE(Image::decode(drawing).empty());
    EXPECT_FALSE(decodePicture(drawing, "a drawing"));
}

TEST_F(ServicesTest, SettingsSurviveARestartAndADamagedFileGivesTheDefaults) {
    const std::string path = folder.path() + "/store.xml";
    Settings first(path);
    first.setBool("on", false);
    first.setInt("time", 5'000'000'000);
    // Quotes, angle brackets, an ampersand and blanks at the ends must come through the XML
    // unchanged.
    first.setString("<odd \"key\">", " 魂 & more\n");
    first.flush();

    const Settings second(path);
    EXPECT_FALSE(second.getBool("on", true));
    EXPECT_EQ(second.getInt64("time"), 5'000'000'000);
    EXPECT_EQ(second.getString("<odd \"key\">"), " 魂 & more\n");

    std::filesystem::resize_file(path, 80);
    testing::internal::CaptureStderr();
    // false was stored, so true can only be the default.
    EXPECT_TRUE(Settings(path).getBool("on", true));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("damaged"));
}

TEST_F(ServicesTest, AReplacementThatCannotBeWrittenLeavesTheOldFile) {
    const std::string path = writablePath("kept");
    ASSERT_TRUE(replaceFile(path, "old"));
    // Writing to /dev/full fails for lack of space, so the new contents fail in the file beside
    // the old one, before it takes its place.
    std::filesystem::create_symlink("/dev/full", path + ".new");
    EXPECT_FALSE(replaceFile(path, "new"));
    EXPECT_EQ(readFile(path), "old");
}

TEST_F(ServicesTest, EverySoundPlaysOnADeviceAndWithoutOneTheGameIsSilent) {
    for (const char* driver : {"dummy", "none-such"}) {
        // SDL reads the driver's name when sound is started, so it is set before the device is
        // made. No driver is called none-such, which gives the case without a device.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio device(true);
        for (const auto& entry : std::filesystem::directory_iterator(defaultAssetDirectory())) {
            const std::string name = entry.path().filename();
            if (name.starts_with("snd_map")) {
                device.playMusic(name);
                EXPECT_TRUE(device.isMusicPlaying());
            } else if (name.starts_with("snd_")) {
                device.playEffect(name);
            }
        }
    }
    EXPECT_THAT(runtime.missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine

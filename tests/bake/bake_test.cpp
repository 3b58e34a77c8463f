/*
 * Bakes small sources written into a temporary folder and inspects the files that come out:
 * pixels, sheet entries, texts, story bytes and sound length. Each test writes manifests and
 * drawings under "content", and bake() plans them afresh and fills an assets folder through a
 * cache kept beside it. Because the cache outlives a single bake, a test can edit a source, bake
 * again and count what was made and what was copied. Faults come back in the outcome as text, so
 * most tests first assert that there are none and one test looks for particular wording.
 */
#include <gmock/gmock.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <future>

#include "bake/art/packer.h"
#include "bake/oven.h"
#include "bake/sound/audio.h"
#include "bake/steps.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The names come in threes. A part drawn with --main:red takes its lit and shaded tones from
// --red-light and --red-shade, so changing one name recolours all three.
constexpr const char* kPalette = R"(:root {
  --ink: #000000; --white: #ffffff;
  --red-light: #ff8080; --red: #ff0000; --red-shade: #800000;
  --blue-light: #8080ff; --blue: #0000ff; --blue-shade: #000080;
})";

class BakeTest : public testing::Test {
protected:
    // mkdtemp writes the chosen name over the X's in place, so the pattern has to be a string that
    // can be changed. The box drawn here, 10 by 10 at (10, 20) in a 40 by 40 view, is the source
    // of many numbers expected below.
    BakeTest() {
        std::string pattern = fs::temp_directory_path() / "bake-XXXXXX";
        root = mkdtemp(pattern.data());
        write("art/shared/palette.css", kPalette);
        write("art/box.svg",
              R"(<svg viewBox="0 0 40 40"><rect id="body" x="10" y="20" width="10" height="10"/></svg>)");
    }
    ~BakeTest() override { fs::remove_all(root); }

    void write(const Path& name, std::string_view text) {
        fs::create_directories((root / "content" / name).parent_path());
        writeFile(root / "content" / name, text);
    }

    // A new plan is read from the sources on each call, so edits made between two bakes are seen.
    // Another assets folder still shares the same cache.
    Outcome bake(const Path& assets = "assets") {
        Plan plan(root / "content");
        planEverything(plan);
        return bakeAssets(plan, {.assets = root / assets, .cache = root / "cache"});
    }

    Path baked(const Path& name) { return root / "assets" / name; }

    /// As "#rrggbb", or "clear".
    std::string colourAt(const Path& picture, int x, int y) {
        int width = 0, height = 0, channels = 0;
        // Four channels are asked for whatever the file holds, which makes the step of 4 bytes per
        // pixel below correct. A picture that can't be read gives null and ends up as "missing",
        // as does a point beyond its right or bottom edge.
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
            stbi_load(baked(picture).c_str(), &width, &height, &channels, 4), stbi_image_free);
        if (!pixels || x >= width || y >= height) return "missing";
        const stbi_uc* pixel = pixels.get() + 4 * (y * width + x);
        return pixel[3] == 0 ? "clear" : fmt::format("#{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
    }

    int frameValue(const std::string& sheet, const std::string& frame, const std::string& key) {
        pugi::xml_document list;
        list.load_file(baked(sheet + ".plist").c_str());
        // In a plist a value follows its key as a sibling, so the path goes from the frame's key
        // to the next dict, and in there from the wanted key to the node after it. If the file,
        // frame or key is absent, the result is -1.
        const std::string path =
            fmt::format("//key[.='{}']/following-sibling::dict[1]/key[.='{}']/following-sibling::*[1]", frame, key);
        return list.select_node(path.c_str()).node().text().as_int(-1);
    }

    Words textsIn(const Path& name) {
        pugi::xml_document document;
        document.load_file(baked(name).c_str());
        Words texts;
        // Steps over every sibling from the first key on, so keys and values come out in turn, and
        // an empty value counts as "".
        for (auto node = document.child("dict").child("key"); node; node = node.next_sibling()) {
            texts.emplace_back(node.text().get());
        }
        return texts;
    }

    Path root;
};

TEST_F(BakeTest, ARecolouredPartIsShadedInItsNewHueAndLitFromTheTopLeftEvenWhenMirrored) {
    write("art/parts/tile.svg", R"svg(<svg style="--main:red">
        <rect id="tile" class="cel" x="5" y="5" width="90" height="90" fill="var(--main)"/></svg>)svg");
    write("art/a.svg", R"(<svg viewBox="0 0 100 100"><use href="parts/tile.svg#tile"/>
        <rect id="spot" x="45" y="45" width="10" height="10" fill="#00ff00" display="none"/></svg>)");
    write("art/a.art", "pictures\n red.png a.svg\n blue.png a.svg --main=blue flip show=spot");
    ASSERT_THAT(bake().faults, IsEmpty());

    const auto colours = [&](const char* name) {
        Words found;
        // Along the middle row these points meet the empty margin, the outline, the lit edge, the
        // body, the place of the hidden spot, and the shaded edge. In the flipped picture the lit
        // edge must still be on the left, and the spot shows green because the manifest turns it
        // on.
        for (const int x : {1, 5, 7, 30, 50, 91}) found.push_back(colourAt(name, x, 50));
        return found;
    };
    EXPECT_THAT(colours("red.png"), ElementsAre("clear", "#000000", "#ff8080", "#ff0000", "#ff0000", "#800000"));
    EXPECT_THAT(colours("blue.png"), ElementsAre("clear", "#000000", "#8080ff", "#0000ff", "#00ff00", "#000080"));
}

TEST_F(BakeTest, ManifestsShareASheetOfPosedTrimmedAndPinnedFrames) {
    // The range 2..6/2 gives frames 2, 4 and 6, spread over the motion from start to end. The body
    // is thus lifted by 0, 10 and 20, and its top goes from 20 to 10 to 0.
    write("art/a.art",
          "motion rise once\n body translate 0,0 0,-20 linear\n"
          "sheet s\n up%02d.png box.svg frames=2..6/2 play=rise");
    write("art/more/b.art", "sheet s\n bar.png ../box.svg pin=7,90");
    ASSERT_THAT(bake().faults, IsEmpty());

    EXPECT_EQ(frameValue("s", "up02.png", "top"), 20);
    EXPECT_EQ(frameValue("s", "up04.png", "top"), 10);
    EXPECT_EQ(frameValue("s", "up06.png", "top"), 0);
    EXPECT_EQ(frameValue("s", "up06.png", "width"), 10);
    EXPECT_EQ(frameValue("s", "up06.png", "fullWidth"), 40);
    EXPECT_EQ(frameValue("s", "bar.png", "y"), 90);
    // The pinned frame keeps its empty margin: the body starts at (10, 20) within it, so at (17,
    // 110) in the sheet. A trimmed frame would end well above that point. The body is black
    // because the drawing names no fill.
    EXPECT_EQ(colourAt("s.png", 7 + 10, 90 + 20), "#000000");
}

TEST(PackerTest, PiecesKeepTwoPixelsApartAndOffThePins) {
    std::vector<Piece> pieces{{"pinned", Image(300, 40), std::pair(20, 30)}};
    for (int i = 1; i <= 60; ++i) pieces.push_back({"", Image(10 + i, 5 + i * 37 % 70)});
    const PackedSheet sheet = pack(pieces);
    for (const Rectangle& a : sheet.places) {
        EXPECT_TRUE(a.right() <= sheet.image.width && a.bottom() <= sheet.image.height);
        for (const Rectangle& b : sheet.places) {
            // The largest of the four distances is the gap along the axis that separates the two
            // best; it is negative if they overlap. With a right edge at 50 and a left edge at 52
            // it is 2, the least allowed. A piece is not compared with itself.
            const int gap = std::max({a.x - b.right(), b.x - a.right(), a.y - b.bottom(), b.y - a.bottom()});
            EXPECT_TRUE(&a == &b || gap >= 2);
        }
    }
}

TEST_F(BakeTest, OnlyWhatAChangeTouchesIsBakedAgainAndStaleFilesGo) {
    write("art/user.svg", R"(<svg viewBox="0 0 40 40"><use href="part.svg#dot"/></svg>)");
    write("art/part.svg", R"(<svg><circle id="dot" r="5"/></svg>)");
    write("art/a.art", "pictures\n box.png box.svg\n user.png user.svg");
    ASSERT_THAT(bake().faults, IsEmpty());
    const Outcome unchanged = bake();
    EXPECT_EQ(unchanged.made + unchanged.copied, 0);

    // The manifest and user.svg stay as they were; the change reaches user.png through the drawing
    // it refers to. The point (15, 15) lies about 21 from the circle's centre, outside the old
    // radius of 5 and inside the new one of 30.
    write("art/part.svg", R"(<svg><circle id="dot" r="30"/></svg>)");
    EXPECT_EQ(bake().made, 1);
    EXPECT_EQ(colourAt("user.png", 15, 15), "#000000");

    write("art/a.art", "pictures\n user.png user.svg");
    // The deleted picture must come back without being made, so from the cache, while box.png goes
    // because the manifest no longer names it.
    fs::remove(baked("user.png"));
    EXPECT_EQ(bake().made, 0);
    EXPECT_TRUE(fs::exists(baked("user.png")));
    EXPECT_FALSE(fs::exists(baked("box.png")));
}

TEST_F(BakeTest, TwoBakersOnOneCacheDoEachJobOnce) {
    write("art/a.art", "pictures\n box%d.png box.svg frames=1..20");
    auto other = std::async(std::launch::async, [&] { return bake("other"); });
    const Outcome first = bake();
    const Outcome second = other.get();
    EXPECT_THAT(first.faults, IsEmpty());
    EXPECT_THAT(second.faults, IsEmpty());
    // What the first baker made and copied is the whole work. If it made 12 of 20 and copied 8,
    // the second has to have made just those 8.
    EXPECT_EQ(first.made + second.made, first.made + first.copied);
}

TEST_F(BakeTest, TextsComeOutInEachFormAndStoriesWithTheirTable) {
    // Language e has its own text and k another, while the rest fall back on the starred one. The
    // lone entry at place 3 leaves two empty texts before it.
    write("a.texts", "dictionary d\nhi\n e: a <b>\\nc\n k: 안녕\n *: x\npositional p\n3\n *: third");
    write("b.texts",
          "dictionary d\ngap\n *: \\s\nlet owl 9\nstory s\n0 owl 1,2,3 4,5,6\n *: A\n1 -1 7,8,owl 1,1,1\n *: B");
    ASSERT_THAT(bake().faults, IsEmpty());
    EXPECT_THAT(textsIn("d_e.xml"), ElementsAre("hi", "a <b>\nc", "gap", " "));
    EXPECT_THAT(textsIn("d_k.xml"), ElementsAre("hi", "안녕", "gap", " "));
    EXPECT_THAT(textsIn("p_t.xml"), ElementsAre("", "", "third"));
    EXPECT_THAT(textsIn("s_j.xml"), ElementsAre("A", "B"));
    // The numbers are stored column by column, not line by line: 9 (owl) and -1 as FF, then both
    // second groups, 1,2,3 and 7,8,9, then both third groups. No byte is zero, since that would
    // cut the expected literal short.
    EXPECT_EQ(readFile(baked("s.dat")), "\x09\xFF\1\2\3\7\x08\x09\4\5\6\1\1\1");
}

TEST_F(BakeTest, ATuneDecodesToExactlyItsBars) {
    write("tune.abc", "X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|GAz2|]\n");
    ASSERT_THAT(bake().faults, IsEmpty());
    runProgram({"lame", "--quiet", "--decode", "-t", baked("tune.mp3"), root / "tune.raw"});
    // Two bars of four quarters at 120 a minute last 4 seconds, in two channels of 16-bit samples;
    // -t leaves out the WAV header, so the size is samples alone. The tune ends in a rest, which
    // has to be counted as well.
    EXPECT_EQ(fs::file_size(root / "tune.raw"), 4 * kSampleRate * 2 * sizeof(int16_t));
}

TEST_F(BakeTest, ABadSourceIsNamedWithItsReason) {
    write("art/loop.svg", R"(<svg viewBox="0 0 9 9"><g id="a"><use href="#a"/></g></svg>)");
    write("art/typo.svg", R"svg(<svg viewBox="0 0 9 9"><rect fill="var(--rde)"/></svg>)svg");
    write("art/torn.svg", "<svg>\n<g>\n</svg>");
    // Lines are counted from 1 with the header included, so a fault in the first entry under
    // "pictures" is reported at 2.
    const struct {
        const char* file;
        const char* text;
        const char* fault;
    } kCases[] = {
        {"art/x.art", "pictures\n a.png none.svg", "x.art:2: cannot read"},
        {"art/x.art", "pictures\n a.png box.svg#nose", "x.art:2: no #nose"},
        {"art/x.art", "pictures\n a.png loop.svg", "uses itself"},
        {"art/x.art", "pictures\n a.png typo.svg", "typo.svg uses --rde"},
        {"art/x.art", "pictures\n a.png torn.svg", "torn.svg:3"},
        {"art/x.art", "pictures\n a.png box.svg\n a.png box.svg", "x.art:3: a.png is also made by"},
        {"art/x.art", "sheet s\n a.png box.svg\n a.png box.svg", "x.art:3: a.png is already in the sheet"},
        {"art/x.art", "sheet s\n a.png box.svg pin=0,0\n b.png box.svg pin=9,9", "no room at b.png's pin"},
        {"art/x.art", "sheet s\n a.png box.svg size=2100x9", "don't fit"},
        {"art/x.art", "motion m\n tail bob 1\nsheet s\n a.png box.svg play=m", "x.art:4: the drawing has none"},
        {"x.texts", "list l\n0\n e: Hi", "x.texts:2: '0' has no text for the language k"},
        {"x.texts", "list l\n0\n j: 안\n *: a", "language j lacks '안'"},
        {"x.texts", "list l\n0\n c: %s\n *: %d", "other % patterns"},
        {"x.texts", "story s\n1 0 0,0,0 0,0,0\n *: a", "x.texts:2: expected line 0"},
        {"x.sounds", "effect a.mp3\n kazoo 440 1", "x.sounds:2: expected a wave"},
        {"x.particles", "gravity 3", "x.particles:1: expected 2"},
        {"x.abc", "X:1\nT:t\nM:4/4\nL:1/4\nK:C\nCDEF|GAB|CDEF|]\n", "x.abc: Warning"},
        {"x.abc", "X:1\nT:t\nM:4/4\nL:1/4\nK:C\nV:1\nC4|C4|]\nV:2\nE4|]\n", "quarter notes long"},
    };
    // Each source is removed after its bake, so its fault can't turn up in the next case. Other
    // faults may appear beside the expected one.
    for (const auto& [file, text, fault] : kCases) {
        write(file, text);
        EXPECT_THAT(bake().faults, Contains(HasSubstr(fault))) << text;
        fs::remove(root / "content" / file);
    }
}

}  // namespace
}  // namespace bake

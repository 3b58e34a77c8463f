// Checked on the pixels that a real renderer makes.

#include <gmock/gmock.h>

#include "engine/display.h"
#include "engine/texture.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

MATCHER_P(IsAbout, wanted, testing::PrintToString(wanted)) {
    // Blending rounds, so each channel may be off by 2. The subtraction is done in int and can't
    // wrap below zero.
    return std::abs(arg.r - wanted.r) <= 2 && std::abs(arg.g - wanted.g) <= 2 && std::abs(arg.b - wanted.b) <= 2;
}

/// 100 x 100: red and green above, blue and white below.
PictureRef quarters() {
    Image image{100, 100};
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            image.pixels.push_back(y < 50 ? (x < 50 ? 0xFFFF0000 : 0xFF00FF00) : (x < 50 ? 0xFF0000FF : 0xFFFFFFFF));
    }
    return std::make_shared<Picture>(
        Picture{"quarters", std::make_shared<Texture>(image), {0, 0, 100, 100}, {}, {100, 100}});
}

class DrawingTest : public EngineTest {
protected:
    Screenshot look(Size window = kScreen) {
        std::string error;
        // The display is opened by the first look and kept, so a window size given to a later call
        // has no effect.
        if (!display) display = Display::open({.size = window, .offscreen = true}, error);
        runtime.draw(*display);
        return display->screenshot();
    }

    /// The smallest rectangle around all pixels of that colour.
    static Rect areaOf(const Screenshot& shot, Color color) {
        // The bounds start inside out, so a colour that is nowhere gives a negative size, which
        // counts as empty. right and top lie one past the last pixel, and top needs no max because
        // y only grows.
        int left = shot.width, bottom = shot.height, right = 0, top = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.at(x, y) != color) continue;
                left = std::min(left, x), bottom = std::min(bottom, y), right = std::max(right, x + 1), top = y + 1;
            }
        }
        return {left, bottom, right - left, top - bottom};
    }

    std::unique_ptr<Display> display;
};

TEST_F(DrawingTest, ZThenArrivalDecideWhatIsOnTopAndNegativeZIsBehindTheParent) {
    Node* parent = scene->add(make<ColorLayer>(kWhite, kOpaque, Size{100, 100}), {.at = {10, 10}});
    parent->add(make<ColorLayer>(kRed, kOpaque, Size{20, 20}), {.z = 1});
    parent->add(make<ColorLayer>(kGreen, kOpaque, Size{60, 60}));
    parent->add(make<ColorLayer>(kBlue, kOpaque, Size{40, 40}));
    parent->add(make<ColorLayer>(kRed, kOpaque, Size{200, 200}), {.z = -1});

    const Screenshot shot = look();
    // The parent starts at 10. Red with z 1 covers 10 to 29, blue, added after green, shows from
    // 30 to 49, and green from 50 to 69. White goes up to 109, and the red layer behind it shows
    // from 110.
    const std::pair<int, Color> kDiagonal[] = {{9, kBlack},  {10, kRed},    {40, kBlue},
                                               {60, kGreen}, {109, kWhite}, {110, kRed}};
    for (const auto& [at, color] : kDiagonal) EXPECT_EQ(shot.at(at, at), color) << at;
}

TEST_F(DrawingTest, SpritesAreAnchoredTurnedClockwiseFlippedAndCut) {
    scene->add(make<Sprite>(quarters()), {.at = {100, 100}});
    // Turned clockwise about its lower left corner, the picture lies right of x 300 and below y
    // 100, so its red quarter is centred on (375, 75) and its white one on (325, 25).
    scene->add(make<Sprite>(quarters()), {.at = {300, 100}, .anchor = {0, 0}})->setRotation(90);
    scene->add(make<Sprite>(quarters()), {.at = {500, 100}})->setFlippedX(true);
    // The cut is measured from the top of the picture and leaves the green quarter, 50 by 50
    // around (700, 100), so x 670 is outside.
    scene->add(make<Sprite>(quarters()), {.at = {700, 100}})->crop({50, 0, 50, 50});

    const Screenshot shot = look();
    EXPECT_EQ(std::tuple(shot.at(50, 149), shot.at(149, 50), shot.at(150, 50)), std::tuple(kRed, kWhite, kBlack));
    EXPECT_EQ(std::tuple(shot.at(375, 75), shot.at(325, 25)), std::tuple(kRed, kWhite));
    EXPECT_EQ(shot.at(475, 125), kGreen);
    EXPECT_EQ(std::tuple(shot.at(680, 80), shot.at(670, 70)), std::tuple(kGreen, kBlack));
}

TEST_F(DrawingTest, BlendsAndTintsWithoutPassingEitherToChildren) {
    scene->add(make<ColorLayer>(Color{100, 100, 100}));
    scene->add(make<Sprite>(quarters()), {.at = {100, 100}, .opacity = 128});
    scene->add(make<Sprite>(quarters()), {.at = {300, 100}, .opacity = 128})->setBlend(Blend::Additive);
    scene->add(make<Sprite>(quarters()), {.at = {500, 100}, .opacity = 0, .color = kRed})
        ->add(make<Sprite>(quarters()));
    scene->add(make<Sprite>(quarters()), {.at = {700, 100}, .color = Color{0, 80, 160}});

    const Screenshot shot = look();
    // 128 of 255 is about half: red becomes 255 * 0.502 + 100 * 0.498, or 178, and the others 50.
    // Additive keeps the whole 100 beneath, which gives 228 and 100.
    EXPECT_THAT(shot.at(75, 125), IsAbout(Color(178, 50, 50)));
    EXPECT_THAT(shot.at(275, 125), IsAbout(Color(228, 100, 100)));
    // The child is centred on its parent's lower left corner, (450, 50), and shows its white
    // quarter here although the parent is invisible and tinted red.
    EXPECT_EQ(shot.at(475, 25), kWhite);
    EXPECT_THAT(shot.at(725, 75), IsAbout(Color(0, 80, 160)));
}

TEST_F(DrawingTest, ClipsNestAndFollowTheLetterbox) {
    scene->add(make<ColorLayer>(kBlue, kOpaque, Size{3000, 3000}), {.at = {-1000, -1000}});
    Node* outer = scene->add(make<Node>(), {.at = {100, 100}});
    outer->setClip({0, 0, 200, 200});
    outer->add(make<ColorLayer>(kRed))->setClip({100, 50, 500, 50});
    outer->add(make<ColorLayer>(kGreen))->setClip({300, 300, 50, 50});

    // The design of 960 by 640 is drawn at half size, with bars of 100 pixels left and right. The
    // red clip starts at design (200, 150) and the outer one cuts it at x 300, so 100 by 50
    // remain, or 50 by 25 pixels.
    const Screenshot boxed = look({680, 320});
    EXPECT_EQ(areaOf(boxed, kBlue).origin(), Point(100, 0));
    EXPECT_EQ(areaOf(boxed, kBlue).size(), Size(480, 320));
    EXPECT_EQ(areaOf(boxed, kRed).origin(), Point(200, 75));
    EXPECT_EQ(areaOf(boxed, kRed).size(), Size(50, 25));
    EXPECT_TRUE(areaOf(boxed, kGreen).empty());
    // The point is a share of the window counted from the top: 0.75 of 320 is 80 pixels above the
    // bottom, or 160 in the design.
    EXPECT_NEAR(distance(display->toDesign({200.0 / 680, 0.75}), {200, 160}), 0, 0.01);

    director().setScreenFit(ScreenFit::Stretch);
    EXPECT_EQ(areaOf(look(), kBlue).size(), Size(680, 320));
}

TEST_F(DrawingTest, TimersShowTheirShare) {
    for (const auto& [shape, x] :
         {std::pair(ProgressTimer::Shape::Radial, 100), std::pair(ProgressTimer::Shape::FromLeft, 300)}) {
        auto* timer = scene->add(make<ProgressTimer>("icon.png", shape), {.at = {x, 100}});
        timer->setPicture(quarters());
        timer->setPercent(25);
    }
    const Screenshot shot = look();
    // A quarter of the circle runs clockwise from the top, so just the upper right is drawn. The
    // other timer shows its left 25 pixels, x 250 to 274.
    EXPECT_EQ(std::tuple(shot.at(140, 140), shot.at(140, 60), shot.at(60, 140)), std::tuple(kGreen, kBlack, kBlack));
    EXPECT_EQ(std::tuple(shot.at(270, 140), shot.at(270, 60), shot.at(280, 140)), std::tuple(kRed, kBlue, kBlack));
}

TEST_F(DrawingTest, TilesVanishFromTheBottomAndStayAwayUntilCleared) {
    scene->add(make<ColorLayer>(kBlue));
    Node* node = scene->add(make<ColorLayer>(kRed));
    node->run(sweepTiles(1, Tiles::Vanish, {16, 30}));
    pass(0.5f);
    const Screenshot halfWay = look();
    EXPECT_EQ(std::tuple(halfWay.at(480, 100), halfWay.at(480, 540)), std::tuple(kBlue, kRed));
    // This goes half a second past the end of the action, when the tiles must still be away.
    pass(1);
    EXPECT_TRUE(areaOf(look(), kRed).empty());
    node->clearGridEffect();
    EXPECT_EQ(areaOf(look(), kRed).size(), kScreen);
}

TEST_F(DrawingTest, AnOutlineSurroundsItsTextEvenlyInEveryFont) {
    for (const auto& [font, text] :
         {std::pair("rixfont.ttf", "Hg"), std::pair("yasa.ttf", "魂"), std::pair("wang.ttf", "魂")}) {
        scene->removeAllChildren();
        auto* label = scene->add(make<TextLabel>(text, font, 60), {.at = kScreenCenter});
        label->setOutline({5, kRed});
        const Screenshot shot = look();
        const Rect ink = areaOf(shot, kWhite), outline = areaOf(shot, kRed);
        EXPECT_LT(distance(ink.center(), outline.center()), 1.6) << font;
        // 5 pixels above and 5 below make 10. Edge pixels of mixed colour are not counted, hence
        // the tolerance.
        EXPECT_NEAR(outline.height - ink.height, 10, 2) << font;
        EXPECT_LT(distance(ink.center(), kScreenCenter), 8) << font;
    }
}

TEST(RoomMapTest, RoomThatIsGivenBackCanBeTakenWhole) {
    RoomMap rooms;
    std::vector<Rect> taken;
    while (const std::optional<Rect> room = rooms.take({500, 1000})) {
        for (const Rect& other : taken) ASSERT_TRUE(room->intersection(other).empty());
        taken.push_back(*room);
    }
    EXPECT_EQ(taken.size(), 32U);
    for (const Rect& room : taken) rooms.giveBack(room);
    // The whole side fits again only if the rooms given back are joined into one.
    EXPECT_TRUE(rooms.take({RoomMap::kSide, RoomMap::kSide}));
}

}  // namespace
}  // namespace engine

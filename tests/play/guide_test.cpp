// The guide that leads these tests and the long runs: it must find the way out that a player finds, and own up to a
// screen that nothing leaves.

#include "app/ui/touch_blocker.h"
#include "tests/play/journey_test.h"

namespace game {
namespace {

using enum Screen;

class GuideTest : public JourneyTest {
protected:
    /// Lays a window over the shop that, like the soul chart's celebration, locks every button, ignores the back key
    /// and shows nothing to press. A tap anywhere closes it, when it can be closed.
    void layWindow(bool closes) {
        ASSERT_TRUE(reaches(Shop));
        player().inputLocked = true;
        Node* window = director().runningScene()->add(make<TouchBlocker>(TouchBlocker::kDim, kMenuPriority - 2));
        const auto tapped = [closes, window](Button&) {
            if (!closes) return;
            player().inputLocked = false;
            window->removeFromParent();
        };
        window->add(make<Menu>(kMenuPriority - 2))->add(make<Button>(kScreen, tapped), {.at = kScreenCenter});
    }
};

TEST_F(GuideTest, TapsTheBackgroundOfAWindowThatShowsNothingToPress) {
    startWith(fairProfileAt({0, 3}));
    layWindow(true);
    EXPECT_TRUE(reaches(Title));
}

TEST_F(GuideTest, OwnsUpToAScreenThatNothingLeaves) {
    constexpr float kPatience = 3600;
    game.afterFrame = nullptr;
    startWith(fairProfileAt({0, 3}));
    layWindow(false);
    const double start = game.elapsed();
    EXPECT_FALSE(traveller.goTo(Title, kPatience));
    EXPECT_LT(game.elapsed() - start, kPatience / 2) << "it gave up only when its time was over";
    EXPECT_TRUE(game.shows("ShopScene"));
}

}  // namespace
}  // namespace game

/*
 * Feeds touches to the director and checks which button, layer or scroll list answers. Buttons and
 * Listener layers append words to the fixture's one log string, so a single comparison proves both
 * who got a touch and in what order. afterTap empties that log, while drags let it pile up.
 */
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

class Listener : public Layer {
public:
    explicit Listener(std::string& log) : log_(log) { setTouchEnabled(true); }

    void touchBegan(const Touch& touch) override { log_ += formatted("began%d ", touch.id); }
    void touchEnded(const Touch& touch) override { log_ += formatted("ended%d ", touch.id); }
    void touchCancelled(const Touch& touch) override { log_ += formatted("cancelled%d ", touch.id); }

private:
    std::string& log_;
};

class TouchTest : public EngineTest {
protected:
    // Gives the button a Menu of its own, so that priorities can differ and parent() on the result
    // is that Menu.
    Button* addButton(Node& parent, const std::string& name, Point at, int priority = kMenuPriority) {
        return parent.add(make<Menu>(priority))
            ->add(make<Button>(Size{100, 100}, [=, this](Button&) { log += name + ' '; }), {.at = at});
    }
    std::string afterTap(Point point) {
        tap(point);
        return std::exchange(log, {});
    }
    // Moves in equal parts with a step after each one: 60 units in 6 frames are 10 a frame. The
    // last move already lies on the end point.
    void drag(Point from, Point to, int frames) {
        director().touch(TouchPhase::Began, 0, from);
        for (int frame = 1; frame <= frames; ++frame) {
            director().touch(TouchPhase::Moved, 0,
                             from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
            step();
        }
        director().touch(TouchPhase::Ended, 0, to);
    }

    std::string log;
};

TEST_F(TouchTest, MenusGoFirstByPriorityAndLayersGetWhatTheyLeave) {
    Button* urgent = addButton(*scene, "urgent", {100, 100}, -140);
    Button* below = addButton(*scene, "below", {100, 100});
    Button* above = addButton(*scene, "above", {100, 100});
    scene->add(make<Listener>(log));

    // After each tap the winner is taken out by another means (hidden menu, disabled menu,
    // disabled button), and the touch falls to the next. Among equal priorities the button added
    // later wins.
    EXPECT_EQ(afterTap({100, 100}), "urgent ");
    urgent->parent()->setVisible(false);
    EXPECT_EQ(afterTap({100, 100}), "above ");
    dynamic_cast<Menu&>(*above->parent()).setEnabled(false);
    EXPECT_EQ(afterTap({100, 100}), "below ");
    below->setEnabled(false);
    EXPECT_EQ(afterTap({100, 100}), "began0 ended0 ");
}

TEST_F(TouchTest, AButtonFiresOnlyOnReleaseInsideWhereItIsDrawn) {
    Layer* window = scene->add(make<Layer>(), {.at = {100, 0}, .scale = 0.5f});
    addButton(*window, "fired", {0, 0});  // Drawn 50 wide around (340, 160).

    // The button spans x 315 to 365, so the first drag is released outside and the second begins
    // outside.
    drag({340, 160}, {370, 160}, 3);
    drag({370, 160}, {340, 160}, 3);
    EXPECT_EQ(log, "");
    drag({320, 140}, {360, 180}, 3);
    EXPECT_EQ(log, "fired ");
}

TEST_F(TouchTest, FingersGetTheLowestFreeIdAndNoneIsLeftHanging) {
    Listener* layer = scene->add(make<Listener>(log));
    // Finger 70 becomes 0 and 80 becomes 1, then 90 takes the 0 that 70 gave back. The two still
    // down when the layer stops listening must end as cancelled, and the release of 80 must not be
    // logged as ended.
    director().touch(TouchPhase::Began, 70, {});
    director().touch(TouchPhase::Began, 80, {});
    director().touch(TouchPhase::Ended, 70, {});
    director().touch(TouchPhase::Began, 90, {});
    layer->setTouchEnabled(false);
    director().touch(TouchPhase::Ended, 80, {});
    director().stopLoop();
    EXPECT_EQ(log, "began0 began1 ended0 began0 cancelled1 cancelled0 ");
}

TEST_F(TouchTest, AListIsDraggedByItsButtonsGlidesOnAndComesToRestInside) {
    auto* list = scene->add(make<ScrollView>(Size{200, 300}, ScrollView::Direction::Vertical));
    list->setContentSize({200, 1000});
    list->scrollToTop();
    // At the top the offset is 300 - 1000 = -700, so content y 800 shows at 100, and 1100 shows at
    // 400, above the window, where a tap must find nothing.
    addButton(*list->content(), "shown", {100, 800});
    addButton(*list->content(), "clipped", {100, 1100});
    EXPECT_EQ(afterTap({100, 100}), "shown ");
    EXPECT_EQ(afterTap({100, 400}), "");

    drag({100, 100}, {100, 160}, 6);
    EXPECT_EQ(log, "");
    // The offset is -700 plus the 60 dragged, and the button under the finger must not fire.
    EXPECT_NEAR(list->offset().y, -640, 0.1);
    pass(3);
    EXPECT_GT(list->offset().y, -560);

    drag({100, 10}, {100, 290}, 3);
    pass(3);
    EXPECT_EQ(list->offset(), Point(0, 0));
}

}  // namespace
}  // namespace engine

/*
 * Runs actions, schedules and scene changes on nodes and checks what they have done after a given
 * time. Time moves only when a test calls step or pass, in frames of a sixtieth of a second, so
 * results don't depend on the speed of the machine. The last tests remove nodes or replace scenes
 * while callbacks, fades or taps are under way.
 */
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

using ActionTest = EngineTest;

TEST_F(ActionTest, StepsFollowOneAnotherWithoutLosingTimeAtAnySpeed) {
    for (const float speed : {1.0f, 4.0f}) {
        director().setTimeScale(speed);
        Node* node = scene->add(make<Node>());
        int calls = 0;
        // 0.51 and seven times 0.07 make 1 second, so after 2 seconds the two-second move back
        // from x 100 is half done, at 50. At speed 4 a frame is 0.067 seconds of action time, so
        // an action that dropped the rest of its last frame would leave x above 50.
        node->run(sequence(moveBy(0.51f, {100, 0}), repeat(7, sequence(wait(0.07f), call([&] { ++calls; }))),
                           moveTo(2, {0, 50})));
        pass(2 / speed);
        EXPECT_EQ(calls, 7);
        EXPECT_NEAR(node->x(), 50, 0.01);
        pass(1 / speed);
        EXPECT_EQ(node->position(), Point(0, 50));
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(ActionTest, RelativeMovesAddUpAndEndlessOnesDontDrift) {
    Node* node = scene->add(make<Node>(), {.at = {300, 300}});
    node->run(forever(jumpBy(0.5f, {}, 10)));
    node->run(moveBy(1, {60, 0}));
    pass(0.25f);
    EXPECT_NEAR(node->y(), 310, 0.01);
    // 600 seconds make 1200 whole jumps, so y must be back at 300. A small error kept from each
    // jump would show by now.
    pass(599.75f);
    EXPECT_NEAR(distance(node->position(), {360, 300}), 0, 0.1);
}

TEST_F(ActionTest, EveryEaseRunsSmoothlyFromStartToEnd) {
    const std::tuple<Ease, bool> kOvershoots[] = {{Ease::ExponentialIn, false}, {Ease::ExponentialOut, false},
                                                  {Ease::BackIn, true},         {Ease::BackOut, true},
                                                  {Ease::ElasticOut, true},     {Ease::BounceIn, false},
                                                  {Ease::BounceOut, false},     {Ease::SineInOut, false}};
    for (const auto& [curve, overshoots] : kOvershoots) {
        Node* node = scene->add(make<Node>());
        node->run(ease(curve, moveTo(10, {100, 0})));
        bool overshot = false;
        for (int frame = 0; frame < 600; ++frame) {
            const float before = node->x();
            step();
            // An even run makes 100 / 600, or 0.17, a frame. The steepest curve must still stay
            // below 3, so a leap at either end fails.
            ASSERT_LT(std::abs(node->x() - before), 3) << static_cast<int>(curve);
            overshot |= node->x() < -1 || node->x() > 101;
        }
        EXPECT_EQ(node->x(), 100);
        EXPECT_EQ(overshot, overshoots) << static_cast<int>(curve);
    }
}

TEST_F(ActionTest, APausedNodeWaitsWhileItsChildrenGoOn) {
    Node* parent = scene->add(make<Node>());
    Node* child = parent->add(make<Node>());
    int ticks = 0;
    // Paused before anything is started, so the schedule and the fade added below must wait too.
    parent->pause();
    parent->schedule(
        "tick", [&](float) { ++ticks; }, 0.25f);
    for (Node* node : {parent, child}) node->run(fadeOut(1));
    pass(1);
    EXPECT_EQ(std::tuple(parent->opacity(), ticks, child->opacity()), std::tuple(255, 0, 0));
    parent->resume();
    pass(1);
    EXPECT_EQ(std::tuple(parent->opacity(), ticks), std::tuple(0, 4));
}

TEST_F(ActionTest, ANodeMayRemoveItselfItsParentOrItsSceneFromAnyCallback) {
    using Deed = std::function<void()>;
    const std::function<void(Node&)> kRemovals[] = {
        [](Node& node) { node.removeFromParent(); },
        [](Node& node) { node.parent()->removeFromParent(); },
        [](Node&) { director().runningScene()->removeAllChildren(); },
        [](Node&) { director().replaceScene(make<Scene>()); },
    };
    const std::function<void(Button&, Deed)> kOccasions[] = {
        [](Button& button, Deed deed) { button.after(0, deed); },
        [](Button& button, Deed deed) { button.schedule("tick", [deed](float) { deed(); }); },
        [](Button& button, Deed deed) {
            button.setCallback([deed](Button&) { deed(); });
            tap({0, 0});
        },
    };
    // The fixture's reference would keep the first scene and its nodes alive after a removal, and
    // the weak pointer below would not become empty.
    scene = nullptr;
    for (const auto& remove : kRemovals) {
        for (const auto& occasion : kOccasions) {
            const Weak<Button> button =
                director().runningScene()->add(make<Menu>())->add(make<Button>(Size{9, 9}, nullptr));
            int deeds = 0;
            button->after(0.1f, [] { ADD_FAILURE() << "a removed node's action ran"; });
            occasion(*button, [&, node = button.get()] {
                remove(*node);
                // The node is used after its removal, so it must live until the callback returns.
                // The count also shows that a repeating schedule stops.
                node->setX(static_cast<float>(++deeds));
            });
            pass(0.2f);
            EXPECT_EQ(deeds, 1);
            EXPECT_FALSE(button);
        }
    }
}

TEST_F(ActionTest, AFadeFreezesTheOldSceneRunsTheNewAndHoldsInputBack) {
    Node* old = scene->add(make<Node>());
    old->run(moveBy(1, {60, 0}));
    const auto next = make<Scene>();
    int presses = 0;
    Node* button = next->add(make<Menu>())->add(make<Button>(kScreen, [&](Button&) { ++presses; }));
    button->run(fadeOut(1));

    director().replaceScene(next, 1);
    // At 0.9 seconds the fade still runs and the tap is dropped. At 1.1 it is over and the tap
    // counts, though the button itself has faded to 0.
    pass(0.9f);
    tap({1, 1});
    pass(0.2f);
    tap({1, 1});
    EXPECT_EQ(std::tuple(old->x(), button->opacity(), presses), std::tuple(0, 0, 1));
}

}  // namespace
}  // namespace engine

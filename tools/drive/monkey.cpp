/*
 * Rolls a random act, carries it out through the driver, then lets a random number of frames pass,
 * until the time is up or the game has ended. Points come from the enabled buttons in sight or
 * from the whole screen. Touches are released through lift(), which keeps the forbidden buttons
 * from firing.
 */
#include "drive/monkey.h"

#include <algorithm>
#include <random>

#include "app/ui/texts.h"

namespace drive {
namespace {

/// The captions of the buttons that end the game or wipe its profile.
std::vector<std::string> forbiddenCaptions() {
    const game::Texts logo{"strings_logo"};
    return {logo["disagree"], logo["exit_yes"], game::Texts{"strings_world"}["delete"]};
}

class Monkey {
public:
    // Just the seed is taken from randomNumber(); the rolls after it come from the monkey's own
    // generator.
    explicit Monkey(Driver& driver) : driver_(driver), chance_(static_cast<unsigned>(randomNumber())) {}

    void act() {
        const int roll = below(100);
        // The limits add up, so the shares are 55% button taps, 7% repeated taps, 16% taps
        // anywhere, 12% drags, 4% two fingers, 4% back key and 2% trips to the background.
        if (roll < 55) {
            tap(someButton());
        } else if (roll < 62) {
            // The point is chosen once, so the two to four taps hit the same spot even if the
            // first one changes what lies there.
            const Point point = someButton();
            for (int taps = 2 + below(3); taps > 0; --taps) tap(point);
        } else if (roll < 78) {
            tap(anywhere());
        } else if (roll < 90) {
            drag();
        } else if (roll < 94) {
            tapWithTwoFingers();
        } else if (roll < 98) {
            driver_.back();
        } else {
            leaveAndReturn();
        }
        // One act in ten is followed by a pause of up to 179 frames, almost three seconds; the
        // others by at most 19 frames.
        driver_.step(below(10) == 0 ? below(180) : below(20));
    }

private:
    // The limit must be above zero, and the result stays below it.
    int below(int limit) { return static_cast<int>(chance_() % static_cast<unsigned>(limit)); }
    Point anywhere() { return {below(static_cast<int>(kScreen.width)), below(static_cast<int>(kScreen.height))}; }

    /// As often one of the few that are drawn last, since those belong to whatever window is open.
    Point someButton() {
        constexpr int kTopmost = 4;
        std::vector<Button*> buttons = driver_.findAll<Button>();
        std::erase_if(buttons, [](const Button* button) { return !button->isEnabled() || !isInSight(*button); });
        if (buttons.empty()) return anywhere();
        const int count = static_cast<int>(buttons.size());
        // Counts back from the button drawn last. With ten buttons, half of the picks fall on
        // indices 6 to 9 and the other half on any of 0 to 9.
        return centerOf(
            *buttons[static_cast<std::size_t>(count - 1 - below(below(2) ? count : std::min(count, kTopmost)))]);
    }

    bool isForbidden(Point point) const {
        return std::ranges::any_of(driver_.findAll<Label>(), [&](const Label* label) {
            if (std::ranges::find(forbidden_, label->text()) == forbidden_.end()) return false;
            // Climbs from the caption to the button around it, since a touch anywhere on that
            // button would fire it. A label outside a button forbids nothing.
            const Node* button = label;
            while (button && !dynamic_cast<const Button*>(button)) button = button->parent();
            return button && covers(*button, point);
        });
    }

    /// A button fires when the finger lifts, and may have come up since the finger went down.
    void lift(Point point, int finger = 0) {
        // The cancelled touch goes straight to the director, so the finger is off the screen
        // without a release, and no frame runs for it.
        if (isForbidden(point)) return director().touch(TouchPhase::Cancelled, finger, point);
        driver_.up(point, finger);
    }

    void tap(Point point) {
        driver_.down(point);
        lift(point);
    }

    void drag() {
        constexpr int kSteps = 8;
        const Point from = anywhere();
        const Point to = anywhere();
        driver_.down(from);
        driver_.step(below(2) * 20);
        for (int step = 1; step <= kSteps; ++step)
            driver_.move(from + (to - from) * (static_cast<float>(step) / kSteps));
        lift(to);
    }

    void tapWithTwoFingers() {
        const Point first = someButton();
        const Point second = someButton();
        driver_.down(first, 0);
        driver_.down(second, 1);
        lift(first, 0);
        lift(second, 1);
    }

    void leaveAndReturn() {
        driver_.background();
        // The clock jumps by up to 899 seconds while the game is away, before foreground() runs
        // the frame in which it may notice.
        driver_.shiftClock(below(900));
        driver_.foreground();
    }

    Driver& driver_;
    std::minstd_rand chance_;
    std::vector<std::string> forbidden_ = forbiddenCaptions();
};

}  // namespace

void monkey(Driver& driver, float seconds) {
    Monkey player(driver);
    // Time is counted in frames, and each act runs at least one, so the loop ends. The last act
    // may run past the limit.
    const double end = driver.elapsed() + seconds;
    while (driver.elapsed() < end && !driver.hasEnded()) player.act();
}

}  // namespace drive

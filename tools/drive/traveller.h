// A player who knows the way. On every screen of the main road it does, by touches, what leads on: it answers boxes,
// picks the next stage, plays it, takes its present, reads the stories, and tries a lost stage again.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace drive {

enum class Screen { Logo, Title, Map, Shop, Tutorial, Battle, Result, GameOver, Survival, Puzzle, Story, Reveal };

std::string_view nameOf(Screen screen);
std::ostream& operator<<(std::ostream& out, Screen screen);

class Traveller {
public:
    /// The buttons of the mode window, from the left.
    enum class Mode { Campaign = 1, Survival, Puzzle };

    explicit Traveller(Driver& driver) : driver(driver) {}

    /// Goes on until that screen is up with nothing lying over it. False at a dead end, or after that many seconds.
    [[nodiscard]] bool goTo(Screen goal, float seconds = 3600);
    /// None on the loading screen and during a fade.
    [[nodiscard]] std::optional<Screen> screen() const;

    /// What it chooses on the title.
    Mode mode = Mode::Campaign;
    /// The screens that it has come to, in order.
    std::vector<Screen> trail;

private:
    /// What the back key changes when it is answered: the kinds of things shown, and how many buttons.
    struct Layout {
        std::vector<std::string> classes;
        std::size_t buttons = 0;
        bool operator==(const Layout&) const = default;
    };

    /// Closes the topmost box, help page or window that stands in the way; false when there is none.
    bool clearTheWay(Screen here);
    bool answerBox();
    bool closeShopWindow();
    [[nodiscard]] bool isWrongWay(Screen here, Screen goal) const;
    void turnBack(Screen here, const std::optional<Layout>& turnedBackAt);
    [[nodiscard]] Layout layout() const;
    void tapBackground();
    void moveOn(Screen here);
    void leaveTitle();
    bool pressCaption(std::string_view textFile, std::string_view key);

    Driver& driver;
    /// What the screen showed when the traveller turned back at the last look.
    std::optional<Layout> lastTurn;
};

}  // namespace drive

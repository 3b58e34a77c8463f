#include "drive/traveller.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "app/player.h"
#include "app/ui/texts.h"
#include "app/ui/toast_box.h"
#include "drive/play.h"

namespace drive {
namespace {

constexpr float kLookingSeconds = 0.5f;
/// At one screen, before it counts as a dead end. That is longer than the longest story, and than the wait for a cube.
constexpr int kMostLooks = 800;
constexpr Point kMiddleGate{480, 120};

struct Landmark {
    Screen screen;
    const char* name;
    const char* className;
};

/// What lies over another screen comes before it.
constexpr Landmark kLandmarks[] = {
    {Screen::Result, "Result", "ClearLayer"},
    {Screen::GameOver, "GameOver", "GameOverLayer"},
    {Screen::Tutorial, "Tutorial", "TutorialScene"},
    {Screen::Battle, "Battle", "GameScene"},
    {Screen::Survival, "Survival", "SurvivalScene"},
    {Screen::Puzzle, "Puzzle", "MiniGameScene"},
    {Screen::Story, "Story", "ScenarioScene"},
    {Screen::Reveal, "Reveal", "NewSoulScene"},
    {Screen::Shop, "Shop", "ShopScene"},
    {Screen::Map, "Map", "WorldScene"},
    {Screen::Title, "Title", "WorldScene"},
    {Screen::Logo, "Logo", "LogoScene"},
};

Traveller::Mode modeOf(rules::GameMode mode) {
    if (mode == rules::GameMode::Puzzle) return Traveller::Mode::Puzzle;
    const bool isSurvival = mode > rules::GameMode::Campaign && !rules::isBonusStage(mode);
    return isSurvival ? Traveller::Mode::Survival : Traveller::Mode::Campaign;
}

bool showsHelpPage(const Driver& driver) {
    return std::ranges::any_of(driver.view().pictures, [](const Sighting& it) { return it.name.starts_with("tuto_"); });
}

}  // namespace

std::string_view nameOf(Screen screen) {
    return std::ranges::find(kLandmarks, screen, &Landmark::screen)->name;
}

std::ostream& operator<<(std::ostream& out, Screen screen) {
    return out << nameOf(screen);
}

std::optional<Screen> Traveller::screen() const {
    if (driver.hasEnded() || director().isChangingScene()) return std::nullopt;
    const std::vector<std::string> classes = driver.view().classes;
    for (const Landmark& landmark : kLandmarks) {
        if (std::ranges::count(classes, landmark.className) == 0) continue;
        // The title and the map are one scene; only the map has gates, which stand in mist.
        if (landmark.screen != Screen::Map || driver.showsPicture("main_mist.png")) return landmark.screen;
    }
    return std::nullopt;
}

bool Traveller::goTo(Screen goal, float seconds) {
    const double end = driver.elapsed() + seconds;
    for (int looks = 0; looks < kMostLooks && driver.elapsed() < end && !driver.hasEnded(); ++looks) {
        driver.wait(kLookingSeconds);
        const std::optional<Layout> turnedBackAt = std::exchange(lastTurn, std::nullopt);
        const std::optional<Screen> here = screen();
        if (!here) continue;
        if (trail.empty() || trail.back() != here) {
            trail.push_back(*here);
            looks = 0;
        }
        if (clearTheWay(*here)) continue;
        if (here == goal) return true;
        if (isWrongWay(*here, goal)) {
            turnBack(*here, turnedBackAt);
        } else {
            moveOn(*here);
        }
    }
    return false;
}

bool Traveller::clearTheWay(Screen here) {
    if (here == Screen::Logo) return pressCaption("strings_logo", "agree");
    if (answerBox()) return true;
    if (here == Screen::Title || here == Screen::Map) return pressCaption("strings_world", "confirm");
    if (here != Screen::Shop) return false;
    if (!showsHelpPage(driver)) return closeShopWindow();
    driver.tap(kScreenCenter);
    return true;
}

/// A soul's details have a worded button; every other window has a large or a small cross.
bool Traveller::closeShopWindow() {
    if (driver.shows("SoulTreeLayer") &&
        (pressCaption("strings_tree", "cancel") || pressCaption("strings_game", "confirm")))
        return true;
    const std::vector<Sighting> pictures = driver.view().pictures;
    const auto isCross = [](const Sighting& it) { return it.name == "cancel.png" || it.name == "cancel_s.png"; };
    const auto topmost = std::find_if(pictures.rbegin(), pictures.rend(), isCross);
    if (topmost == pictures.rend()) return false;
    driver.tap(topmost->at);
    return true;
}

/// The right button is the one that declines.
bool Traveller::answerBox() {
    auto* box = driver.find<game::ToastBox>();
    if (!box) return false;
    Point answer;
    box->forEachShown([&](Node& node) {
        if (dynamic_cast<Button*>(&node) && centerOf(node).x > answer.x) answer = centerOf(node);
    });
    driver.tap(answer);
    return true;
}

/// The map belongs to the campaign, and the shop to the mode that it was opened for.
bool Traveller::isWrongWay(Screen here, Screen goal) const {
    if (here != Screen::Map && here != Screen::Shop) return false;
    return goal == Screen::Title || mode != modeOf(game::player().gameMode);
}

/// A window that shows nothing to press, such as the soul chart's celebration or an aura's result, closes on a tap
/// anywhere and ignores the back key. So when turning back has changed nothing, a player taps the background.
void Traveller::turnBack(Screen here, const std::optional<Layout>& turnedBackAt) {
    Layout now = layout();
    if (turnedBackAt == now) return tapBackground();
    lastTurn = std::move(now);
    if (here == Screen::Shop) return driver.back();
    (void)driver.tryPress("cancel.png");
}

Traveller::Layout Traveller::layout() const {
    return {driver.view().classes, driver.findAll<Button>().size()};
}

/// The middle, or the first point of a coarse grid that no button with a look of its own covers.
void Traveller::tapBackground() {
    std::vector<Point> spots{kScreenCenter};
    for (float y = 80; y < kScreen.height; y += 160) {
        for (float x = 80; x < kScreen.width; x += 160) spots.push_back({x, y});
    }
    const std::vector<Button*> buttons = driver.findAll<Button>();
    const auto isPressable = [&](Point spot) {
        return std::ranges::any_of(buttons, [&](const Button* button) {
            return button->isEnabled() && button->normalLook() && isInSight(*button) && covers(*button, spot);
        });
    };
    const auto free = std::ranges::find_if_not(spots, isPressable);
    driver.tap(free == spots.end() ? kScreenCenter : *free);
}

void Traveller::moveOn(Screen here) {
    switch (here) {
        case Screen::Logo: break;
        case Screen::Title: leaveTitle(); break;
        case Screen::Map: driver.tap(kMiddleGate); break;
        case Screen::Shop: (void)driver.tryPress("start.png"); break;
        case Screen::Tutorial:
        case Screen::Battle: play(driver); break;
        case Screen::Result:
            (void)(driver.tryPress("present.png") || pressCaption("strings_clear", "next_stage"));
            break;
        case Screen::Survival:
            if (!pressCaption("strings_survival", "next")) play(driver);
            break;
        case Screen::Puzzle:
            if (!pressCaption("strings_mini", "next") && !pressCaption("strings_mini", "confirm")) play(driver);
            break;
        case Screen::GameOver:
        case Screen::Story:
        case Screen::Reveal: driver.tap(kScreenCenter); break;
    }
}

void Traveller::leaveTitle() {
    if (driver.tryPress(formatted("main_slot_%d.png", mode))) return;
    if (driver.shows("HeroCarousel")) return (void)pressCaption("strings_hero", "select");
    // The last of the start buttons is the guest's, until there is a log-in.
    (void)(driver.tryPress("cancel.png") || driver.tryPress("main_start.png"));
}

bool Traveller::pressCaption(std::string_view textFile, std::string_view key) {
    return driver.tryPressText(game::Texts{textFile}[key]);
}

}  // namespace drive

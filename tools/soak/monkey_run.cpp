// The monkey plays in stretches. After each, a sensible player must be able to get back to the world map, and then
// leads the monkey to some other screen, since by itself it seldom gets far.
#include <algorithm>
#include <map>

#include "app/player.h"
#include "drive/monkey.h"
#include "drive/play.h"
#include "rules/profile_formats.h"
#include "rules/world_map.h"
#include "soak/soak.h"
#include "soak/starts.h"

namespace soak {

using namespace drive;

namespace {

constexpr int kStretchSeconds = 50;
/// Drawing must be tried too, but it is what takes the time.
constexpr int kFramesBetweenDrawings = 6000;

using enum Traveller::Mode;

struct Outing {
    Traveller::Mode mode;
    Screen screen;
    /// The player then lays down their hands until a node of this class shows.
    const char* idleUntil = nullptr;
};

// The monkey finds the title and the map by itself, and soon leaves a battle.
constexpr Outing kOutings[] = {
    {Campaign, Screen::Shop},
    {Campaign, Screen::Battle},
    {Campaign, Screen::Battle},
    {Campaign, Screen::Battle},
    {Campaign, Screen::Battle, "GameOverLayer"},
    {Campaign, Screen::Result},
    {Survival, Screen::Survival},
    {Survival, Screen::Survival, "ContinueOffer"},
    {Survival, Screen::Survival, "SurvivalResultLayer"},
    {Puzzle, Screen::Puzzle},
};

bool isOpen(Traveller::Mode mode) {
    if (mode == Survival) return rules::isSurvivalOpen(game::player().frontier());
    return mode == Campaign || rules::isPuzzleOpen(game::player().frontier());
}

struct Tally {
    double monkeySeconds = 0;
    double guidedSeconds = 0;
    int stretches = 0;
    /// The seconds that the monkey had each scene, layer or window before it.
    std::map<std::string, int> secondsOn;
};

class MonkeyRun {
public:
    MonkeyRun(int number, Tally& tally) : start(startNumber(number)), tally(tally) {}

    bool run(int minutes) {
        report(start.description);
        if (start.profile) writeSave(driver.temporaryDir(), *start.profile);
        if (!driver.launch(start.options)) return fail(driver.launchError());
        for (int left = minutes * 60; left > 0; left -= kStretchSeconds) {
            playStretch();
            if (driver.hasEnded()) return fail("the game ended itself");
            if (!isSaveSound()) return fail("the profile or its file is unreadable");
            if (!findTheMap()) return fail("dead end");
            goOnOuting();
        }
        tally.guidedSeconds += driver.elapsed() - monkeySeconds;
        if (!driver.launch(start.options)) return fail("no second start: " + driver.launchError());
        return missedNothing(driver);
    }

private:
    void playStretch() {
        const double before = driver.elapsed();
        driver.afterFrame = [this] { watch(); };
        monkey(driver, kStretchSeconds);
        driver.afterFrame = nullptr;
        monkeySeconds += driver.elapsed() - before;
        tally.monkeySeconds += driver.elapsed() - before;
        ++tally.stretches;
    }

    void watch() {
        if (++frames % kFramesPerSecond != 0 || driver.hasEnded()) return;
        for (const std::string& name : driver.view().classes) {
            const auto endsIt = [&](const char* ending) { return name.ends_with(ending); };
            if (std::ranges::any_of(std::array{"Scene", "Layer", "Window", "Panel", "Box", "Offer"}, endsIt))
                ++tally.secondsOn[name];
        }
        if (frames % kFramesBetweenDrawings == kFramesBetweenDrawings / 2) driver.draw();
    }

    bool isSaveSound() const {
        if (!rules::decodeSave(rules::encodeSave(game::player()))) return false;
        return readSave(driver.dataDir()) || !(start.profile || fileExists(savePathIn(driver.dataDir())));
    }

    /// By way of the title, since a traveller bound for the map would first insist on winning the next stage.
    bool findTheMap() {
        traveller.mode = Campaign;
        return traveller.goTo(Screen::Title) && traveller.goTo(Screen::Map);
    }

    /// Not arriving is no fault: the bot may lose the stage on the way to its result.
    void goOnOuting() {
        constexpr int kLongestOuting = 400;
        const Outing& outing = kOutings[randomBelow(std::ssize(kOutings))];
        if (!isOpen(outing.mode)) return;
        traveller.mode = outing.mode;
        if (!traveller.goTo(outing.screen, kLongestOuting) || !outing.idleUntil) return;
        play(driver, 1);  // Closes an introduction.
        for (int second = 0; second < kLongestOuting && !driver.shows(outing.idleUntil); ++second) driver.wait(1);
    }

    bool fail(const std::string& what) {
        report(formatted("FAULT: %s, %s, after %.0f s", what, start.description, driver.elapsed()));
        const std::string picture = formatted("soak-monkey-%d.png", start.options.seed);
        if (!driver.hasEnded() && driver.screenshot().savePng(picture)) report("The screen is in " + picture);
        return false;
    }

    const Start start;
    Tally& tally;
    Driver driver;
    Traveller traveller{driver};
    double monkeySeconds = 0;
    int frames = 0;
};

}  // namespace

bool looseMonkey(int first, int count, int minutes) {
    Tally tally;
    int faults = 0;
    for (int number = first; number < first + count; ++number) faults += !MonkeyRun(number, tally).run(minutes);

    std::string seen = "Seconds of the monkey on:";
    for (const auto& [name, seconds] : tally.secondsOn) seen += formatted(" %s=%d", name, seconds);
    report(seen);
    report(formatted("Monkey: %d starts, %d stretches, %.2f hours (and %.2f guided), %d faults", count, tally.stretches,
                     tally.monkeySeconds / 3600, tally.guidedSeconds / 3600, faults));
    return faults == 0;
}

}  // namespace soak

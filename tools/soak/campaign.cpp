// One save from the first start to the tenth gate. Everything is played by touches, so all gold, gems and experience
// are really earned; only the shopping and the choice of stage are done on the profile itself. A lost stage is tried
// again, and from the second defeat on an earlier one is replayed in between, as a player would.
#include <algorithm>

#include "app/player.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "drive/play.h"
#include "drive/traveller.h"
#include "rules/shop.h"
#include "soak/shopper.h"
#include "soak/soak.h"

namespace soak {

using namespace drive;
using game::player;

namespace {

constexpr rules::Stage kGoal{rules::kGateChapter, 10};
constexpr int kMostTries = 100;

std::string nameOf(rules::Stage stage) {
    if (stage.isGate()) return formatted("gate %d", stage.index + 1);
    return formatted("%d-%d", stage.chapter + 1, stage.index + 1);
}

class Campaign {
public:
    bool run(int hero, int seed) {
        if (!driver.launch({.game = {.useStandInServer = false}, .seed = seed})) return false;
        if (!reach(Screen::Shop)) return false;
        player().heroId = hero;
        player().setHeroLevel(player().heroLevel);

        while (player().frontier() != kGoal) {
            if (!win(player().frontier())) break;
        }
        report(formatted(
            "Campaign, hero %d, seed %d: %d stages won after the tutorial, %d at the first try; %d defeats, "
            "%d replays; at most %d tries, at %s; %.1f hours",
            hero, seed, wins, firstTryWins, defeats, replays, mostTries, nameOf(hardest), driver.elapsed() / 3600));
        return missedNothing(driver) && player().frontier() == kGoal;
    }

private:
    bool win(rules::Stage stage) {
        for (int tries = 1; tries <= kMostTries; ++tries) {
            if (!playStage(stage)) return false;
            if (player().frontier() == stage) {
                ++defeats;
                if (tries > 1 && !train()) return false;
                continue;
            }
            ++wins;
            firstTryWins += tries == 1;
            if (tries > mostTries) {
                mostTries = tries;
                hardest = stage;
            }
            if (tries == 1 && stage.isStory()) trainingGround = stage;
            report(formatted("%-8s try %d  %s", nameOf(stage), tries, describePlayer()));
            return true;
        }
        report(formatted("FAULT: %s was lost %d times  %s", nameOf(stage), kMostTries, describePlayer()));
        return false;
    }

    /// From the shop to the shop, through whatever story or bonus stage follows. False at a dead end.
    bool playStage(rules::Stage stage) { return startBattle(stage) && reach(Screen::Shop); }

    /// Replays the latest stage that was won at the first try, and skips its countdowns for gold while that seems safe.
    bool train() {
        constexpr float kGlanceSeconds = 2;
        ++replays;
        if (!startBattle(trainingGround)) return false;
        const Ref<game::FieldLayer> field = driver.find<game::FieldLayer>();
        while (field->isRunning() && !field->isGameOver && field->menuLayer->life == rules::kFullLife) {
            play(driver, kGlanceSeconds);
            (void)driver.tryPressText("SKIP");
        }
        return reach(Screen::Shop);
    }

    bool startBattle(rules::Stage stage) {
        player().currentChapter = stage.chapter;
        player().currentStage = stage.index;
        goldSpent += goShopping(player(), [](int sides) { return randomBelow(sides); });
        player().saveGameData();
        waitForCubes();
        return reach(Screen::Battle);
    }

    void waitForCubes() {
        constexpr int kBreakSeconds = 3600;
        driver.background();
        driver.shiftClock(kBreakSeconds);
        driver.foreground();
    }

    bool reach(Screen screen) {
        if (traveller.goTo(screen)) return true;
        report("FAULT: dead end before " + nameOf(player().frontier()));
        if (driver.screenshot().savePng("soak-campaign.png")) report("The screen is in soak-campaign.png");
        return false;
    }

    std::string describePlayer() const {
        const rules::Profile& profile = player();
        return formatted(
            "level %d, stats %d/%d/%d, elements %d, summon classes %d, souls %d, auras %d/%d, gold spent %d",
            profile.heroLevel + 1, profile.heroStats[0], profile.heroStats[1], profile.heroStats[2],
            rules::elementLevelTotal(profile), rules::spawnClassTotal(profile),
            std::ranges::count(profile.registeredSouls, true), profile.auraSlots[0], profile.auraSlots[1], goldSpent);
    }

    Driver driver;
    Traveller traveller{driver};
    rules::Stage trainingGround;
    rules::Stage hardest;
    int wins = 0;
    int firstTryWins = 0;
    int mostTries = 0;
    int defeats = 0;
    int replays = 0;
    int goldSpent = 0;
};

}  // namespace

bool winCampaign(int hero, int seed) {
    return Campaign().run(hero, seed);
}

}  // namespace soak

/*
 * Launches the game with the tutorial marked as done, travels to the title, and only then loads
 * and saves the given profile and draws.
 */
#include "start.h"

#include "app/player.h"
#include "app/setting_keys.h"
#include "drive/traveller.h"

namespace bench {

bool startAtTitle(drive::Driver& driver, const rules::SavedProfile& profile) {
    if (!driver.launch({.settings = {{game::setting::kTutorialDone, "true"}}})) return false;
    if (!drive::Traveller(driver).goTo(drive::Screen::Title)) return false;
    game::player().load(profile);
    game::player().saveGameData();
    return driver.draw();
}

}  // namespace bench

// The one profile record of the run: the saved progress, who the player is online, and the flags through which the
// screens keep out of each other's way. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/game.h"
#include "rules/cube_clock.h"
#include "rules/game_mode.h"
#include "rules/profile.h"

namespace game {

using rules::GameMode;

class MenuLayer;
class MiniGameScene;
class ShopScene;

class Player : public rules::Profile {
public:
    /// Made on first use, from the save file if there is one.
    static Player& getInstance();
    /// Forgets the record when the application ends.
    static void destroyInstance();

    // The screens that the lifecycle must reach, while they are open.
    Weak<MenuLayer> runningMenuLayer;
    Weak<MiniGameScene> runningMiniGame;
    Weak<ShopScene> openShop;

    std::string savePath;
    /// Why the game cannot start; empty when it can.
    std::string startupError;
    std::string language;
    std::string fontName;
    GameMode gameMode = GameMode::TitleWithPopups;

    // Mirrors of the stored settings.
    bool musicOn = false;
    bool effectsOn = false;
    bool screenFit = false;

    // Who the player is online. Texts from outside go through `cutId` first.
    bool loggedIn = false;
    std::string facebookId;
    /// The guest id while not logged in.
    std::string playerName;
    std::string deviceId;
    std::string version;
    bool versionCurrent = true;
    bool weeklyRankPending = false;
    /// The profile has changed since the server last acknowledged it.
    bool uploadPending = false;

    /// The profile in memory is the tutorial's stand-in, which is never saved. Loading or starting one clears it.
    bool standInHero = false;
    /// The tutorial was started without a save, so there is nothing to load afterwards.
    bool temporaryProfile = false;
    /// A message box, a request or an animation holds the screen; button handlers return at once.
    bool inputLocked = false;
    /// A log-in is running; back keys and menus ignore input.
    bool facebookBusy = false;
    /// Reward notices on screen. They hold back dialog and back buttons.
    int notificationCount = 0;
    /// A screen has handed over to the loading screen or a story.
    bool sceneChangePending = false;
    /// A pause window is open, so the music stays paused on a return to the foreground.
    bool pausedByMenu = false;

    /// The name by which the game server knows the player.
    [[nodiscard]] const std::string& serverId() const { return loggedIn ? facebookId : playerName; }
    /// As much of an id or a name as the profile keeps.
    [[nodiscard]] static std::string cutId(std::string_view text);

    /// Derives the effects of the equipped auras for the next battle, and logs each.
    void setHeroAuraStat();

    // Keeping the profile

    /// Starts a new profile for `hero`, or for `rules::kNoHero`.
    void initHero(int hero);
    /// Replaces the save file in one step, and marks the profile for upload. A failure is logged.
    void saveGameData();
    /// False, with nothing changed, when the file is missing or unsound.
    bool loadGameData();
    /// Brings the real profile back after a tutorial: the saved one, or a blank one when there was none.
    void dropStandInHero();
    /// The profile text that the server keeps.
    [[nodiscard]] std::string getData() const;
    /// Takes over the server's copy, marks what it shows to have been seen, and saves.
    void restoreCopy(const rules::SavedProfile& copy, bool isOlderLayout = false);

    // The cube clock, whose running period is a stored setting

    [[nodiscard]] rules::CubeClock cubeClock() const;
    /// Stores the clock, and saves when the count has changed.
    void setCubeClock(rules::CubeClock clock);
    void catchUpCubes(rules::WhenExactlyFull whenFull);
    /// Pays and saves. The caller has checked that there are enough.
    void spendCubes(int cost);

    // Rewards, each announced by a notice on `layer`

    /// Claims an achievement, pays its gems and saves.
    void achieveSuccess(Node& layer, int id);
    /// Raises the achievements `first`..`last` to `value` and claims those that reach their goal. True if any did.
    bool advanceAchievements(Node& layer, int first, int last, int value);
    /// Adds play time, and claims its achievement at each milestone.
    void countPlayTime(Node& layer, int seconds);
    /// Only announces: the result screen pays the tickets.
    void missionSuccess(Node& layer, std::string_view header, std::string_view missionLabel);
    /// Pays a ticket for lasting in survival, and saves.
    void timeSuccess(Node& layer, int value, std::string_view before, std::string_view after);

    /// Sends one analytics event.
    static void checkAnalystic(int a, int b, int c);

    // Looks

    static void createStroke(Label& label, float width, Color color = kBlack, int opacity = kOpaque);
    /// The colour of an element; white beyond them.
    [[nodiscard]] static Color getTextColor(int index);
    /// The colour of an aura type; white beyond them.
    [[nodiscard]] static Color getAuraColor(int index);

private:
    void init();
    void convertOlderSave();

    static std::unique_ptr<Player> s_player;
};

inline Player& player() {
    return Player::getInstance();
}

}  // namespace game

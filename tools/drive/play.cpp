/*
 * Picks a bot by the scene that is showing, then alternates its turns with a short wait, in which
 * the game moves on. The bot is chosen once and kept until it stops playing, the game ends or the
 * time is up.
 */
#include "drive/play.h"

#include "battle/game_scene.h"
#include "drive/bots/campaign_bot.h"
#include "drive/bots/puzzle_bot.h"
#include "drive/bots/survival_bot.h"
#include "drive/bots/tutorial_bot.h"
#include "minigame/mini_game_scene.h"
#include "modes/survival_scene.h"
#include "modes/tutorial_scene.h"

namespace drive {
namespace {

constexpr float kThinkingSeconds = 0.2f;

/// One line for each thing that can be played.
std::unique_ptr<Bot> botForScene(Driver& driver) {
    if (driver.find<game::GameScene>()) return std::make_unique<CampaignBot>(driver);
    if (driver.find<game::SurvivalScene>()) return std::make_unique<SurvivalBot>(driver);
    if (driver.find<game::TutorialScene>()) return std::make_unique<TutorialBot>(driver);
    if (driver.find<game::MiniGameScene>()) return std::make_unique<PuzzleBot>(driver);
    return nullptr;
}

}  // namespace

bool play(Driver& driver, float seconds) {
    const std::unique_ptr<Bot> bot = botForScene(driver);
    if (!bot) return false;
    // The limit is in game time and checked between turns, so the last turn and its wait of 12
    // frames may overrun it.
    const double end = driver.elapsed() + seconds;
    while (bot->isPlaying() && !driver.hasEnded() && driver.elapsed() < end) {
        bot->takeTurn();
        driver.wait(kThinkingSeconds);
    }
    return true;
}

}  // namespace drive

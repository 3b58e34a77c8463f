// The puzzle: a board of sixteen souls beside the soul chart. The player chooses two or three and mixes them, as often
// as the clock allows. It is a mode of its own, and a bonus stage of the campaign.
//
//   shuffle and "ready" -> running -> time out -> an offer to go on, or the count -> upload -> restart or leave
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/ui/texts.h"
#include "rules/puzzle.h"
#include "rules/sheets.h"

namespace game {

class ElementGauges;
class PauseWindow;
class PuzzleCell;
class PuzzleResultPanel;
class SoulTreeLayer;

/// All that starts afresh with a round.
struct PuzzleRound {
    bool isTier2Start = false;
    bool isHintMode = false;

    /// After "go".
    bool isStarted = false;
    /// The pause window or the first-time explanation is open.
    bool isPaused = false;
    /// The change-soul item waits for a cell and a soul, and the clock with it.
    bool isChangeMode = false;
    bool offerOpen = false;
    bool isEnded = false;

    /// One more than the seconds left, so that its whole part is what the bar shows.
    float timeLeft = 0;
    int shownSeconds = 0;
    /// For the profile's play time.
    float elapsed = 0;
    /// The clock stands still while there is any.
    float feverLeft = 0;

    int changeUses = 0;
    bool usedItemContinue = false;
    bool usedGemContinue = false;

    /// The chosen cells, in the order of choosing.
    std::vector<PuzzleCell*> picks;
    std::vector<rules::SoulKind> topSoulRecord;
    int score = 0;
    bool isNewRecord = false;
    /// The finished board, as the rankings show it.
    std::string boardCode;

    [[nodiscard]] bool isFever() const { return feverLeft > 0; }
};

class MiniGameScene : public Layer {
public:
    [[nodiscard]] static Ref<Scene> scene();

    MiniGameScene();

    /// Opens the pause window, if a round is running.
    void menuSlotStopCallback();
    /// Leaves for the shop, or back to the campaign.
    void menuSlotExitCallback();
    void backKeyPressed() override { menuSlotStopCallback(); }

    [[nodiscard]] rules::PuzzleBoard boardKinds() const;
    /// Puts a soul on a cell without ado.
    void placeSoul(PuzzleCell& cell, rules::SoulKind kind);

    PuzzleRound round;
    std::array<PuzzleCell*, rules::kPuzzleCellCount> cells{};
    /// How many cells hold a kind of each sheet. Only sheets in use stay loaded.
    std::array<int, rules::kSoulSheetCount> sheetUses{};

private:
    enum Depth : int { kBackdropZ = -1, kChartZ, kTableZ, kControlsZ = 3, kBoardZ, kOverBoardZ, kTopZ = 10, kUploadZ };

    // Building the screen (mini_game_setup.cpp)
    void addGround();
    void addBoard();
    void addHintMarkers();
    void addButtons();
    void addClock();
    void addChangePopup();
    void addResultPanel();

    // Choosing and mixing (mini_game_board.cpp)
    [[nodiscard]] bool acceptsMoves() const;
    void menuSelectedCallback(PuzzleCell& cell);
    void unpick(PuzzleCell& cell);
    void clearPicks();
    /// The mix button.
    void menuCloseCallback();
    void mixPicksInto(rules::SoulKind result);
    void feed(PuzzleCell& ingredient, const PuzzleCell& target);
    void makeNewSoul(PuzzleCell& cell);
    void tmpMakeNewSoul(PuzzleCell& cell);
    void doneMakeNewSoul(PuzzleCell& cell);
    void updateScore(PuzzleCell& cell);
    [[nodiscard]] rules::SoulKind refillFor(const PuzzleCell& cell) const;
    /// Shows the hint that is due, or none.
    void checkMixSoul();
    void setCellKind(PuzzleCell& cell, rules::SoulKind kind);
    void loadTextureData(rules::SoulKind kind);
    void removeTextureData(rules::SoulKind kind);
    void addSparkle(Point at, float scale, float seconds);
    void floatPoints(int points, const PuzzleCell& cell);

    // The start of a round, its clock and its fevers (mini_game_round.cpp)
    void menuStartCallback();
    void shuffle();
    void showReady();
    void startGame();
    void gameSchedule(float dt);
    void countDown(float dt);
    void setSecondsLeft(int seconds);
    void refreshTimeBar();
    void stopFlashing();
    void startFever();
    void countFeverDown(float dt);
    void timeOut();

    // Items and continues (mini_game_items.cpp)
    void takeStartItems();
    void showStartItems(Node& shade);
    void refreshChangeButton();
    void menuItemCallback();
    void chooseCellToChange(PuzzleCell& cell);
    void menuSoulSelectCallback(rules::SoulKind kind);
    void setChangeMode(bool isOn);
    /// False when there is nothing to offer.
    bool offerContinue();
    void showItemTime();
    void showGemTime();
    void menuUseCubeCallback();
    void menuUseGemCallback();
    void playOn(int seconds);

    // Standing still (mini_game_pause.cpp)
    void setPaused(bool paused);
    void menuBackCallback();
    void showTutorial();
    void menuTutorialBackCallback();

    // The end of a round (mini_game_result.cpp)
    void endGame();
    void resultGame();
    void increaseScore(int points);
    void payRewards();
    void keepRecord();
    void heroXPAnimation();
    void endXPAnimation();
    void sendMyScore();
    void doneSetSendScore();
    void menuReStartCallback();

    static constexpr const char* kMusic = "snd_map_bonus.mp3";

    Texts texts{"strings_mini"};
    rules::PuzzleTerms terms;
    bool isExiting = false;

    SoulTreeLayer* tree = nullptr;
    Menu* board = nullptr;
    /// Stands in for the board until "go".
    Node* shuffleLayer = nullptr;
    std::array<Sprite*, rules::kMaxPicks> hintMarkers{};
    ElementGauges* gauges = nullptr;
    ProgressTimer* timeBar = nullptr;
    /// Blinks in the last seconds.
    ColorLayer* flashLayer = nullptr;
    Menu* mixMenu = nullptr;
    Menu* stopMenu = nullptr;
    PauseWindow* pauseWindow = nullptr;

    Button* changeButton = nullptr;
    Sprite* emptyItemSlot = nullptr;
    Node* changePrompt = nullptr;
    Node* changePopup = nullptr;
    PuzzleCell* changeCell = nullptr;

    PuzzleResultPanel* resultPanel = nullptr;
    Node* rankBackdrop = nullptr;
    Weak<Node> scoreUpload;
    Weak<Node> rankLayer;
};

}  // namespace game

// The hub between battles. Over one living map it shows the title, the mode window, the hero choice of a new game or
// the gates of a chapter, and the panels: settings, achievements, daily reward, pop-ups and the gate ranking.
// At most one view is open at a time. The camera is the scale and the position of the map layer.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/screen.h"
#include "engine/http.h"

namespace game {

class WorldScene : public Layer, public ToastBoxDelegate {
public:
    /// On the title, or else on the chapter that was played last.
    static Ref<Scene> scene(bool title);
    explicit WorldScene(bool title);

    // For the ranking pop-up

    const Texts texts{"strings_world", "strings_hero"};
    /// The title's buttons; null until the title has been shown.
    Menu* startMenu = nullptr;

    /// Opens the mode window, or the hero choice when there is no hero yet. Clicks when there is a sender.
    void menuStartCallback(Node* sender = nullptr);
    /// The mode window, or the hero choice while there is no hero; also while a box is asking something, over which
    /// the box stays.
    void openModes();
    /// Clicks, closes the open window if there is one, and fades the title back in.
    void menuStartBackCallback();
    /// The confirm button of the weekly results.
    void menuGetRewardCallback(bool wasRewarded);
    /// The player has logged in: the start button takes the guest button's room.
    void removeGuestButton();

    /// The player has answered the host's exit question with yes.
    void exitGame();

    bool wantsTouch(const Touch& touch) override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void backKeyPressed() override;
    void clickedButtonAtIndex(ToastBox& box, int index) override;

private:
    enum Depth { kMapZ, kViewZ, kWindowZ, kGateRankingZ, kBlockerZ = 5, kPopupZ = 10 };
    enum Question { kAskReset = 2, kAskRating, kGateIntroduction };

    /// Runs `handler` unless the input is locked; the second also waits for a running log-in.
    static ButtonHandler unlessLocked(ButtonHandler handler);
    static ButtonHandler unlessBusy(ButtonHandler handler);
    void showMessage(std::string_view key, int tag = kNoTag);
    void request(std::string url, HttpClient::Callback onReply);
    void requestBehindBlocker(std::string url, HttpClient::Callback onReply);
    static void doneExitGame();

    // The map and its camera (world_map.cpp)
    void createMap();
    void addDecorations();
    void addChapterPictures();
    static Ref<Node> driftingClouds(float scale, Color color, int opacity);
    static void changeSea(Node& sea);
    static void changeLightning(Node& lightning);
    static void changeVolcano(Node& glow);
    void wakeReachedLand();
    void calmReachedLand();
    void changeFaces(Button& land);
    void enableChapterPicture(bool enabled);
    void lookAtWholeMap();
    void lookAtChapter();
    void flyToChapter();
    void panToChapter();
    void zoomOut(float seconds);

    // The title and its windows (world_title.cpp)
    void createMainScene(bool hidden);
    void addStartButtons();
    void addBottomButtons();
    void addUpdateBand();
    void showTitle();
    void fadeClouds(const Action& fade);
    void menuFacebookStartCallback();
    static void menuCommCallback();
    static void menuUpdateCallback();
    Layer* openWindow();
    Layer* openPanel(Size size, Point center);
    void closeWindow();
    static Ref<Button> cancelButton(ButtonHandler handler);

    // The mode window and the hero choice (world_modes.cpp)
    void addModeButtons(Menu& modeMenu);
    void askForRatingIfDue();
    void menuStartCampaignCallback();
    void menuStartSurvivalCallback();
    void menuStartPuzzleCallback();
    void createHero();
    void doneSelectHero(int hero);
    void menuHeroBackCallback();

    // The chapter view (world_chapter.cpp) and its strip of gates (world_gates.cpp)
    void createChapter();
    void introduceEndlessGate();
    void addChapterHeading();
    void addChapterButtons();
    void addInvitations();
    static void menuKakaoCallback();
    void closeChapter();
    void changeChapter(int step);
    void menuNextMapCallback() { changeChapter(1); }
    void menuBackMapCallback() { changeChapter(-1); }
    void returnToTitle(float seconds);
    void menuBackCallback();
    void menuFacebookLoginCallback();
    void resumeMainScene();
    void addGateStrip();
    void sceneSchedule();
    void applyArrowRule();
    void centreGate(int gate);
    void snapStrip();
    void startGate();

    // Settings and achievements (world_settings.cpp, world_achievements.cpp)
    void menuConfigCallback();
    void menuSlotDeleteCallback();
    void resetGame();
    static void onRequestResetGameCompleted(const HttpResponsePacket& response);
    void menuAchieveCallback();

    // What the server has to tell (world_daily_reward.cpp, world_popups.cpp)
    void requestDailyReward();
    void onRequestDailyRewardCompleted(const HttpResponsePacket& response);
    void menuDailyRewardCallback(Node& panel);
    void showPopup();
    void onRequestPopupData(const HttpResponsePacket& response);
    void doneShowPopup(std::string_view names);
    void showNextPopup();
    void menuBackPopupCallback(Node& popup);
    void menuNotReadPopupCallback(Node& popup);

    // Rankings (world_rankings.cpp)
    void menuRankCallback();
    void openLogin();
    void showWeeklyRank();
    void slideGateRanking(bool in);
    void showBestScoreWindow();
    void onRequestWorldScoreCompleted(const HttpResponsePacket& response);

    const bool titleMode;

    Layer* mapLayer = nullptr;
    Sprite* mapBase = nullptr;
    std::array<Button*, rules::kChapterCount> chapterPictures{};
    Sprite* finalChapterPicture = nullptr;
    Weak<Node> phoenix;
    bool faceToggle = false;

    Layer* titleLayer = nullptr;
    Node* clouds = nullptr;
    Button* startButton = nullptr;
    Weak<Button> guestButton;
    /// The mode window, the hero choice, the settings or the achievements.
    Layer* window = nullptr;

    /// This and the next four are null unless a chapter view is open.
    Layer* chapterLayer = nullptr;
    Node* gateStrip = nullptr;
    Sprite* leftArrow = nullptr;
    Sprite* rightArrow = nullptr;
    Sprite* gatePointer = nullptr;
    int shownChapter = 0;
    /// The tile in the middle of the strip.
    int selectedGate = 0;
    bool chapterViewOpened = false;
    bool gameStarting = false;

    /// The one finger that works the strip.
    struct StripTouch {
        int finger = 0;
        float stripStartX = 0;
        bool gatePressed = false;
        /// The neighbouring tile that it came down on.
        std::optional<int> stepTarget;
    };
    std::optional<StripTouch> stripTouch;

    std::vector<std::string> popupNames;
    std::size_t popupIndex = 0;

    Layer* gateRanking = nullptr;
    ScrollView* gateRankingView = nullptr;
};

/// The world map while it is open, for the host's answers.
extern Weak<WorldScene> worldScene;

}  // namespace game

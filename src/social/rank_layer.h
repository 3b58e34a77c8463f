// The one pop-up of the game's social side: the survival and puzzle boards, the gift inbox, the weekly results, and the
// log-in with its sign-up and profile restore.
//
// The world map, a survival result or a puzzle result owns it. With no owner it lies in a dim layer of the shop.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/buttons.h"
#include "app/ui/texts.h"
#include "app/ui/toast_box.h"
#include "engine/http.h"
#include "rules/souls.h"
#include "social/rank_replies.h"

namespace game {

class MiniGameScene;
class ShopScene;
class SoulFigure;
class SurvivalFieldLayer;
class WorldScene;

enum RankMode { RankModeBoard = 0, RankModeWeekly = 2, RankModeLogin = 3 };
enum class RankTab { None = -1, Friends, Local, World };
enum RankSubject { RankSubjectSurvival, RankSubjectPuzzle };
enum SignupKind { SignupKindNew = 1, SignupKindLoad, SignupKindKeep };

class RankLayer : public Layer, private ToastBoxDelegate {
public:
    /// At most one owner is given, and it outlives the layer. The two modes besides the board are the world map's.
    RankLayer(WorldScene* world, SurvivalFieldLayer* survival, MiniGameScene* puzzle, RankMode mode);

    void menuFacebookLoginCallback();
    void showWeeklyRank();
    /// Closes the pop-up, unless something holds the screen.
    void menuBackCallback();

    // The activity's answers. One that nothing waits for is dropped.
    void setLoginId(std::string_view id, std::string_view name);
    void setFacebook(std::string result);
    void setSignup(std::string result);
    void setFriendData(std::string friends);

private:
    enum Depth { kGroundZ = -1, kPanelZ = 3, kOverlayZ = 5, kInfoZ = 100 };
    enum Question { kAskLoad = 50, kAskKeep };
    /// Rows of the local and the world board have a flag, those of friends a send button, the week's neither.
    enum class RowStyle { WithFlag, Friend, Weekly };

    static constexpr float kPanelWidth = 360;
    static constexpr int kCaptionTag = 1;
    /// How long the activity's answers wait, so that the game is back in front when they take effect.
    static constexpr float kAnswerDelay = 0.5f;

    // The frame, and what all views share (rank_layer.cpp)
    void addSideTabs();
    void addPanel();
    void addBoardTabs();
    void markSideTabs(int dimOpacity);
    void menuShowSurvivalCallback() { showSubject(RankSubjectSurvival); }
    void menuShowPuzzleCallback() { showSubject(RankSubjectPuzzle); }
    void showSubject(RankSubject chosen);
    /// Also gives the list back the room that an own card took.
    void emptyBoard();
    /// Raises or lowers the list's lower edge; its top stays.
    void setListBottom(float bottom);
    void showLoading();
    void hideLoading();
    /// Covers the whole screen, wherever the layer stands.
    Node* addBlocker(int opacity, int z, int priority = kMenuPriority);
    void showMessage(std::string_view message, std::string_view key0 = "confirm", std::string_view key1 = {},
                     int tag = kNoTag);
    void showFailedPopup();
    static ButtonHandler unlessLocked(ButtonHandler handler);
    static Ref<ScrollView> listView(float height);
    /// Drops a reply that comes after the layer has left the screen.
    HttpClient::Callback whileOpen(HttpClient::Callback onReply);
    void close();
    void onExit() override;
    [[nodiscard]] bool isBesideResult() const { return survival || puzzle; }
    /// Null unless the pop-up is the shop's.
    [[nodiscard]] ShopScene* shop() const;

    // The boards (rank_boards.cpp)
    void showBoard(RankTab tab);
    void menuRankFriendsCallback();
    void menuRankLocalCallback();
    void menuRankWorldCallback();
    void selectTab(RankTab tab);
    void requestBoard(std::string_view script);
    void onRequestWorldScoreCompleted(const HttpResponsePacket& response);
    void showLoginPrompt();
    void getFacebookFriendData();
    void doneSetFriendData(const std::string& text);
    void setFriendRank(const FriendList& friends);
    void onRequestFriendRank(const HttpResponsePacket& response, const FriendList& friends);
    void showRanking(const Ranking& ranking, RowStyle style);
    void fillList(ScrollView& view, const std::vector<RankedPlayer>& rows, RankSubject about, RowStyle style);
    Ref<Menu> rankRow(const RankedPlayer& ranked, int rank, RankSubject about, RowStyle style);
    void addOwnStanding(const Ranking& ranking, RowStyle style);
    Ref<Button> pictureButton(const Ref<Sprite>& avatar, const RankedPlayer& ranked, RankSubject about);
    [[nodiscard]] static std::string scoreText(int score, RankSubject about);

    // Gifts (rank_gifts.cpp)
    void menuShowGiftCallback();
    void getCubeList();
    void onRequestCubeList(const HttpResponsePacket& response);
    void doneSetCubeList(const std::vector<InboxRow>& rows);
    Ref<Menu> inboxRow(const InboxRow& row);
    void menuGetCubeCallback(Button& button, const InboxRow& row);
    void onRequestGetCube(const HttpResponsePacket& response, Button& button, rules::Gift gift);
    Ref<Button> sendButton(const RankedPlayer& receiver);
    void menuSendCubeCallback(Button& button, const std::string& friendId);
    void onRequestSendCube(const HttpResponsePacket& response);
    void requestGift(Button& button, std::string url, HttpClient::Callback onReply);

    // Log-in, sign-up and restore (rank_login.cpp)
    void doneSetFacebook(const std::string& result);
    static void setFacebookServerLoad();
    void rewardLogin();
    void askToLoad();
    void clickedButtonAtIndex(ToastBox& box, int index) override;
    void sendSignup(SignupKind kind);
    void doneSetSignup(const std::string& result);
    void endLogin();
    void returnToOwner(SignupKind kind);

    // The weekly results (rank_weekly.cpp)
    void setWeeklyRank();
    void onRequestWeeklyRank(const HttpResponsePacket& response);
    void doneSetFacebookRank(const std::vector<RankedPlayer>& rows, RankSubject about);
    void addWeeklyConfirmButton(bool wasRewarded);

    // What a ranked player played with (rank_info.cpp)
    void menuInfoCallback(const RankedPlayer& ranked, const PictureRef& face);
    void menuPuzzleInfoCallback(const RankedPlayer& ranked, const PictureRef& face);
    Node* openInfoPopup(Point origin);
    void menuTmpBackCallback();
    void addTeamMember(Node& sheet, rules::SoulKind kind, Point base);
    void addPuzzleSoul(Node& sheet, rules::SoulKind kind, Point at, bool isOnBoard);
    Ref<SoulFigure> makeFigure(rules::SoulKind kind);
    void loadTextureData(rules::SoulKind kind);

    WorldScene* const world;
    SurvivalFieldLayer* const survival;
    MiniGameScene* const puzzle;
    const RankMode mode;
    const Texts texts{"strings_rank"};

    RankSubject subject = RankSubjectSurvival;
    RankTab currentTab = RankTab::None;
    /// The inbox is shown in place of a board.
    bool giftView = false;

    Node* board = nullptr;
    Button* survivalTab = nullptr;
    Button* puzzleTab = nullptr;
    Button* giftTab = nullptr;
    Menu* boardTabs = nullptr;
    ScrollView* boardView = nullptr;
    /// Where the list ends when no card lies over it.
    float listBottom = 0;
    /// What doesn't scroll: the player's own standing, or the log-in prompt.
    Node* content = nullptr;
    Node* busyOverlay = nullptr;
    Node* infoPopup = nullptr;
    bool friendListPending = false;
    /// The kinds whose sheets were loaded for an info pop-up, and so leave with the layer.
    std::vector<rules::SoulKind> borrowedSheets;

    /// From the log-in button until the sign-up's answer, or a failure.
    struct Login {
        Node* blocker = nullptr;
        /// Who the player stays if nothing comes of it.
        std::string guestName;
        bool loginPending = true;
        std::optional<ServerCopy> pendingRestore;
        std::optional<SignupKind> signupKind;
    };
    std::optional<Login> login;

    /// One half of the weekly panel.
    struct WeeklyColumn {
        Node* plate = nullptr;
        Label* rankLine = nullptr;
        Label* gems = nullptr;
        Label* gold = nullptr;
    };
    WeeklyColumn addWeeklyColumn(RankSubject about);
    void fillWeeklyColumn(RankSubject about, const WeeklySection& section);

    Node* weeklyPanel = nullptr;
    std::array<WeeklyColumn, 2> weeklyColumns;
};

/// The pop-up while it is open, for the activity's answers.
extern Weak<RankLayer> rankScene;

}  // namespace game

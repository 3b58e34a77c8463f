// The battle's controls. They hold the running gold, life and mana, and carry every button and read-out that lies over
// the field. Survival and the tutorial derive from them and put their own controls together from the same pieces.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/game.h"
#include "rules/battle_controls.h"
#include "rules/missions.h"
#include "rules/summons.h"

namespace game {

class FieldLayer;
class LifeGauge;
class PauseWindow;
class Soul;
class StatPanel;

class MenuLayer : public Layer {
public:
    static constexpr int kNoBonusElement = -1;

    /// One summon button with what lies on it. A closed button has no picture and no price.
    struct SummonSlot {
        Button* button = nullptr;
        Sprite* picture = nullptr;
        BitmapLabel* price = nullptr;
    };

    /// The campaign's controls.
    MenuLayer();

    // Read-outs (menu_readouts.cpp). Whoever changes a value calls its update.

    void updateGold();
    void updateMana();
    /// Shows the castle's life.
    void updateDamage();
    virtual void updateEnemy(int /*count*/) {}
    /// Fills the mana bar to a share from 0 to 1.
    void setManaBar(float share);
    void setSkipBonus(int bonus);
    void showHeroStats(const Soul& hero);
    void showSoulStats(const Soul& soul);
    void hideStats();
    /// Sends a picture from a point of the screen to the gold counter.
    void flyToGoldCounter(std::string_view frame, Point from, float delay = 0);
    void menuSkipCallback();

    // Summons (menu_summons.cpp)

    void menuSlot1Callback(int button);
    /// The soul of the last summon has appeared.
    void allowSummons();
    /// The panel gives way while a finger drags.
    void lowerSoulPanel();
    void raiseSoulPanel();
    /// At the endless gate: covers these positions 0..5 of the upper and of the lower row, and frees all others.
    void placeCovers(const std::vector<int>& top, const std::vector<int>& bottom);

    // The hero's skill (menu_skill.cpp)

    /// Empties the gauge and lets it fill in `seconds`.
    void chargeSkill(float seconds);
    void doneSkill();

    // The mission (menu_mission.cpp). Each does nothing unless it concerns the running mission.

    void countMission(int kind, int amount = 1);
    void failMission(int kind);
    void noteSoulObtained(rules::SoulKind kind);
    /// Marks the mission as done and greys its line. Returns its name with the full count.
    std::string completeMission();

    // Items (menu_items.cpp)

    /// Puts an item into a slot and enables it.
    void fillItemSlot(int slot, std::string_view frame);
    void setItemsEnabled(bool enabled);
    virtual void menuItemCallback(int slot);

    // Pausing and leaving (menu_pause.cpp)

    void menuSlotStopCallback();
    void menuSlotResumeCallback();
    void menuSlotSpeedCallback();
    /// Opens the soul chart.
    virtual void menuSlotInfoCallback();
    void closeSoulTreeMenu();
    void menuSlotExitCallback();
    void backKeyPressed() override;

    FieldLayer* fieldLayer = nullptr;

    int gold = 0;
    int life = rules::kFullLife;
    float mana = 0;
    /// The lucky element, whose souls are stronger in this battle.
    int bonusElement = kNoBonusElement;
    float skillCooldown = 0;
    /// The game runs at one more than this times its speed.
    int speedIndex = 0;
    /// In percent.
    int dropChance = 0;
    bool autoCollect = false;

    /// Survival only: the extra souls of the first summon, and whether the enemies are frozen.
    int spawnBonus = 0;
    bool isTimeStopped = false;

    bool isExiting = false;
    bool isSkillReady = false;
    /// The pause window is open.
    bool isPaused = false;
    bool canSummon = true;
    bool isPanelLowered = false;
    std::array<bool, rules::kItemSlotCount> hasItem{};

    int missionKind = rules::MissionNone;
    int missionCount = 0;
    int missionGoal = 1;
    std::string missionText;
    bool isMissionDone = false;

    // What a mode doesn't build stays null.
    ColorLayer* warningLayer = nullptr;
    ColorLayer* flashLayer = nullptr;
    Menu* mainMenu = nullptr;
    Button* chartButton = nullptr;
    Button* speedButton = nullptr;
    Button* skipButton = nullptr;
    StatPanel* statPanel = nullptr;
    Layer* soulPanel = nullptr;
    std::array<SummonSlot, rules::kSummonButtonCount> summonSlots{};
    Sprite* manaBar = nullptr;
    BitmapLabel* manaLabel = nullptr;
    BitmapLabel* waveLabel = nullptr;
    BitmapLabel* waveCountLabel = nullptr;
    BitmapLabel* timeLabel = nullptr;
    TextLabel* nextWaveLabel = nullptr;
    Sprite* skillButton = nullptr;
    ProgressTimer* skillGauge = nullptr;
    Sprite* skillTarget = nullptr;
    Sprite* skillCancel = nullptr;

protected:
    /// For a mode that builds its own: only the warning layer, the top band and the empty main menu are there.
    explicit MenuLayer(Color topBand);

    // The pieces of a set-up

    void addStatPanel(float top, bool showsEquipment);
    /// Four slots, filled with `framePattern` of their index wherever `counts` has an item.
    void addItemSlots(const rules::ItemCounts& counts, std::string_view framePattern);
    /// The mana bar over the twelve summon buttons.
    void addSoulPanel();
    /// The bar in its frame, which is returned. The frame is placed by its left middle.
    Sprite* addManaBar(Node& parent, Point at);
    /// Its gauge starts empty.
    void addSkillButton();
    /// Chart, speed and stop.
    void addTopButtons();
    /// Gold, life, the wave and the countdown to the next.
    void addReadouts();
    void addSkipButton(std::string_view bonusCaption);
    /// The dark band behind the words that open a battle.
    void addOpeningBand(float y, float heldSeconds, float fadeSeconds);
    /// Draws the lucky element, and shows the draw.
    void rollBonusElement();
    /// Slides an item into the middle of the screen, where it flashes and `takeEffect` is called.
    void showStartItem(std::string_view frame, std::function<void()> takeEffect);

    /// Whether the battle is over, or paused by anything but the tutorial's script.
    [[nodiscard]] bool isBattleHalted() const;
    void emptyItemSlot(int slot);
    /// The picture at the right edge that shows an item at work.
    Sprite* addItemBadge(int slot, std::string_view frame);
    /// How a badge ends that stays for as long as its item lasts: `blinks` slow ones, twice as many quicker ones, a
    /// flicker.
    [[nodiscard]] static Action runningOut(int blinks);
    /// Saves the profile, unless a mode has something else to do.
    virtual void afterItemUsed();

private:
    static constexpr int kBannerZ = 2;

    void addStageTitle(float y);
    void addBossWarning();
    void addMissionLine();
    void showMissionLine();
    [[nodiscard]] std::string missionProgress() const;

    void addSummonSlot(Menu& menu, int button);
    void setSummonsOpacity(int opacity);
    Sprite* addCover();
    void placeCoverRow(std::vector<Sprite*>& covers, const std::vector<int>& positions, int firstButton);
    void spendStartItem();
    void useItem();

    void doneBonusStat();
    void menuTouchBonusCallback(Button& button);
    void hideGoodStat(Button& button);

    void startFatalMode();
    void endFatalMode();
    void burnEnemies();

    void holdDialogue(bool held);
    static void leaveForNextScene();

    Menu* itemMenu = nullptr;
    std::array<Button*, rules::kItemSlotCount> itemButtons{};
    std::array<ProgressTimer*, rules::kItemSlotCount> itemGauges{};
    std::vector<Sprite*> topCovers;
    std::vector<Sprite*> bottomCovers;
    ColorLayer* skillFlash = nullptr;
    LifeGauge* lifeGauge = nullptr;
    BitmapLabel* goldLabel = nullptr;
    BitmapLabel* skipBonusLabel = nullptr;
    std::vector<BitmapLabel*> speedLabels;
    TextLabel* missionLabel = nullptr;
    Node* bonusPanel = nullptr;

    PauseWindow* pauseWindow = nullptr;
    /// The chart, a story or the tutorial may be holding the battle when the pause window opens.
    bool wasFieldPaused = false;
    bool wasMenuEnabled = true;
};

}  // namespace game

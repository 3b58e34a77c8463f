// The battle field: the map with its castle and roads, everybody on it, the frame loop and the player's finger.
//
// `FieldLayer::create` builds the campaign's field. The survival and tutorial fields derive from it and put together
// their own set-up and loop from the protected steps. The class is cut into files by topic, named in the sections
// below.
#pragma once

#include <array>
#include <vector>

#include "app/game.h"
#include "app/ui/texts.h"
#include "battle/field_world.h"
#include "rules/enemies.h"
#include "rules/maps.h"
#include "rules/recipes.h"
#include "rules/sheets.h"
#include "rules/stats.h"
#include "rules/waves.h"

namespace game {

class Bullet;
class Enemy;
class MenuLayer;
class Soul;
class UpgradeLayer;

/// Depths on the field. Units sort themselves by their feet between the ground and the effects.
namespace depth {
constexpr int kShadows = 1;
constexpr int kEffects = 2000;
constexpr int kFire = 2001;
constexpr int kMagicCircles = 2002;
constexpr int kDrops = 2003;
constexpr int kLabels = 2004;
}  // namespace depth

/// How far the field moves for each pixel that a finger drags it.
constexpr float kScrollPace = 1.5f;

/// A coin or a gem that lies on the field.
class Drop : public Sprite {
public:
    explicit Drop(rules::Loot loot);

    const rules::Loot loot;
};

class FieldLayer : public Layer {
public:
    /// The field of the campaign stage that the profile names.
    static Ref<FieldLayer> create();
    /// An empty field, for a set-up to fill.
    FieldLayer();
    ~FieldLayer() override;

    // The stage (field_setup.cpp)

    void setMenuLayer(MenuLayer* menu);
    rules::Stage playedStage() const { return {chapter, stage}; }
    const rules::Path& pathOf(const Enemy& enemy) const;
    /// Takes back the registrations that were lent for this stage. Harmless when repeated.
    void returnLentSouls();
    /// The stage's music, also after a story has stood over the battle.
    void startMusic();

    // Sheets, loaded by their first user and unloaded with their last (field_sheets.cpp)

    /// Gets a sheet ready that will be loaded in a moment.
    static void prefetchSoul(rules::SoulKind kind);
    void loadTextureData(rules::SoulKind kind, bool withEffect);
    void removeTextureData(rules::SoulKind kind, bool withEffect);
    void loadEffectTexture(int slot);
    void removeEffectTexture(int slot);
    void loadTextureEnemy(rules::EnemyKind kind);
    void removeTextureEnemy(rules::EnemyKind kind);

    // Souls (field_souls.cpp)

    /// The first soul is the hero. A `summoned` one is far stronger, and leaves after ten seconds.
    Soul* spawnSouls(rules::SoulKind kind, bool summoned);
    /// Fits the soul's geometry, shadow, range marker and physics circle to its present picture.
    void fitSoul(Soul& soul);
    /// Lets the soul be moved once, and marks it so.
    void showMoveMark(Soul& soul);
    /// Takes the soul out of the battle: its list entry, physics body, range marker, sheet and any selection. Its node
    /// and its shadow stay for the caller to see off.
    void dismissSoul(Soul& soul);
    /// The soul lands with a wobble, and doesn't attack until that is over.
    void soulElasticAnimation(Soul& soul);

    // Waves (field_waves.cpp)

    /// The gold for starting the next wave now.
    int skipBonus() const;

    // Gold, mana and labels (field_loot.cpp)

    /// A drop that bounces out of that point, and fades after a while if it `expires`.
    Drop* addDrop(rules::Loot loot, Point position, bool expires = true);
    void increaseGold(int amount);
    /// A mana orb flies from that point to the hero. A large one comes from a producer, a small one from an aura.
    void absorbAnimation(Point from, bool isLarge);
    /// A short word that rises from an enemy, such as "Miss!".
    void showFloatingText(std::string_view text, Color color, const Enemy& enemy);

    // The finger (field_touch.cpp)

    bool wantsTouch(const Touch& touch) override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }
    /// Ends a press, a move or an aim in progress, with nothing moved and nothing fired.
    void abandonTouch();

    void selectSoul(Soul& soul);
    /// Hides the highlight, the range circle and the stat panel too.
    void clearSelection();
    void clearFocus();
    /// Opens the mix panel for the selected soul, or renews the open one.
    virtual void menuTreeCallback();
    /// If it is open; the summon panel comes back up.
    void closeMixPanel();
    /// Shows the selected soul on the stat panel.
    void refreshStatBack();

    // Pause and ending (field_ending.cpp)

    /// Holds or releases everything on the field, its own loop included, and the moving parts of the controls.
    void setPause(bool pause);
    void missionSuccess();

    // The map

    int chapter = 0;
    int stage = 0;      ///< At the endless gate, the gate + 9.
    float marginX = 0;  ///< Half of what the map overhangs the screen by.
    float marginY = 0;
    rules::Path path1;
    rules::Path path2;
    int pathMode = 0;  ///< The road of the present wave, 1 or 2; 0 where enemies know only one.
    FieldWorld world;

    // Who is on it

    std::vector<Ref<Soul>> souls;      ///< The hero first.
    std::vector<Ref<Enemy>> enemies;   ///< The dead stay until they have faded.
    std::vector<Ref<Bullet>> bullets;  ///< Only those that hit whatever they pass over.
    std::vector<Ref<Drop>> drops;
    std::vector<Ref<Sprite>> damageAreas;
    std::vector<Ref<Sprite>> magicCircles;
    Soul* hero = nullptr;
    Ref<Soul> selectedSoul;
    Ref<Enemy> focusEnemy;  ///< Every soul that can reach it shoots at it.
    int enemyCount = 0;     ///< The living.
    rules::MixTargets openSouls;
    std::array<bool, rules::kAuraTypeCount> auraKinds{};  ///< The types of aura that the hero wears.

    // The battle's progress

    int wave = 1;
    int waveCount = 0;
    int secondsToWave = 0;  ///< At 0 the next wave starts.
    int skipBonusBase = 0;
    bool isSpawning = true;
    bool isPaused = false;
    bool isGameOver = false;         ///< Won or lost.
    bool playTimeMilestone = false;  ///< This stage completed another two hours of play.
    float soulSpawnInterval = 0;     ///< Survival summons by the clock instead of for mana.
    float soulSpawnTimer = 0;
    rules::CoverRow topCovers;
    rules::CoverRow bottomCovers;

    // Its neighbours and what they share

    MenuLayer* menuLayer = nullptr;  ///< Null while the field is being set up.
    Ref<UpgradeLayer> upgradeLayer;
    Weak<Layer> tutorialTextLayer;
    Texts texts;
    std::array<SpriteBatch*, rules::kEffectSlotCount> effectBatches{};
    SpriteBatch* fireBatch = nullptr;
    SpriteBatch* shadowBatch = nullptr;
    std::array<int, rules::kSoulSheetCount> soulTextureUses{};
    std::array<int, rules::kEffectSlotCount> effectTextureUses{};
    std::array<int, rules::kEnemySheetCount> enemyTextureUses{};

protected:
    // Steps of a set-up, in their usual order (field_setup.cpp)

    /// The texts of every battle, and then those of `ownTexts`, such as "strings_scenario".
    void loadTexts(std::string_view ownTexts);
    void openRegisteredSouls();
    /// The map picture, the margins and the outer walls.
    void layGround(std::string_view picture);
    /// The ground, castle, roads and obstacles of `chapter` and `stage`.
    void buildMap();
    /// The range circle and the batches, which every field needs above its ground.
    void addFurniture();
    void placeHero();
    /// Scrolls so that the point is as near the middle of the screen as the map allows.
    void centreOn(Point point);
    /// The nearest position of the field that shows nothing beyond the map.
    Point keptOnMap(Point position) const;
    void startLoop();

    // Steps of a frame, in their usual order (field_loop.cpp, field_waves.cpp, field_enemies.cpp)

    virtual void soulSchedule(float dt);
    /// Steps the physics and puts every soul where its body is.
    void moveSouls(float dt);
    void collectDropsAutomatically();
    void regenerateMana(float seconds);
    /// Spawns, counts down, or finds the stage won. False when the rest of the frame is to be left out.
    bool runWaves(float dt);
    void letSoulsAttack(float dt);
    /// Auras, rolling bullets, abilities, walking, damage areas and drawing order.
    void updateEnemies(float dt);
    void checkForLoss();

    // Waves and enemies (field_waves.cpp, field_enemies.cpp)

    /// Sets the first wave's size and countdown.
    void prepareWaves();
    /// Counts `spawnTimer` down; true when an enemy is due, and then the timer starts again at about the interval.
    bool isSpawnDue(float dt);
    virtual float spawnInterval() const { return 1.5f; }
    /// A new enemy, counted and listed, for the caller to place.
    Enemy* addEnemy(rules::EnemyKind kind, bool isBoss, bool isElite);
    /// Puts it at the start of the present wave's road.
    void sendDownTheRoad(Enemy& enemy);
    virtual void walkEnemy(Enemy& enemy, float dt);
    virtual bool walksVertically(const Enemy& enemy) const;
    virtual const char* castleHitSound() const { return "snd_damage.mp3"; }

    // Steps of a touch that a mode may change (field_touch.cpp, field_skill.cpp, field_loot.cpp)

    /// A drop was tapped, and is already off the list.
    virtual void collectDrop(Drop& drop);
    /// Credits a drop that flies to the hero by itself.
    virtual void payDrop(rules::Loot loot);
    /// Pays what a tapped producer had ready, apart from a mana orb.
    virtual void payProduce(const Soul& producer);
    /// The finger came down on a soul, at that point of the field.
    virtual void pressSoul(Soul& soul, Point point);
    /// It was lifted again before the long press.
    virtual void tapSoul();
    /// It stayed: the selected soul is picked up.
    virtual void longClickSchedule();
    /// The moving soul is let go where its ghost stands.
    virtual void putDownSoul();
    /// Ends a move and the selection, leaving the soul where its body is.
    void endMove();
    /// The aimed skill is let go over that point of the field.
    virtual void releaseSkill(Point point);
    /// The hero's skill itself, without the gauge.
    void castSkill(Point point);
    /// Lets a coin fly, and then vanish with a clink.
    static void removeGold(Node& coin, Action flight);

    float stageTime = 0;  ///< Counts frames, so that game speed doesn't change the play time.
    float spawnTimer = 0;
    float waveTimer = 0;
    int spawnedCount = 0;
    int enemiesPerWave = 0;
    rules::WavePlan wavePlan;
    bool isSkipOffered = false;
    Sprite* rangeCircle = nullptr;
    Ref<Soul> movingSoul;  ///< The soul that the finger carries.
    Node* moveGhost = nullptr;

    static constexpr int kMoveMarkTag = 20;  ///< A child of its soul.
    /// What a frame counts as where the game counts frames, in seconds.
    static constexpr float kFrameTick = 0.016f;

private:
    static constexpr int kAuraMarkTag = 11;  // A child of a soul's range marker.
    static constexpr int kDimmed = 80;       // The opacity of all souls while one is carried.

    void setUpStage();
    void selectStage();
    bool isFirstPlay() const;
    void lendSouls();
    void buildCastle();
    void decorateCastle();
    void loadMapData();
    void addObstacles();
    void addEffectBatch(int slot);
    void placeStarterSouls();

    void wearAuras();
    void addAuraRings(Soul& soul);
    Point findFreePlace() const;
    void fadeInSoul(Soul& soul);
    void spawnPossible();
    void showSouls(Soul& soul);
    void showPickUpBurst(const Soul& soul);
    void removeSummon(Soul& soul);

    void followBody(Soul& soul);
    void sortByFeet(Node& unit, float feetY) const;
    bool isInHeroRange(Point point, float radius) const;

    void windUpCountdown();
    void spawnEnemy();
    void announceBoss(int flashes);
    void showCountdown(int seconds);
    bool countDown(float dt);
    void startNextWave();
    void moveCovers();
    void switchRoad();

    void updateEnemy(Enemy& enemy, float dt);
    void startStep(Enemy& enemy) const;
    void placeOnRoad(Enemy& enemy) const;
    void reachCastle(Enemy& enemy);

    bool startsAbility(Enemy& enemy, float dt);
    void makeSummonEnemy(Enemy& enemy);
    void castMagicCircle(const Enemy& caster);
    void summonMinion(const Enemy& summoner);
    void removeSpecialSprite(Sprite& sprite);

    void tapDropAt(Point point);
    void harvest(Soul& producer);
    void refreshMana(bool isLarge);
    void gainMana(float amount);

    Soul* soulAt(Point point) const;
    void cancelLongPress();
    void toggleFocusAt(Point point);
    void setSoulsOpacity(int opacity);
    void dragGhost(Point point);
    void scrollTo(Point position);
    void scrollAtEdges(Point finger, bool bottomToo);

    bool isOnSkillButton(Point finger) const;
    void beginAim(Point finger);
    void setAiming(bool aiming);
    void placeSkillTarget(Point finger);
    void aimAt(Point finger);
    void callDownBlow(Point point);
    void shootGreatArrow(Point point);
    void rainMeteors(Point point);
    void heroAttack(std::string_view sound);

    void winStage();
    void setFinalAnimation();
    void showClearLayer();
    void ruinCastle();
    void gameOver();
    void closeStage();

    const rules::MapLayout* layout = nullptr;  // Null on a field without castle and roads.
    Sprite* mapSprite = nullptr;
    Sprite* mapOverlay = nullptr;
    Sprite* castleSprite = nullptr;
    Sprite* castleCalm = nullptr;  // The castle's two faces; the endless gate has none.
    Sprite* castleHurt = nullptr;
    Point castlePoint;

    std::vector<rules::SoulKind> firstPlayUnlocks;
    int soulSerial = 0;
    /// Whom the hero's auras work on.
    struct {
        bool onSouls = false;
        bool onEnemies = false;
    } auraState;
    float manaTimer = 0;

    Ref<Sprite> targetMark;
    Point touchOffset;  // From the finger to the pressed soul.
    Point pickUpPoint;
    bool isLongPressPending = false;
    bool isSkillAiming = false;
};

}  // namespace game

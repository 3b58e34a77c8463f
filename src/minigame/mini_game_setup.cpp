// Building the puzzle's screen.
#include "app/screen.h"
#include "app/ui/rainbow.h"
#include "app/ui/soul_sheets.h"
#include "battle/soul_tree_layer.h"
#include "minigame/element_gauges.h"
#include "minigame/mini_game_scene.h"
#include "minigame/puzzle_cell.h"
#include "minigame/puzzle_result_panel.h"

namespace game {
namespace {

constexpr const char* kSheets[] = {"souls.plist",     "souls2.plist", "sign_1.plist",    "upgrade_1.plist",
                                   "mini_game.plist", "window.plist", "ui_play_2.plist", "item_2.plist"};

/// The frontier at the campaign's first bonus puzzle.
constexpr rules::Stage kFirstBonusPuzzle{0, 5};

// Builds a fresh node at each call, so the button can ask for its look as often as it needs one.
// The caption's limit of 540 keeps it inside the 560 wide plate.
Ref<Node> mixButtonLook(std::string_view caption) {
    auto look = make<Node>();
    look->setSize({600, 91});
    const Point centre = look->size().center();
    look->add(make<NinePatch>("hero_button.png", Size{560, 91}, 44), {.at = centre});
    look->add(textLabel(caption, 47, {.color = Player::getTextColor(0), .outline = 4, .maxWidth = 540}), {.at = centre})
        ->run(rainbow());
    return look;
}

/// The wisps stand in the bottom row, and each tier above the one before.
Point placeInChangePopup(rules::SoulKind kind) {
    // Kind 0 stands at x = 330, and each following wisp 150 further right.
    if (rules::isBasicSoul(kind)) return {330 + 150 * kind, 80};
    constexpr int kRows[] = {205, 325, 480};
    // The whole-number division gives the tier: the first `kSoulsPerTier` element souls get row
    // 205, the next 325, the last 480. The element gives the column, 130 apart from x = 155. There
    // are only three rows, so the popup must not offer a fourth tier.
    return {155 + 130 * rules::elementOf(kind), kRows[(kind - rules::kFirstElementSoul) / rules::kSoulsPerTier]};
}

}  // namespace

Ref<Scene> MiniGameScene::scene() {
    return sceneOf(make<MiniGameScene>());
}

// The order matters. The random seed has to be set before addBoard draws the souls, and
// takeStartItems goes before it because addBoard reads `round.isTier2Start`. menuStartCallback
// comes after all the building, since it uses the board, the shuffle layer, the gauges, the time
// bar and the stop button.
MiniGameScene::MiniGameScene() : terms(rules::puzzleTermsOf(player())) {
    setBackKeyEnabled(true);
    pauseMusicIfPlaying();
    for (const char* sheet : kSheets) frames().addSheet(sheet);
    seedRandom(unixTime());

    takeStartItems();
    addGround();
    addBoard();
    addHintMarkers();
    addButtons();
    addClock();
    addChangePopup();
    addResultPanel();

    menuStartCallback();
    // The clock may be scheduled during the "ready" call, because gameSchedule returns at once
    // until startGame sets `isStarted`.
    schedule("game", [this](float dt) { gameSchedule(dt); });
    if (player().gameMode == GameMode::BonusPuzzle && player().frontier() == kFirstBonusPuzzle) {
        showTutorial();
    } else {
        playMusicIfEnabled(kMusic);
    }
}

void MiniGameScene::addGround() {
    add(make<Sprite>("mini_sky.png"), {.at = {640, 0}, .anchor = {0, 0}, .z = kBackdropZ});
    tree = add(make<SoulTreeLayer>(), {.z = kChartZ});
    add(make<Sprite>("mini_table.png"), {.anchor = {0, 0}, .z = kTableZ});
    add(make<NinePatch>("item_box.png", Size{620, 460}), {.at = {320, 340}, .z = kTableZ});
    add(make<Sprite>("mini_tiles.png"), {.at = {320, 340}, .z = kTableZ});
}

void MiniGameScene::addBoard() {
    board = add(make<Menu>(), {.z = kBoardZ});
    shuffleLayer = add(make<Node>(), {.z = kBoardZ});
    for (int index = 0; index < rules::kPuzzleCellCount; ++index) {
        const rules::SoulKind kind = rules::startingSoul(terms, round.isTier2Start, randomBelow);
        // The sheet is loaded before the cell is made, because the cell's constructor already
        // shows its soul.
        loadTextureData(kind);
        // The callback keeps the index and looks the cell up when tapped, since the cell doesn't
        // exist yet when the callback is made.
        const auto tapped = [this, index](Button&) { menuSelectedCallback(*cells[index]); };
        cells[index] = board->add(make<PuzzleCell>(index, kind, tapped));
    }
}

// There is one marker for each soul that can be picked. They blink from the start, even while
// hidden, so whoever shows them only has to place them and make them visible, and they all blink
// in step, 0.7 s a turn.
void MiniGameScene::addHintMarkers() {
    for (Sprite*& marker : hintMarkers) {
        marker = add(make<Sprite>("fire.png"), {.scale = 5, .z = kOverBoardZ, .opacity = 220, .visible = false});
        marker->run(forever(sequence(fadeTo(0.35f, 0), fadeTo(0.35f, 220))));
    }
}

void MiniGameScene::addButtons() {
    constexpr Point kItemSlot{700, 585};
    emptyItemSlot = add(make<Sprite>("white_60.png"), {.at = kItemSlot, .z = kControlsZ, .opacity = 200});
    // Stretches the picture to 100 by 100, whatever its own size.
    emptyItemSlot->setScale(100 / emptyItemSlot->width(), 100 / emptyItemSlot->height());

    mixMenu = add(make<Menu>(), {.z = kControlsZ});
    mixMenu->add(growingButton([this] { return mixButtonLook(texts["mix"]); }, [this] { menuCloseCallback(); }),
                 {.at = {320, 53}, .scale = 1.1f});
    changeButton = mixMenu->add(imageButton("item2_0.png", [this] { menuItemCallback(); }), {.at = kItemSlot});

    // The stop button has a menu of its own so that it can be hidden without the mix button: a new
    // round shows it and timeOut hides it.
    stopMenu = add(make<Menu>(), {.z = kOverBoardZ});
    stopMenu->add(imageButton("cancel.png", [this] { menuSlotStopCallback(); }), {.at = {920, 600}});
}

void MiniGameScene::addClock() {
    gauges = add(make<ElementGauges>(), {.z = kControlsZ});
    add(make<Sprite>("time_bar1.png"), {.at = {492, 605}, .z = kControlsZ});
    timeBar = add(make<ProgressTimer>("time_bar2.png", ProgressTimer::Shape::FromLeft),
                  {.at = {405, 605}, .anchor = {0, 0.5f}, .z = kControlsZ});
    // Fully transparent until countDown makes it flash, and above the board and the popups so that
    // the flash covers them.
    flashLayer = add(make<ColorLayer>(kWhite, 0), {.z = kTopZ});
}

void MiniGameScene::addChangePopup() {
    const auto heading = [this](std::string_view key) {
        return textLabel(texts[key], 35, {.outline = 4, .maxWidth = 920});
    };
    changePrompt = add(make<ColorLayer>(kBlack, 200, Size{kScreen.width, 60}),
                       {.at = {0, 580}, .z = kOverBoardZ, .visible = false});
    changePrompt->add(heading("select_soul"), {.at = changePrompt->size().center()});

    // The touch blocker lies over the board and the controls, so while the popup is open a tap
    // between its souls doesn't reach a cell.
    changePopup = add(make<TouchBlocker>(), {.z = kOverBoardZ, .visible = false});
    changePopup->add(make<NinePatch>("base_4.png", Size{830, 546}), {.at = {480, 295}});
    changePopup->add(heading("select_change"), {.at = {480, 610}});
    auto* menu = changePopup->add(make<Menu>());
    for (rules::SoulKind kind = 0; kind < rules::kChangeableKindCount; ++kind) {
        auto button = imageButton(readyFrameName(kind), [this, kind] { menuSoulSelectCallback(kind); });
        setPressedScale(*menu->add(button, {.at = placeInChangePopup(kind)}), 1.2f);
    }
}

void MiniGameScene::addResultPanel() {
    rankBackdrop = add(make<ColorLayer>(kBlack, 150), {.z = kBoardZ, .visible = false});
    // Left empty in every mode but the puzzle's own, which tells the panel to offer no retry. A
    // bonus stage is played once and then left.
    std::function<void()> restart;
    if (player().gameMode == GameMode::Puzzle) restart = [this] { menuReStartCallback(); };
    resultPanel = add(make<PuzzleResultPanel>(texts, restart, [this] { menuSlotExitCallback(); }), {.z = kOverBoardZ});
}

}  // namespace game

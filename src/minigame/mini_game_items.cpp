// The puzzle's four items, and going on for gems.
#include "app/screen.h"
#include "app/ui/continue_offer.h"
#include "app/ui/result_widgets.h"
#include "minigame/mini_game_scene.h"
#include "minigame/puzzle_cell.h"

namespace game {
namespace {

using rules::PuzzleItem;

bool owns(PuzzleItem item) {
    return player().puzzleItems[item] > 0;
}

/// Uses one up and saves. False when there is none.
bool spend(PuzzleItem item) {
    if (!owns(item)) return false;
    --player().puzzleItems[item];
    // Saved at once, so that an item used in a round stays used if the game is closed before the
    // end.
    player().saveGameData();
    return true;
}

std::string pictureOf(PuzzleItem item) {
    return formatted("item2_%d.png", item);
}

}  // namespace

// Writes into `round`, so it must follow any reset of it.
void MiniGameScene::takeStartItems() {
    round.isTier2Start = spend(rules::PuzzleTier2Start);
    round.isHintMode = spend(rules::PuzzleHint);
}

void MiniGameScene::showStartItems(Node& shade) {
    constexpr Point kSlot{480, 270};
    auto* slot = shade.add(make<Sprite>("white_60.png"), {.at = kSlot, .opacity = 200});
    // Brings the picture to 115 by 115, whatever its own size.
    slot->setScale(115 / slot->width(), 115 / slot->height());

    // The first item lands after 2 s and the second after 3. With both, a fade of half a second
    // clears the slot at 2.5, before the second arrives; a single item can take its time.
    const float fadeSeconds = round.isTier2Start && round.isHintMode ? 0.5f : 1;
    float delay = 0;
    const auto flyIn = [&](PuzzleItem item) {
        shade.add(make<Sprite>(pictureOf(item)), {.at = {1260, kSlot.y}, .scale = 1.2f, .z = 2})
            ->run(sequence(wait(++delay), moveTo(1, kSlot),
                           call([&shade, kSlot] { consumeItemSound(shade, kSlot, 1); }), fadeOut(fadeSeconds)));
    };
    if (round.isTier2Start) flyIn(rules::PuzzleTier2Start);
    if (round.isHintMode) flyIn(rules::PuzzleHint);
}

// Changing a soul: the button, then a cell, then the soul that is to stand there.

void MiniGameScene::refreshChangeButton() {
    // An owned item that has reached the round's limit keeps its button, dimmed and disabled. The
    // empty slot shows only when none is owned.
    const bool hasUsesLeft = round.changeUses < rules::kMaxSoulChanges;
    changeButton->setVisible(owns(rules::PuzzleChangeSoul));
    changeButton->setEnabled(hasUsesLeft);
    changeButton->setOpacity(hasUsesLeft ? kOpaque : 150);
    emptyItemSlot->setVisible(!changeButton->isVisible());
}

void MiniGameScene::menuItemCallback() {
    // Spending comes last in the condition, so a press that is refused for another reason costs
    // nothing.
    if (!round.isStarted || round.isChangeMode || !acceptsMoves() || !spend(rules::PuzzleChangeSoul)) return;
    playEffectIfEnabled("snd_move_ok.mp3");
    ++round.changeUses;
    refreshChangeButton();
    setChangeMode(true);
}

// The menus for mixing and stopping are hidden while a cell is being chosen, and come back when
// the mode ends.
void MiniGameScene::setChangeMode(bool isOn) {
    round.isChangeMode = isOn;
    changePrompt->setVisible(isOn);
    flashLayer->setVisible(!isOn);
    stopMenu->setVisible(!isOn);
    mixMenu->setVisible(!isOn);
    refreshTimeBar();
}

void MiniGameScene::chooseCellToChange(PuzzleCell& cell) {
    // A soul that is still taking shape may be about to score and leave.
    if (cell.isBlocked || changeCell) return;
    // Before the mark is set: if this cell was among the picks, clearing them later would take its
    // mark away again.
    clearPicks();
    playEffectIfEnabled("snd_btn_click2.mp3");
    cell.setChosen(true);
    // From here until a soul is chosen, further cells are ignored.
    changeCell = &cell;
    changePrompt->setVisible(false);
    changePopup->setVisible(true);
}

void MiniGameScene::menuSoulSelectCallback(rules::SoulKind kind) {
    if (!acceptsMoves()) return;
    // Needs the cell that `chooseCellToChange` left here, and empties the place for the next
    // change.
    PuzzleCell& cell = *std::exchange(changeCell, nullptr);
    changePopup->setVisible(false);
    setChangeMode(false);

    cell.setChosen(false);
    setCellKind(cell, kind);
    // The changed soul takes shape like a mixed one, so a top soul put here would score as well.
    tmpMakeNewSoul(cell);
    addSparkle(cell.position(), 2, 1);
    checkMixSoul();
}

// Going on when the time is up: once for the item, then once for gems.

bool MiniGameScene::offerContinue() {
    // The item goes first, and gems are offered only when it is used up or not owned. They also
    // need the full price in hand and a board that `isAlmostSoul` accepts. False means that there
    // is nothing to offer.
    if (!round.usedItemContinue && owns(rules::PuzzleContinue)) {
        showItemTime();
    } else if (!round.usedGemContinue && player().gems >= ContinueOffer::kGemPrice &&
               rules::isAlmostSoul(boardKinds(), !round.topSoulRecord.empty())) {
        showGemTime();
    } else {
        return false;
    }
    // Holds back moves, hints and the pause window until `playOn` or `endGame` clears it.
    round.offerOpen = true;
    return true;
}

void MiniGameScene::showItemTime() {
    const auto taken = [this] { menuUseCubeCallback(); };
    // Letting the offer run out ends the round; no second offer follows.
    const auto expired = [this] { endGame(); };
    add(ContinueOffer::forItem(pictureOf(rules::PuzzleContinue), texts, taken, expired), {.z = kOverBoardZ});
}

void MiniGameScene::showGemTime() {
    const auto taken = [this] { menuUseGemCallback(); };
    const auto expired = [this] { endGame(); };
    add(ContinueOffer::forGems(texts, taken, expired), {.z = kOverBoardZ});
}

void MiniGameScene::menuUseCubeCallback() {
    // Marked as used only if an item was really taken.
    round.usedItemContinue = spend(rules::PuzzleContinue);
    playOn(rules::kItemContinueSeconds);
}

void MiniGameScene::menuUseGemCallback() {
    // Allows the gem offer once in a round, however many gems remain.
    round.usedGemContinue = true;
    player().addGems(-ContinueOffer::kGemPrice);
    player().saveGameData();
    playOn(rules::kGemContinueSeconds);
}

void MiniGameScene::playOn(int seconds) {
    // Cleared before `checkMixSoul`, which shows no hint while an offer is open.
    round.offerOpen = false;
    stopMenu->setVisible(true);
    setSecondsLeft(seconds);
    checkMixSoul();
}

}  // namespace game
